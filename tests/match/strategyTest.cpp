// The four preset tactics and the preset names.
#include <gtest/gtest.h>

#include "match/plays/strategy.h"

namespace {

// Checks the whole table by value and place. Values() flattens a Strategy into 26 floats, so a
// knob added or moved in the middle shifts the numbers after it and every row here must shift with
// it.
TEST(Strategy, PresetsCarryTheirStyleNameAndColumn) {
    struct Case {
        PlayStyle style;
        const char* name;
        // A row with fewer than 26 numbers still compiles, and the missing tail is filled with
        // zeros.
        std::array<float, 26> values;
    };
    const Case cases[] = {
        {PlayStyle::Balanced, "BALANCED", {95, 55, 40, 0.45f, 55, 40, 15, 150, 100, 16, 24, 32, 0.4f,
                                           110, 70, 46, 1, 1, 60, 42, 90, 120, 0.5f, 70, 145, 12}},
        {PlayStyle::Forecheck, "FORECHECK", {95, 55, 40, 0.6f, 68, 40, 45, 130, 100, 16, 24, 32, 0.25f,
                                             110, 70, 46, 1, 1.35f, 80, 42, 100, 140, 0.7f, 100, 170, 10}},
        {PlayStyle::Trap, "TRAP", {95, 55, 40, 0.28f, 34, 55, 4, 185, 100, 16, 24, 32, 1,
                                   110, 70, 46, 0.8f, 0.65f, 45, 42, 85, 80, 0.25f, 45, 120, 0}},
        {PlayStyle::Cycle, "CYCLE", {80, 55, 40, 0.68f, 58, 40, 15, 150, 100, 16, 24, 32, 0.5f,
                                     110, 70, 46, 1, 1, 60, 42, 70, 110, 0.8f, 55, 140, 30}},
    };
    for (const Case& c : cases) {
        const Strategy s = StrategyFor(c.style);
        EXPECT_EQ(s.name, c.name);
        // Exact float comparison: it holds because nothing is computed, both sides being the same
        // literals.
        EXPECT_EQ(s.Values(), c.values) << c.name;
    }
}

// Ties field names to places in the Trap row above, counted from 0: strongSide is 3, dBack 7,
// onsideMargin 11, zoneBias 12, stepUp 17 and rail25 25.
TEST(Strategy, NamedKnobsSitAtTheirPlaces) {
    const Strategy trap = StrategyFor(PlayStyle::Trap);
    EXPECT_FLOAT_EQ(trap.strongSide, 0.28f);
    EXPECT_FLOAT_EQ(trap.dBack, 185.0f);
    EXPECT_FLOAT_EQ(trap.zoneBias, 1.0f);
    EXPECT_FLOAT_EQ(trap.stepUp, 0.65f);
    EXPECT_FLOAT_EQ(trap.onsideMargin, 32.0f);
    EXPECT_FLOAT_EQ(trap.rail25, 0.0f);
}

TEST(Strategy, AStyleOutsideTheFourIsBalanced) {
    EXPECT_EQ(StrategyFor(static_cast<PlayStyle>(7)), StrategyFor(PlayStyle::Balanced));
    EXPECT_EQ(StrategyFor(static_cast<PlayStyle>(-1)).name, "BALANCED");
}

TEST(Strategy, PresetNamesMatchExactlyAndCaseSensitively) {
    struct Case {
        const char* name;
        bool preset;
        PlayStyle style;
    };
    // Lower case and a trailing space both fail, so a name is neither folded nor trimmed before it
    // is compared.
    const Case cases[] = {{"BALANCED", true, PlayStyle::Balanced}, {"FORECHECK", true, PlayStyle::Forecheck},
                          {"TRAP", true, PlayStyle::Trap},         {"CYCLE", true, PlayStyle::Cycle},
                          {"trap", false, PlayStyle::Balanced},    {"TRAP ", false, PlayStyle::Balanced},
                          {"", false, PlayStyle::Balanced}};
    for (const Case& c : cases) {
        PlayStyle style = PlayStyle::Balanced;
        EXPECT_EQ(PresetStyleForName(c.name, style), c.preset) << c.name;
        // In the rows that are no preset the style is only a filler; what the call leaves in its
        // out parameter is not checked there.
        if (c.preset) {
            EXPECT_EQ(style, c.style) << c.name;
        }
    }
}

}  // namespace
