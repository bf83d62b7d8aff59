// The referee's words: infraction texts and lines, slot labels, and the
// penalty, served-by and injury flashes, accented names included.
#include <gtest/gtest.h>

#include "match/overlays/flashTexts.h"

namespace {

// Compares referee texts with their exact strings. A flash is joined from a position label, a
// player name and an infraction, and an empty part takes its separator with it. Names go in full
// and come out shortened to an initial, and the injury flash also raises the letters. The tests
// share no state, so they may run in any order.
TEST(FlashTexts, InfractionTextsAndAnnouncerLines) {
    struct Case {
        int value;
        const char* text;
        int say;
        const char* clip;
    };
    // For the values listed from 1 to 9 the announcer line is the value plus 6, so 4 gives 10.
    // Values 10 and 11 have a text but no line (-1) and no clip, while 0, 12 and -3 give nothing.
    const Case cases[] = {
        {0, "", -1, ""},           {1, "HOOKING", 7, "penalty_hooking"},
        {4, "HIGH-STICKING", 10, "penalty_highsticking"}, {6, "CROSS-CHECKING", 12, "penalty_crosschecking"},
        {9, "INTERFERENCE", 15, "penalty_interference"},  {10, "FIGHTING", -1, ""},
        {11, "GAME MISCONDUCT", -1, ""}, {12, "", -1, ""}, {-3, "", -1, ""},
    };
    for (const Case& c : cases) {
        const auto inf = static_cast<Infraction>(c.value);
        EXPECT_STREQ(rink::InfractionText(inf), c.text) << c.value;
        EXPECT_EQ(rink::InfractionSay(inf), c.say) << c.value;
        EXPECT_STREQ(rink::InfractionClip(inf), c.clip) << c.value;
    }
}

TEST(FlashTexts, SlotLabelsAndOutOfRange) {
    EXPECT_STREQ(rink::SlotLabel(0), "LW");
    EXPECT_STREQ(rink::SlotLabel(4), "RD");
    EXPECT_STREQ(rink::SlotLabel(5), "");
    EXPECT_STREQ(rink::SlotLabel(-1), "");
}

TEST(FlashTexts, PenaltyFlashTable) {
    struct Case {
        const char* position;
        const char* name;
        const char* infraction;
        const char* expected;
    };
    // A name is cut at its first blank, so Jean Marc Roy keeps Marc Roy after the initial. The
    // initial is a whole UTF-8 character, two bytes in \xC3\x89 and three in \xE6\x9D\x8E; taking
    // one byte would leave broken text.
    const Case cases[] = {
        {"C", "Jean Roy", "HOOKING", "PENALTY - C J. Roy - HOOKING"},
        {"LW", "Roy", "TRIPPING", "PENALTY - LW Roy - TRIPPING"},          // one word stays whole
        {"", "", "SLASHING", "PENALTY - SLASHING"},                        // empty name and label
        {"RD", "Jean Roy", "", "PENALTY - RD J. Roy"},                     // no trailing " - "
        {"", "Jean Roy", "HOLDING", "PENALTY - J. Roy - HOLDING"},
        {"LD", "", "HOLDING", "PENALTY - LD - HOLDING"},
        {"C", "Jean Marc Roy", "BOARDING", "PENALTY - C J. Marc Roy - BOARDING"},
        {"C", "Roy ", "BOARDING", "PENALTY - C Roy  - BOARDING"},          // the only blank is last
        {"C", "\xC3\x89lodie Roy", "HOOKING", "PENALTY - C \xC3\x89. Roy - HOOKING"},
        {"C", "\xE6\x9D\x8E Wei", "HOOKING", "PENALTY - C \xE6\x9D\x8E. Wei - HOOKING"},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::PenaltyFlashText(c.position, c.name, c.infraction), c.expected) << c.name;
}

TEST(FlashTexts, ServedByLine) {
    EXPECT_EQ(ui::PenaltyServedByText("RW", "Anna Berg"), "SERVED BY RW A. Berg");
    EXPECT_EQ(ui::PenaltyServedByText("", "Anna Berg"), "SERVED BY A. Berg");
    // Without a name there is no line at all, even though the position is known.
    EXPECT_EQ(ui::PenaltyServedByText("RW", ""), "");
    EXPECT_EQ(ui::PenaltyServedByText("C", "\xC3\x96zil Kaan"), "SERVED BY C \xC3\x96. Kaan");
}

TEST(FlashTexts, InjuryFlashForEachTier) {
    auto injury = [](int tier, int days) {
        GameInjury g;
        g.tier = tier;
        g.days = days;
        return g;
    };
    // Tier 1 reads as the period and tier 2 as the game. Tier 3 gives the days only when the last
    // argument is true and otherwise reads like tier 2; tiers 0 and 4 give no flash.
    EXPECT_EQ(ui::InjuryFlashText("Jean Roy", injury(0, 0), true), "");
    EXPECT_EQ(ui::InjuryFlashText("Jean Roy", injury(1, 0), false), "J. ROY - INJURED - OUT FOR THE PERIOD");
    EXPECT_EQ(ui::InjuryFlashText("Jean Roy", injury(2, 0), true), "J. ROY - INJURED - OUT FOR THE GAME");
    EXPECT_EQ(ui::InjuryFlashText("Jean Roy", injury(3, 12), false), "J. ROY - INJURED - OUT FOR THE GAME");
    EXPECT_EQ(ui::InjuryFlashText("Jean Roy", injury(3, 12), true), "J. ROY - INJURED - OUT 12 DAYS");
    EXPECT_EQ(ui::InjuryFlashText("Jean Roy", injury(3, 1), true), "J. ROY - INJURED - OUT 1 DAY");
    EXPECT_EQ(ui::InjuryFlashText("Jean Roy", injury(4, 1), true), "");
    EXPECT_EQ(ui::InjuryFlashText("roy", injury(2, 0), true), "ROY - INJURED - OUT FOR THE GAME");
    // Only ASCII letters are raised; the accented initial stays a whole code point.
    EXPECT_EQ(ui::InjuryFlashText("\xC3\xA9lodie roy", injury(1, 0), true), "\xC3\xA9. ROY - INJURED - OUT FOR THE PERIOD");
}

}  // namespace
