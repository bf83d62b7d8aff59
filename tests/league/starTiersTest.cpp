// The per-league star thresholds.
#include <gtest/gtest.h>

#include "league/starTiers.h"

namespace {

TEST(StarTiers, SkaterThresholdsByLeague) {
    struct Case {
        const char* code;
        int low, high;
    };
    // The case of a code matters: an empty, lower-case or unknown one gets the 77 and 81 of
    // TOP_LEAGUE.
    const Case cases[] = {{"TOP_LEAGUE", 77, 81},          {"FARM_LEAGUE_TIER_4", 47, 51}, {"JUNIOR_TIER_2", 44, 48},
                          {"INTL", 64, 68},                {"WOMEN_INTL", 60, 64},         {"WOMEN_OTHER", 44, 48},
                          {"", 77, 81},                    {"top_league", 77, 81},        {"NOPE", 77, 81}};
    for (const Case& c : cases) {
        const StarThresholds t = StarTierFor(c.code);
        EXPECT_EQ(t.low, c.low) << c.code;
        EXPECT_EQ(t.high, c.high) << c.code;
    }
}

TEST(StarTiers, GoalieThresholdsByLeague) {
    struct Case {
        const char* code;
        int low, high;
    };
    // Goalies have thresholds of their own, and the gap between the two varies, 1 for
    // FARM_LEAGUE_TIER_3 and 5 for WOMEN_TOP_LEAGUE, so high cannot be derived from low.
    const Case cases[] = {{"TOP_LEAGUE", 79, 82}, {"FARM_LEAGUE_TIER_3", 47, 48}, {"WOMEN_TOP_LEAGUE", 71, 76},
                          {"INTL", 50, 54},       {"WOMEN_INTL", 46, 50},         {"", 79, 82}};
    for (const Case& c : cases) {
        const StarThresholds t = GoalieStarTierPercentileFor(c.code);
        EXPECT_EQ(t.low, c.low) << c.code;
        EXPECT_EQ(t.high, c.high) << c.code;
    }
}

TEST(StarTiers, TierIsStrictlyAboveTheThresholds) {
    const StarThresholds top = StarTierFor("TOP_LEAGUE");
    // With 77 and 81, a rating equal to a threshold stays in the tier below: 77 gives 0, 78 to 81
    // give 1 and 82 gives 2.
    EXPECT_EQ(StarTierOf(77, top), 0);
    EXPECT_EQ(StarTierOf(78, top), 1);
    EXPECT_EQ(StarTierOf(81, top), 1);
    EXPECT_EQ(StarTierOf(82, top), 2);
    EXPECT_EQ(StarTierOf(81, StarTierFor("FARM_LEAGUE_TIER_4")), 2);
}

}  // namespace
