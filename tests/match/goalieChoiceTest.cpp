// Goalie values from ratings, the goalie star tier and the starting choice.
#include <gtest/gtest.h>

#include "match/goalieChoice.h"

namespace {

// Follows goalie ratings through their uses: they become movement values, a form step shifts them,
// their mean gives a star tier, and two goalies are compared for the start. This helper fixes the
// argument order that the tests rely on: reflexes, positioning, glove, rebound control, angles.
// The movement values are mostly expected as written-out formulas, so a changed constant has to be
// changed here as well.
GoalieRatings Goalie5(int r, int p, int g, int rc, int a) {
    GoalieRatings x;
    x.Reflexes = r;
    x.Positioning = p;
    x.Glove = g;
    x.ReboundControl = rc;
    x.Angles = a;
    return x;
}

TEST(GoalieChoice, ReachMovesWithEveryThirdPointOfAnglesAndPositioning) {
    // Two integer divisions would give 13 x 0.9 to every goalie below 100.
    const float low = GoalieStampFor(Goalie5(60, 60, 60, 60, 60), 0.14f).reach;
    // Positioning counts twice: (90 + 2 * 90) / 3 = 90 gives 13 * 1.215, about 15.8, against about
    // 14.4 at 60.
    const float high = GoalieStampFor(Goalie5(60, 90, 60, 60, 90), 0.14f).reach;
    EXPECT_FLOAT_EQ(low, 13.0f * (0.9f + 60.0f / 100.0f * 0.35f));
    EXPECT_FLOAT_EQ(high, 13.0f * (0.9f + 90.0f / 100.0f * 0.35f));
    EXPECT_GT(high, low);
    // (61 + 120) / 3 = 60: the first division stays whole.
    EXPECT_FLOAT_EQ(GoalieStampFor(Goalie5(60, 60, 60, 60, 61), 0.14f).reach, low);
}

TEST(GoalieChoice, SpeedReactionAndDepthFromRatings) {
    const GoalieStamp g = GoalieStampFor(Goalie5(80, 71, 50, 50, 40), 0.09f);
    // 75 is (80 + 71) / 2 cut to a whole number. Higher reflexes shorten the reaction: 0.09 *
    // (1.15 - 0.32) = 0.0747.
    EXPECT_FLOAT_EQ(g.speed, 210.0f * (0.85f + 75.0f / 100.0f * 0.5f));
    EXPECT_FLOAT_EQ(g.reactionTime, 0.09f * (1.15f - 80.0f / 100.0f * 0.4f));
    EXPECT_FLOAT_EQ(g.outDepth, 0.4f);
    EXPECT_EQ(g.ratings, Goalie5(80, 71, 50, 50, 40));
}

TEST(GoalieChoice, DamagedRatingsTakeTheFallbacksOrTheCap) {
    // The lowest int is written as a subtraction because 2147483648 does not fit an int. Negative
    // ratings count as 0 and huge ones as 100; they have to be bounded before they are added, as
    // the raw sums would overflow.
    const GoalieStamp low = GoalieStampFor(Goalie5(-3, -2147483647 - 1, 0, 0, -2147483647 - 1), 0.14f);
    EXPECT_FLOAT_EQ(low.reach, 13.0f * 0.9f);
    EXPECT_FLOAT_EQ(low.speed, 210.0f * 0.85f);
    EXPECT_FLOAT_EQ(low.reactionTime, 1.15f * 0.14f);
    EXPECT_FLOAT_EQ(low.outDepth, 0.0f);
    const GoalieStamp high = GoalieStampFor(Goalie5(2147483647, 2147483647, 0, 0, 2147483647), 0.14f);
    EXPECT_FLOAT_EQ(high.reach, 13.0f * (0.9f + 0.35f));
    EXPECT_FLOAT_EQ(high.outDepth, 1.0f);
}

TEST(GoalieChoice, FormStepMovesAllFiveRatingsWithinRange) {
    // A step of 3 adds 11, so 95 stops at 99 and 3 becomes 14. A step of -2 takes 7, so 3 stops at
    // 1.
    EXPECT_EQ(FormSteppedGoalie(Goalie5(95, 60, 60, 60, 3), 3), Goalie5(99, 71, 71, 71, 14));
    EXPECT_EQ(FormSteppedGoalie(Goalie5(95, 60, 60, 60, 3), -2), Goalie5(88, 53, 53, 53, 1));
    EXPECT_EQ(FormSteppedGoalie(Goalie5(95, 60, 60, 60, 3), 0), Goalie5(95, 60, 60, 60, 3));
}

TEST(GoalieChoice, StarTierUsesTheSmallerOfBothThresholdPairs) {
    // TOP_LEAGUE: skater pair 77/81, goalie pair 79/82 -> 77 and 81.
    EXPECT_EQ(GoalieStarTier(Goalie5(77, 77, 77, 77, 77), "TOP_LEAGUE"), 0);
    EXPECT_EQ(GoalieStarTier(Goalie5(78, 78, 78, 78, 78), "TOP_LEAGUE"), 1);
    // The mean is cut to a whole number before it is compared: 409 / 5 = 81.8 becomes 81.
    EXPECT_EQ(GoalieStarTier(Goalie5(82, 82, 82, 82, 81), "TOP_LEAGUE"), 1);  // mean 81 is not above 81
    EXPECT_EQ(GoalieStarTier(Goalie5(82, 82, 82, 82, 82), "TOP_LEAGUE"), 2);
    // FARM_LEAGUE_TIER_4: skater 47/51, goalie 37/41 -> 37 and 41.
    EXPECT_EQ(GoalieStarTier(Goalie5(38, 38, 38, 38, 38), "FARM_LEAGUE_TIER_4"), 1);
    EXPECT_EQ(GoalieStarTier(Goalie5(42, 42, 42, 42, 42), "FARM_LEAGUE_TIER_4"), 2);
    EXPECT_EQ(GoalieStarTier(Goalie5(42, 42, 42, 42, 42), ""), 0);
}

Roster TwoGoalies(int rating0, int rating1) {
    Roster r;
    r.goalies[0].id = 10;
    r.goalies[0].ratings = Goalie5(rating0, rating0, rating0, rating0, rating0);
    r.goalies[1].id = 11;
    r.goalies[1].ratings = Goalie5(rating1, rating1, rating1, rating1, rating1);
    return r;
}

TEST(GoalieChoice, StartingGoalieTable) {
    struct Case {
        const char* what;
        int rating0, rating1;
        bool present0, present1;
        int grade0, grade1, requested;
        int slot;
    };
    // A request of 0 or 1 counts only for a dressed slot. Next, a starter at -2 or colder gives
    // way to a backup who is not that cold; otherwise the grades move the ratings and the larger
    // sum starts. A grade of 1 is worth 4 points here: 66 becomes 70 and ties, which slot 0 keeps,
    // while 67 becomes 71 and wins.
    const Case cases[] = {
        {"request 0 wins", 50, 90, true, true, 0, 0, 0, 0},
        {"request 1 wins", 90, 50, true, true, 0, 0, 1, 1},
        {"request of an empty slot falls back", 50, 90, true, false, 0, 0, 1, 0},
        {"request 2 is no request", 50, 90, true, true, 0, 0, 2, 1},
        {"request -5 is no request", 90, 50, true, true, 0, 0, -5, 0},
        {"cold starter gives way", 90, 50, true, true, -2, -1, -1, 1},
        {"colder starter gives way to unranked", 90, 50, true, true, -3, 0, -1, 1},
        {"both cold: ratings decide", 90, 50, true, true, -2, -2, -1, 0},
        {"hot backup only ties", 70, 66, true, true, 0, 1, -1, 0},
        {"larger sum", 60, 61, true, true, 0, 0, -1, 1},
        {"tie goes to slot 0", 70, 70, true, true, 0, 0, -1, 0},
        {"hot backup overtakes", 70, 67, true, true, 0, 1, -1, 1},
        {"only slot 1 dressed", 90, 50, false, true, 0, 0, -1, 1},
        {"only slot 0 dressed", 50, 90, true, false, 0, 0, -1, 0},
        {"nobody dressed", 50, 90, false, false, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Roster r = TwoGoalies(c.rating0, c.rating1);
        // An emptied place keeps its ratings, so an absent 90 would still win if only the ratings
        // were compared.
        if (!c.present0) r.goalies[0].id = -1;
        if (!c.present1) r.goalies[1].id = -1;
        EXPECT_EQ(ChooseStartingGoalieByGrades(r, c.grade0, c.grade1, c.requested), c.slot) << c.what;
    }
}

TEST(GoalieChoice, PracticeStartsTheHigherMeanAndNeverAnEmptyPlace) {
    EXPECT_EQ(PracticeStartingGoalie(TwoGoalies(60, 61)), 1);
    EXPECT_EQ(PracticeStartingGoalie(TwoGoalies(61, 61)), 0);
    Roster r = TwoGoalies(50, 40);
    r.goalies[0].id = -1;
    EXPECT_EQ(PracticeStartingGoalie(r), 1);
}

}  // namespace
