// Who a rate ranks: a quarter of the club's games for a goalie, a fifth of
// its draws for a faceoff taker, a shot a club game for a shooter, each
// measured against the right club.
#include <gtest/gtest.h>

#include "franchise/leaderQualification.h"

namespace {

SeasonSkaterLine Skater(const std::string& club, uint64_t key, int32_t games, int32_t shots, int32_t draws) {
    SeasonSkaterLine l;
    l.club = club;
    l.name = "Skater " + std::to_string(key);
    l.key = key;
    l.gamesPlayed = games;
    l.shots = shots;
    l.faceoffsTaken = draws;
    return l;
}

SeasonGoalieLine Goalie(const std::string& club, uint64_t key, int32_t games) {
    SeasonGoalieLine g;
    g.club = club;
    g.name = "Goalie " + std::to_string(key);
    g.key = key;
    g.gamesPlayed = games;
    return g;
}

}  // namespace

TEST(LeaderQualification, EachRateHasItsThresholdAndNothingQualifiesOnNothing) {
    struct Case {
        const char* what;
        bool (*rule)(int32_t, int32_t);
        int32_t done;
        int32_t base;
        bool qualifies;
    } cases[] = {
        {"goalie 20 of 82", leaders::GoalieQualifies, 20, 82, false},
        {"goalie 21 of 82", leaders::GoalieQualifies, 21, 82, true},
        {"goalie 1 of 4", leaders::GoalieQualifies, 1, 4, true},
        {"goalie 0 of 0", leaders::GoalieQualifies, 0, 0, false},
        {"draws 199 of 1000", leaders::FaceoffTakerQualifies, 199, 1000, false},
        {"draws 200 of 1000", leaders::FaceoffTakerQualifies, 200, 1000, true},
        {"draws 0 of 0", leaders::FaceoffTakerQualifies, 0, 0, false},
        {"shots 81 in 82", leaders::ShooterQualifies, 81, 82, false},
        {"shots 82 in 82", leaders::ShooterQualifies, 82, 82, true},
        {"shots 0 in 0", leaders::ShooterQualifies, 0, 0, false},
        {"huge counts", leaders::GoalieQualifies, INT32_MAX, INT32_MAX, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule(c.done, c.base), c.qualifies) << c.what;
}

TEST(LeaderQualification, AClubsGamesAreItsBusiestPlayersAndItsDrawsAllTheyTook) {
    SeasonStatTable t;
    // boston has played 40 games and taken 1000 draws.
    t.skaters = {Skater("boston", 1, 40, 50, 600), Skater("boston", 2, 39, 39, 199), Skater("boston", 3, 12, 0, 201)};
    t.goalies = {Goalie("boston", 4, 10), Goalie("boston", 5, 9), Goalie("calgary", 6, 3)};
    const leaders::Qualification q(t);
    EXPECT_EQ(q.ClubBase("boston").clubGames, 40);
    EXPECT_EQ(q.ClubBase("boston").clubDraws, 1000);
    EXPECT_TRUE(q.Shooter(t.skaters[0]));
    EXPECT_FALSE(q.Shooter(t.skaters[1]));  // 39 shots in the club's 40 games
    EXPECT_TRUE(q.FaceoffTaker(t.skaters[0]));
    EXPECT_FALSE(q.FaceoffTaker(t.skaters[1]));
    EXPECT_TRUE(q.FaceoffTaker(t.skaters[2]));
    EXPECT_TRUE(q.Goalie(t.goalies[0]));
    EXPECT_FALSE(q.Goalie(t.goalies[1]));
    // A club of goalie lines alone is measured by them.
    EXPECT_TRUE(q.Goalie(t.goalies[2]));
    EXPECT_EQ(q.ClubBase("nowhere").clubGames, 0);
}

TEST(LeaderQualification, AFoldedLineIsMeasuredAgainstTheBusiestOfHisClubs) {
    SeasonStatTable t;
    t.goalies = {Goalie("boston", 7, 12), Goalie("boston", 8, 60), Goalie("calgary", 7, 6), Goalie("calgary", 9, 20)};
    const leaders::Qualification q(t);
    // Each club's own line: 12 of boston's 60 falls short, 6 of calgary's 20 does not.
    EXPECT_FALSE(q.Goalie(t.goalies[0]));
    EXPECT_TRUE(q.Goalie(t.goalies[2]));
    // Folded: 14 games across two clubs, measured against boston's 60.
    SeasonGoalieLine folded = t.goalies[0];
    folded.gamesPlayed = 14;
    folded.club = "calgary";
    folded.clubCount = 2;
    EXPECT_EQ(q.PlayerBase(7, folded.name, "calgary").clubGames, 60);
    EXPECT_FALSE(q.Goalie(folded));
    folded.clubCount = 1;  // a single club's line: calgary's 20
    EXPECT_TRUE(q.Goalie(folded));
}
