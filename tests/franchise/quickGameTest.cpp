// Quick game scores: expected goals, the fixed-point chance of no goal, the
// Poisson draw, regulation and playoff games, and damaged ratings.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "franchise/franchise.h"
#include "franchise/season/quickGame.h"
#include "franchise/season/seasonRandom.h"
#include "league/rosterGenerator.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Gives all six ratings one value, so attack and defence both equal v and two clubs built with the
// same v meet at a strength ratio of 1.
TeamRatings All(int32_t v) { return {v, v, v, v, v, v}; }

// Turns a count of 1/65536ths into a float. Dividing by a power of two is exact for counts this
// small, so the tests can compare with EXPECT_EQ: Units(53657) is about 0.8187, close to
// exp(-0.2).
float Units(int64_t n) { return static_cast<float>(n) / 65536.0f; }

// Compares club ids, overtime and length as well as goals, so equal scores from games of different
// lengths don't count as the same result.
bool SameResult(const GameResult& a, const GameResult& b) {
    return a.home == b.home && a.away == b.away && a.homeGoals == b.homeGoals && a.awayGoals == b.awayGoals &&
           a.overtime == b.overtime && a.periods == b.periods;
}

}  // namespace

TEST(QuickGame, FixedExpNegGivesTheSameBitsEverywhere) {
    struct Case {
        float lambda;
        float want;
    };
    // The expected values belong to the fixed-point method, not to exact maths: exp(-3.45) is
    // about 2080.5 units, yet 2082 is required. Zero, negatives, NaN and half a unit (1/131072)
    // give 1; 11 and above, infinity included, give 0.
    const Case cases[] = {
        {0.2f, Units(53657)},   {3.45f, Units(2082)},  {3.795f, Units(1474)}, {5.6925f, Units(221)},
        {5.175f, Units(370)},   {0.0f, 1.0f},          {-3.0f, 1.0f},         {1.0f / 131072.0f, 1.0f},
        {11.0f, 0.0f},          {1e30f, 0.0f},         {std::numeric_limits<float>::infinity(), 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(FixedExpNeg(c.lambda), c.want) << c.lambda;
    // 11 is 720896 units, so this input lies one unit lower. At 11 the exact result would still be
    // about 1.09 units, so the zero there comes from a cut-off and not from rounding.
    EXPECT_GT(FixedExpNeg(720895.0f / 65536.0f), 0.0f);  // the last value below the cut-off
}

// The figures fit base times (0.5 + ratio / 2), with a base of 3.45 away and 3.795 at home. A
// ratio of 2 gives 3.45 * 1.5 = 5.175 away and 5.6925 at home; a ratio of 0 gives 1.725.
TEST(QuickGame, ExpectedGoalsFollowTheStrengthRatio) {
    // Equal clubs: 3.795 at home, 3.45 away.
    EXPECT_EQ(FixedExpNeg(ExpectedGoals(All(75), All(75), true)), Units(1474));
    EXPECT_EQ(FixedExpNeg(ExpectedGoals(All(75), All(75), false)), Units(2082));
    EXPECT_EQ(ExpectedGoals(All(40), All(40), false), 3.45f);
    // A defence below 1 counts as a ratio of 2, whatever the attack.
    for (int32_t attack : {0, 50, 100, kMax}) {
        EXPECT_EQ(FixedExpNeg(ExpectedGoals(All(attack), All(0), true)), Units(221)) << attack;
        EXPECT_EQ(FixedExpNeg(ExpectedGoals(All(attack), All(0), false)), Units(370)) << attack;
    }
    // The physical rating plays no part.
    TeamRatings rough = All(75);
    rough.power = 0;
    EXPECT_EQ(ExpectedGoals(rough, All(75), true), ExpectedGoals(All(75), All(75), true));
    // The floor: never below 0.2.
    EXPECT_EQ(ExpectedGoals(All(-100), All(100), false), 0.2f);
    // A ratio of -1 brings the formula to 0, which the floor lifts. Home and away both end at 0.2,
    // so the floor comes after the home factor of 1.1; the other order would give 0.22.
    EXPECT_EQ(FixedExpNeg(ExpectedGoals(All(-100), All(100), true)), Units(53657));
    EXPECT_EQ(ExpectedGoals(All(0), All(100), false), 1.725f);
}

TEST(QuickGame, EqualClubsScoreAboutThreeGoalsASideInRegulation) {
    // Real leagues score about three a side; overtime keeps its own rate.
    int64_t goals = 0;
    constexpr int kGames = 4000;
    for (uint32_t seed = 1; seed <= kGames; ++seed) {
        const GameResult r = SimulateGame("h", All(75), "a", All(75), seed);
        goals += r.homeGoals + r.awayGoals;
    }
    // 4000 games give 8000 side scores. For a Poisson mean near 3 the standard error is about
    // 0.02, so limits 0.2 away from 3 react to a changed rate and not to sampling noise.
    const double perSide = static_cast<double>(goals) / (2.0 * kGames);
    EXPECT_GT(perSide, 2.8);
    EXPECT_LT(perSide, 3.2);
    EXPECT_EQ(RegulationExpectedGoals(All(75), All(75), false), 2.85f);
    EXPECT_LT(RegulationExpectedGoals(All(75), All(75), true), ExpectedGoals(All(75), All(75), true));
}

TEST(QuickGame, PoissonDrawStopsAtFifteenWhenAGoalIsCertain) {
    uint32_t state = 77;
    // The second argument is the chance of no goal, not the goal rate. At 0 no uniform can end the
    // draw early, so only the cap of 15 does.
    EXPECT_EQ(DrawPoissonGoals(state, 0.0f), 15);
    uint32_t expected = 77;
    for (int i = 0; i < 15; ++i) expected = LcgStep(expected);
    EXPECT_EQ(state, expected);  // one generator step per uniform
    state = 77;
    // A chance of 1 ends the draw at the first uniform, but that uniform is still consumed.
    // Skipping it would shift the draws that follow.
    EXPECT_EQ(DrawPoissonGoals(state, 1.0f), 0);
    EXPECT_EQ(state, LcgStep(77));
}

TEST(QuickGame, ExpectedGoalsOfElevenOrMoreGiveFifteen) {
    TeamRatings open = All(1);  // defence (1 + 1) / 2 = 1: the ratio is the attack itself
    for (uint32_t seed = 0; seed < 200; ++seed) {
        // The home ratio is 100 / 1, so the rate is far past 11, FixedExpNeg returns 0 and the
        // draw runs to its cap. The away side, at 1 against 100, is only checked against the cap.
        const GameResult r = SimulateGame("h", All(100), "a", open, seed);
        ASSERT_EQ(r.homeGoals, 15) << seed;
        ASSERT_LE(r.awayGoals, 15);
    }
}

TEST(QuickGame, SeedZeroPlaysLikeSeedOne) {
    const TeamRatings sets[][2] = {{All(75), All(75)}, {All(90), All(60)}, {All(0), All(100)}, {All(-5), All(-5)}};
    for (const auto& pair : sets) {
        EXPECT_TRUE(
            SameResult(SimulateGame("h", pair[0], "a", pair[1], 0), SimulateGame("h", pair[0], "a", pair[1], 1)));
        EXPECT_TRUE(SameResult(SimulatePlayoffGame("h", pair[0], "a", pair[1], 0),
                               SimulatePlayoffGame("h", pair[0], "a", pair[1], 1)));
    }
}

TEST(QuickGame, RegulationGamesMayTiePlayoffGamesNever) {
    int ties = 0;
    int overtimes = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        const GameResult r = SimulateGame("bos", All(75), "tor", All(75), seed);
        EXPECT_EQ(r.home, "bos");
        EXPECT_EQ(r.away, "tor");
        EXPECT_FALSE(r.overtime);
        EXPECT_EQ(r.periods, 3);
        EXPECT_GE(r.homeGoals, 0);
        EXPECT_LE(r.homeGoals, 15);
        EXPECT_GE(r.awayGoals, 0);
        EXPECT_LE(r.awayGoals, 15);
        ties += r.homeGoals == r.awayGoals ? 1 : 0;

        const GameResult p = SimulatePlayoffGame("bos", All(75), "tor", All(75), seed);
        ASSERT_NE(p.homeGoals, p.awayGoals) << seed;
        if (p.overtime) {
            ++overtimes;
            EXPECT_GE(p.periods, 4);
            // Three regulation periods plus at most 24 overtimes make 27.
            EXPECT_LE(p.periods, 27);
            // Overtime starts from a tie and ends with one goal.
            EXPECT_EQ(std::abs(p.homeGoals - p.awayGoals), 1);
        } else {
            EXPECT_EQ(p.periods, 3);
        }
    }
    EXPECT_GT(ties, 0);
    EXPECT_GT(overtimes, 0);
}

TEST(QuickGame, PlayoffRegulationStartsOneStepLater) {
    // A playoff game's regulation score is the regular game of the seed's
    // next generator state.
    int decided = 0;
    for (uint32_t seed = 1; seed <= 500; ++seed) {
        const GameResult p = SimulatePlayoffGame("h", All(80), "a", All(70), seed);
        // An overtime score holds one goal more than regulation, so it can't be compared with the
        // regular game.
        if (p.overtime) continue;
        ++decided;
        const GameResult r = SimulateGame("h", All(80), "a", All(70), LcgStep(seed));
        ASSERT_EQ(p.homeGoals, r.homeGoals) << seed;
        ASSERT_EQ(p.awayGoals, r.awayGoals) << seed;
    }
    // Keeps the test from passing when nearly all seeds were skipped and little was compared.
    EXPECT_GT(decided, 300);
}

TEST(QuickGame, TwentyFourScorelessOvertimesGoToTheHomeSide) {
    // Damaged attacks against sound defences sit on the 0.2 floor, so
    // scoreless periods are common.
    const TeamRatings blunt{-100, 0, -100, -100, 100, 100};
    int longest = 0;
    // Stops at the first game that reaches 27 periods, so the test names no particular seed.
    for (uint32_t seed = 1; seed <= 5000 && longest == 0; ++seed) {
        const GameResult p = SimulatePlayoffGame("h", blunt, "a", blunt, seed);
        if (p.periods == 27) {
            longest = 1;
            EXPECT_TRUE(p.overtime);
            EXPECT_EQ(p.homeGoals, p.awayGoals + 1);
        }
    }
    EXPECT_EQ(longest, 1);
}

TEST(QuickGame, DamagedRatingsNeitherOverflowNorBreakTheRules) {
    // Adding two of these limits, as in a defence of (kMax + kMax) / 2, leaves the 32-bit signed
    // range, so the rating sums need wider arithmetic.
    const TeamRatings damaged[] = {All(kMax), All(kMin), {kMax, kMin, kMax, kMax, kMin, kMin},
                                   {kMin, 0, kMin, kMin, kMax, kMax}, All(0)};
    for (const TeamRatings& h : damaged) {
        for (const TeamRatings& a : damaged) {
            for (uint32_t seed : {0u, 1u, 99u, 0xFFFFFFFFu}) {
                const GameResult r = SimulateGame("h", h, "a", a, seed);
                EXPECT_GE(r.homeGoals, 0);
                EXPECT_LE(r.homeGoals, 15);
                EXPECT_GE(r.awayGoals, 0);
                EXPECT_LE(r.awayGoals, 15);
                const GameResult p = SimulatePlayoffGame("h", h, "a", a, seed);
                EXPECT_NE(p.homeGoals, p.awayGoals);
                // Regulation stops at 15 a side, so a 15-15 tie plus the overtime goal makes 16.
                EXPECT_LE(p.homeGoals, 16);
                EXPECT_LE(p.periods, 27);
            }
        }
    }
    // Huge attacks against an ordinary defence score the most a side can.
    EXPECT_EQ(SimulateGame("h", All(kMax), "a", All(75), 5).homeGoals, 15);
}

TEST(QuickGame, ScoresStayPinnedForOrdinaryRatings) {
    // A digest over many games with ratings inside 0..100: any change in the
    // arithmetic or the order of draws shows here, as it would between peers.
    // The figure was checked against a separate single-precision model of
    // the rules (regulation from a base of 2.85, overtime rates from 3.45).
    uint32_t digest = 2166136261u;
    uint32_t pick = 12345;
    for (int game = 0; game < 4000; ++game) {
        TeamRatings h;
        TeamRatings a;
        // The order of this list is part of the pinned digest: each field takes the next generator
        // step, so moving one changes the ratings. The remainder by 101 keeps them in 0..100.
        for (int32_t* field : {&h.scoring, &h.power, &h.passing, &h.speed, &h.defense, &h.goaltending, &a.scoring,
                               &a.power, &a.passing, &a.speed, &a.defense, &a.goaltending}) {
            pick = LcgStep(pick);
            *field = static_cast<int32_t>((pick >> 8) % 101);
        }
        const uint32_t seed = pick ^ static_cast<uint32_t>(game * 2654435761u);
        const GameResult r =
            game % 2 == 0 ? SimulateGame("h", h, "a", a, seed) : SimulatePlayoffGame("h", h, "a", a, seed);
        for (int32_t v : {r.homeGoals, r.awayGoals, r.periods}) {
            // XOR before the multiplication makes the digest depend on the order of the values
            // too. Unsigned overflow wraps, so it is well defined.
            digest = (digest ^ static_cast<uint32_t>(v)) * 16777619u;
        }
    }
    EXPECT_EQ(digest, 3689621574u);
}

TEST(QuickGame, ClubRatingsComeFromTheFranchiseOrTheTemplate) {
    const TeamRosterTemplate t = TeamTemplate("boston");
    const TeamRatings fromTemplate{t.offense, t.physical, t.passing, t.skating, t.defense, t.goaltending};
    EXPECT_EQ(ClubRatingsNow(nullptr, "boston"), fromTemplate);

    Franchise f;
    f.teamRatings["boston"] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(ClubRatingsNow(&f, "boston"), (TeamRatings{1, 2, 3, 4, 5, 6}));
    const TeamRosterTemplate other = TeamTemplate("toronto");
    // Toronto has no entry in teamRatings, so a franchise without ratings for a club falls back to
    // the template, just as a null franchise does.
    EXPECT_EQ(ClubRatingsNow(&f, "toronto"),
              (TeamRatings{other.offense, other.physical, other.passing, other.skating, other.defense,
                           other.goaltending}));
}
