// The injury kinds and the hash roll: thresholds per exposure and frequency,
// the clamp of the frequency, days within 1..180 and each row's range.
#include <gtest/gtest.h>

#include <cmath>

#include "match/officiating/injuryTable.h"

namespace {

TEST(InjuryTable, SeventeenRowsLightFirst) {
    int count = 0;
    const InjuryKind* rows = InjuryTable(count);
    ASSERT_EQ(count, 17);
    EXPECT_STREQ(rows[0].name, "Illness");
    EXPECT_TRUE(rows[0].illness);
    EXPECT_TRUE(rows[1].illness);
    EXPECT_FALSE(rows[2].illness);
    EXPECT_STREQ(rows[15].name, "Torn ACL");
    EXPECT_EQ(rows[15].shortestDays, 150);
    EXPECT_EQ(rows[16].longestDays, 180);
    for (int i = 0; i < count; ++i) EXPECT_LE(rows[i].shortestDays, rows[i].longestDays) << i;
}

TEST(InjuryTable, ThresholdsForChecksFightsAndTheLowestFrequency) {
    struct Case {
        float scale;
        int t3, t2, t1;
    };
    const Case cases[] = {
        {rink::InjuryScale(100, 0.4f), 1240, 4040, 11640},   // a body check
        {rink::FightInjuryScale(100), 3720, 12120, 34920},   // a fight's loser
        {rink::FightInjuryScale(25), 930, 3030, 8730},       // the lowest frequency
        {rink::FightInjuryScale(10), 930, 3030, 8730},       // below 25 acts as 25
        {rink::FightInjuryScale(5000), rink::ThresholdsForScale(rink::FightInjuryScale(1000)).tier3,
         rink::ThresholdsForScale(rink::FightInjuryScale(1000)).tier2, rink::ThresholdsForScale(rink::FightInjuryScale(1000)).tier1},
    };
    for (const Case& c : cases) {
        const rink::InjuryThresholds t = rink::ThresholdsForScale(c.scale);
        EXPECT_EQ(t.tier3, c.t3);
        EXPECT_EQ(t.tier2, c.t2);
        EXPECT_EQ(t.tier1, c.t1);
    }
    EXPECT_EQ(rink::ClampInjuryFrequency(-7), 25);
    EXPECT_EQ(rink::ClampInjuryFrequency(1001), 1000);
    EXPECT_EQ(rink::ClampInjuryFrequency(300), 300);
}

TEST(InjuryTable, RollFollowsTheHashAndNeverLastsPastTheLimits) {
    const rink::InjuryThresholds all{1000000, 1000000, 1000000};  // every roll is tier 3
    int count = 0;
    const InjuryKind* rows = InjuryTable(count);
    bool sawAcl = false;
    for (std::uint32_t seed = 0; seed < 20000; ++seed) {
        const GameInjury g = rink::RollGameInjury(seed * 2654435761u, all, true);
        ASSERT_EQ(g.tier, 3);
        ASSERT_GE(g.days, 1);
        ASSERT_LE(g.days, 180);
        EXPECT_EQ(g.totalDays, g.days);
        // The row is the one the cube of the hash picks.
        const double a = static_cast<double>(rink::Lowbias32(seed * 2654435761u) % 10000u) / 10000.0;
        const int kind = std::min(16, static_cast<int>(std::trunc(17.0 * a * a * a)));
        ASSERT_EQ(g.name, rows[kind].name);
        EXPECT_EQ(g.illness, rows[kind].illness);
        ASSERT_GE(g.days, rows[kind].shortestDays);
        ASSERT_LE(g.days, rows[kind].longestDays);
        if (kind == 15) {
            sawAcl = true;
            EXPECT_GE(g.days, 150);
        }
    }
    EXPECT_TRUE(sawAcl);
}

TEST(InjuryTable, TiersByThresholdAndInjuriesOff) {
    // Find seeds whose roll r lands in each band of the fight thresholds.
    const rink::InjuryThresholds t = rink::ThresholdsForScale(rink::FightInjuryScale(100));
    int seen[4] = {0, 0, 0, 0};
    for (std::uint32_t seed = 0; seed < 200000; ++seed) {
        const std::uint32_t r = rink::Lowbias32(seed ^ 0x27D4EB2Fu) % 1000000u;
        const int expected = static_cast<std::int32_t>(r) < t.tier3 ? 3 : static_cast<std::int32_t>(r) < t.tier2 ? 2
                             : static_cast<std::int32_t>(r) < t.tier1 ? 1 : 0;
        const GameInjury g = rink::RollGameInjury(seed, t, true);
        ASSERT_EQ(g.tier, expected);
        if (g.tier != 3) {
            EXPECT_TRUE(g.name.empty());
            EXPECT_EQ(g.days, 0);
        }
        ++seen[g.tier];
        EXPECT_EQ(rink::RollGameInjury(seed, t, false).tier, 0);
    }
    for (int tier = 0; tier < 4; ++tier) EXPECT_GT(seen[tier], 0) << tier;
}

TEST(InjuryTable, FightSeedMixesGeneratorAndBothIds) {
    EXPECT_EQ(rink::FightInjurySeed(12345u, 0, 0), 12345u);
    EXPECT_EQ(rink::FightInjurySeed(0u, 1, 1), 0x9E3779B1u ^ 0x9E37u);
    EXPECT_EQ(rink::FightInjurySeed(0u, -1, 0), static_cast<std::uint32_t>(0xFFFFFFFFu * 0x9E3779B1u));
}

}  // namespace
