// The pass-tuning keys of the settings file.
#include "engine/passTuning.h"

#include <gtest/gtest.h>

// The first argument picks the field (Reach, First, Steer, Hands), the second the level (Off, Low,
// Medium, High). An index outside 0 to 3 gives an empty key.
TEST(PassTuning, KeysJoinFieldAndLevelNames) {
    EXPECT_EQ(rink::PassTuningKey(0, 0), "passReachOff");
    EXPECT_EQ(rink::PassTuningKey(3, 3), "passHandsHigh");
    EXPECT_EQ(rink::PassTuningKey(2, 2), "passSteerMedium");
    EXPECT_EQ(rink::PassTuningKey(1, 1), "passFirstLow");
    EXPECT_EQ(rink::PassTuningKey(4, 0), "");
    EXPECT_EQ(rink::PassTuningKey(0, -1), "");
}

TEST(PassTuning, SetsOneFieldWithItsClampAndRefusesOtherKeys) {
    struct Case {
        const char* key;
        int value;
        int level;
        rink::PassTuning expected;
    };
    // Reach is held to 10 to 80 and Steer to 0 to 100. For the two switches any non-zero number,
    // such as 2, means true.
    const Case cases[] = {
        {"passReachLow", 5, 1, {10, true, 35, true}},
        {"passReachLow", 500, 1, {80, true, 35, true}},
        {"passSteerHigh", 150, 3, {48, true, 100, true}},
        {"passSteerHigh", -3, 3, {48, true, 0, true}},
        {"passFirstOff", 2, 0, {22, true, 0, false}},
        {"passHandsMedium", 0, 2, {38, true, 60, false}},
    };
    for (const auto& c : cases) {
        rink::PassTuningLevels t = rink::kDefaultPassTuning;
        EXPECT_TRUE(rink::SetPassTuningKey(t, c.key, c.value)) << c.key;
        // All four levels are compared, so a key that also changed a neighbouring level would
        // fail.
        for (int level = 0; level < 4; ++level) {
            const auto want = level == c.level ? c.expected : rink::kDefaultPassTuning[static_cast<size_t>(level)];
            EXPECT_EQ(t[static_cast<size_t>(level)], want) << c.key << " level " << level;
        }
    }
    rink::PassTuningLevels t = rink::kDefaultPassTuning;
    // Keys must match exactly, including case and trailing spaces. The empty key is refused too,
    // although PassTuningKey returns it for a bad index.
    for (const char* key : {"passreachlow", "passReach", "passReachOff ", "reachOff", ""}) {
        EXPECT_FALSE(rink::SetPassTuningKey(t, key, 50)) << key;
    }
    EXPECT_EQ(t, rink::kDefaultPassTuning);
}
