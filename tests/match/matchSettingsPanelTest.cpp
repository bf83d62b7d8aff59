// The in-match settings rows: which leagues offer the two-line pass, the
// texts each row shows, the wraps and clamps of its value, the keys that
// move and act, and where the rows stand on tall and short windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/overlays/matchSettingsPanel.h"

namespace {

using ui::RuleItem;

// Drives the panel's logic through free functions, with no match or window built: a test makes its
// own values or cursor, calls a function and compares what comes back. The larger groups are
// tables of cases, where a struct holds inputs beside expected outputs and one parameterized body
// reads them through GetParam. Several tests lean on the numeric order of RuleItem, 0 to 13, so
// reordering the enum breaks them. StepRuleItem changes the passed values in place, while
// StepSettingsPanel is given no values and just reports the new cursor and the action to take.
struct LeagueCase {
    const char* code;
    bool twoLine;
};

class TwoLinePassLeagueTest : public testing::TestWithParam<LeagueCase> {};

TEST_P(TwoLinePassLeagueTest, RowsFollowTheLeague) {
    const LeagueCase c = GetParam();
    const std::vector<RuleItem> rows = rink::MatchSettingsRows(c.code);
    std::vector<RuleItem> expected;
    // Building the list from the enum numbers pins the order of the rows as well as their
    // presence. Without item 8 there are 13 rows, and index 8 then holds item 9, so a row index
    // must not be used as a RuleItem.
    for (int k = 0; k < 14; ++k)
        if (k != 8 || c.twoLine) expected.push_back(static_cast<RuleItem>(k));
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(rink::TwoLinePassOffered(c.code), c.twoLine);
}

// The WOMEN_ cases show that the prefix alone decides nothing: WOMEN_EURO and WOMEN_INTL offer the
// pass, WOMEN_TOP and a bare WOMEN_ do not. An empty code counts as a league without it.
INSTANTIATE_TEST_SUITE_P(Leagues, TwoLinePassLeagueTest,
                         testing::Values(LeagueCase{"EURO", true}, LeagueCase{"INTL", true},
                                         LeagueCase{"OTHER", true}, LeagueCase{"WOMEN_EURO", true},
                                         LeagueCase{"WOMEN_INTL", true}, LeagueCase{"ASIA_CUP", true},
                                         LeagueCase{"", false}, LeagueCase{"TOP_LEAGUE", false},
                                         LeagueCase{"FARM_LEAGUE", false}, LeagueCase{"FARM_LEAGUE_2", false},
                                         LeagueCase{"JUNIOR_WEST", false}, LeagueCase{"COLLEGE", false},
                                         LeagueCase{"WOMEN_TOP", false}, LeagueCase{"WOMEN_", false}));

// Pins the default member values too. Step cases further down with an empty start function count
// from them, such as SFX at 90 and GAME SPEED at 5 MIN, so a changed default fails there as well.
TEST(MatchSettingsPanel, LabelsAndValuesOfAFreshMatch) {
    const rink::MatchSettingsValues v;
    struct Row {
        RuleItem item;
        const char* label;
        const char* value;
    };
    const Row rows[] = {
        {RuleItem::Offside, "OFFSIDE", "ON"},           {RuleItem::Icing, "ICING", "ON"},
        {RuleItem::Penalties, "PENALTIES", "ON"},       {RuleItem::PenaltyLevel, "PENALTY LEVEL", "MEDIUM"},
        {RuleItem::Fighting, "FIGHTING", "ON"},         {RuleItem::PassAutoAim, "PASS AUTO-AIM", "ON"},
        {RuleItem::PassReception, "PASS RECEPTION", "HIGH"}, {RuleItem::ShotAutoAim, "SHOT AUTO-AIM", "ON"},
        {RuleItem::TwoLinePass, "TWO-LINE PASS", "ON"}, {RuleItem::GameSpeed, "GAME SPEED", "5 MIN"},
        {RuleItem::Music, "MUSIC", "70"},               {RuleItem::Sfx, "SFX", "90"},
        {RuleItem::Announcer, "ANNOUNCER", "80"},       {RuleItem::AnnouncerVoice, "ANNOUNCER VOICE", "ENGLISH MALE"},
    };
    for (const Row& r : rows) {
        EXPECT_STREQ(rink::RuleItemLabel(r.item), r.label);
        // The label needs EXPECT_STREQ because it is a C string, where EXPECT_EQ would compare
        // pointers; the value can be compared directly as a string.
        EXPECT_EQ(rink::RuleItemValue(r.item, v), r.value) << r.label;
    }
}

// The top levels are 2 for penalties and 3 for pass reception. Larger numbers must still give a
// text instead of reading past the names.
TEST(MatchSettingsPanel, OutOfRangeLevelsShowHigh) {
    rink::MatchSettingsValues v;
    v.rules.penaltyLevel = 7;
    v.rules.passAssist = 9;
    EXPECT_EQ(rink::RuleItemValue(RuleItem::PenaltyLevel, v), "HIGH");
    EXPECT_EQ(rink::RuleItemValue(RuleItem::PassReception, v), "HIGH");
}

// A row stepped several times from a starting value: the texts after each step.
struct StepCase {
    const char* name;
    RuleItem item;
    // A plain function pointer, so the lambdas in the table cannot capture anything. An empty body
    // keeps the defaults.
    void (*start)(rink::MatchSettingsValues&);
    int step;
    // Its length is also the number of steps taken.
    std::vector<std::string> shown;
};

class RuleItemStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(RuleItemStepTest, ValuesWrapAndClamp) {
    const StepCase& c = GetParam();
    rink::MatchSettingsValues v;
    c.start(v);
    // Steps accumulate on the same values, so a text depends on those before it. That is how a
    // repeated "100" proves that a volume stays clamped on a second press.
    for (const std::string& expected : c.shown) {
        rink::StepRuleItem(c.item, c.step, v);
        EXPECT_EQ(rink::RuleItemValue(c.item, v), expected);
    }
}

// Levels wrap and volumes clamp: music at 95 plus a step of 10 would be 105 and shows 100. Pass
// reception 9 is brought down to 3 before stepping, so one step up wraps to OFF; wrapping 9 + 1
// over four levels would have given MEDIUM. Voices follow a table order that differs from the
// stored numbers: one step back from stored 2 is FRENCH MALE, which is also one step on from
// stored 1. A stored voice missing from the table, such as 40, steps as if it were the first
// entry, ENGLISH MALE.
INSTANTIATE_TEST_SUITE_P(
    Rows, RuleItemStepTest,
    testing::Values(
        StepCase{"PenaltyLevelUp", RuleItem::PenaltyLevel, [](rink::MatchSettingsValues& v) { v.rules.penaltyLevel = 0; },
                 1, {"MEDIUM", "HIGH", "LOW"}},
        StepCase{"PenaltyLevelDown", RuleItem::PenaltyLevel,
                 [](rink::MatchSettingsValues& v) { v.rules.penaltyLevel = 0; }, -1, {"HIGH", "MEDIUM", "LOW"}},
        StepCase{"PassReceptionDown", RuleItem::PassReception,
                 [](rink::MatchSettingsValues& v) { v.rules.passAssist = 0; }, -1, {"HIGH", "MEDIUM"}},
        StepCase{"PassReceptionUp", RuleItem::PassReception,
                 [](rink::MatchSettingsValues& v) { v.rules.passAssist = 2; }, 1, {"HIGH", "OFF", "LOW"}},
        StepCase{"PassReceptionAboveHigh", RuleItem::PassReception,
                 [](rink::MatchSettingsValues& v) { v.rules.passAssist = 9; }, 1, {"OFF"}},
        StepCase{"OffsideFlips", RuleItem::Offside, [](rink::MatchSettingsValues&) {}, -1, {"OFF", "ON"}},
        StepCase{"GameSpeedToggles", RuleItem::GameSpeed, [](rink::MatchSettingsValues&) {}, -1,
                 {"10 MIN", "5 MIN", "10 MIN"}},
        StepCase{"MusicAtTop", RuleItem::Music, [](rink::MatchSettingsValues& v) { v.musicVolume = 100; }, 1,
                 {"100", "100"}},
        StepCase{"MusicAtBottom", RuleItem::Music, [](rink::MatchSettingsValues& v) { v.musicVolume = 0; }, -1,
                 {"0"}},
        StepCase{"MusicNearTop", RuleItem::Music, [](rink::MatchSettingsValues& v) { v.musicVolume = 95; }, 1,
                 {"100"}},
        StepCase{"SfxDown", RuleItem::Sfx, [](rink::MatchSettingsValues&) {}, -1, {"80", "70"}},
        StepCase{"AnnouncerUp", RuleItem::Announcer, [](rink::MatchSettingsValues&) {}, 1, {"90", "100", "100"}},
        StepCase{"VoiceAfterEnglishFemale", RuleItem::AnnouncerVoice,
                 [](rink::MatchSettingsValues& v) { v.announcerVoice = 1; }, 1,
                 {"FRENCH MALE", "FRENCH FEMALE", "CZECH MALE"}},
        StepCase{"VoiceBackFromFrenchFemale", RuleItem::AnnouncerVoice,
                 [](rink::MatchSettingsValues& v) { v.announcerVoice = 2; }, -1,
                 {"FRENCH MALE", "ENGLISH FEMALE", "ENGLISH MALE", "SPANISH FEMALE"}},
        StepCase{"VoiceOutsideTheTable", RuleItem::AnnouncerVoice,
                 [](rink::MatchSettingsValues& v) { v.announcerVoice = 40; }, 1, {"ENGLISH FEMALE"}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Period length and clock rate must change together, because their product stays at 1200 game
// seconds: 600 x 2 and 300 x 4. The defaults start at 300, so the first step lengthens the period
// and the second restores it.
TEST(MatchSettingsPanel, GameSpeedSetsTheClockRate) {
    rink::MatchSettingsValues v;
    rink::StepRuleItem(RuleItem::GameSpeed, 1, v);
    EXPECT_EQ(v.realSecondsPerPeriod, 600);
    EXPECT_FLOAT_EQ(v.clockRate, 2.0f);
    rink::StepRuleItem(RuleItem::GameSpeed, 1, v);
    EXPECT_EQ(v.realSecondsPerPeriod, 300);
    EXPECT_FLOAT_EQ(v.clockRate, 4.0f);
}

// Items 10 to 13 are the sound rows; an item inserted before them shifts this boundary.
TEST(MatchSettingsPanel, OnlyTheSoundRowsAreSaved) {
    for (int k = 0; k < 14; ++k) EXPECT_EQ(rink::IsSoundItem(static_cast<RuleItem>(k)), k >= 10) << k;
}

struct KeysCase {
    const char* name;
    std::int32_t cursor;
    FrameButtons keys;
    bool close;
    // Not compared when the panel closes, so the value in a closing case has no effect.
    std::int32_t cursorAfter;
    bool act;
    // Compared only when act is true; +1 or -1 is the direction to hand on to the stepping of the
    // row.
    int step;
};

class SettingsKeysTest : public testing::TestWithParam<KeysCase> {};

TEST_P(SettingsKeysTest, KeysMoveAndAct) {
    const KeysCase& c = GetParam();
    // Thirteen rows make 12 the last valid cursor, which the wrap and clamp cases rely on.
    const rink::SettingsPanelStep s = rink::StepSettingsPanel(c.cursor, 13, c.keys);
    EXPECT_EQ(s.close, c.close);
    if (!c.close) {
        EXPECT_EQ(s.cursor, c.cursorAfter);
    }
    EXPECT_EQ(s.act, c.act);
    if (c.act) {
        EXPECT_EQ(s.step, c.step);
    }
}

// Seven bools in a row are easy to swap without a compile error; the table below depends on this
// order.
FrameButtons Keys(bool up, bool down, bool left, bool right, bool confirm, bool back, bool menu) {
    FrameButtons k;
    k.up = up;
    k.down = down;
    k.left = left;
    k.right = right;
    k.confirm = confirm;
    k.back = back;
    k.menu = menu;
    return k;
}

// BackCloses holds down, right and confirm as well, and closing still wins with no action. Left
// and right together cancel out, unless confirm is also pressed, which acts with step 1. In
// MoveThenAct the cursor goes from 3 to 4 before the action, so the action belongs to the row just
// reached.
INSTANTIATE_TEST_SUITE_P(
    Frames, SettingsKeysTest,
    testing::Values(KeysCase{"BackCloses", 4, Keys(false, true, false, true, true, true, false), true, 4, false, 0},
                    KeysCase{"MenuCloses", 4, Keys(false, false, false, false, false, false, true), true, 4, false, 0},
                    KeysCase{"UpWraps", 0, Keys(true, false, false, false, false, false, false), false, 12, false, 0},
                    KeysCase{"DownWraps", 12, Keys(false, true, false, false, false, false, false), false, 0, false, 0},
                    KeysCase{"NegativeClamped", -5, Keys(false, false, false, false, false, false, false), false, 0,
                             false, 0},
                    KeysCase{"PastEndClamped", 40, Keys(false, false, false, false, false, false, false), false, 12,
                             false, 0},
                    KeysCase{"RightSteps", 3, Keys(false, false, false, true, false, false, false), false, 3, true, 1},
                    KeysCase{"LeftSteps", 3, Keys(false, false, true, false, false, false, false), false, 3, true, -1},
                    KeysCase{"ConfirmSteps", 3, Keys(false, false, false, false, true, false, false), false, 3, true,
                             1},
                    KeysCase{"BothSidesWithoutConfirm", 3, Keys(false, false, true, true, false, false, false), false, 3,
                             false, 0},
                    KeysCase{"BothSidesWithConfirm", 3, Keys(false, false, true, true, true, false, false), false, 3,
                             true, 1},
                    KeysCase{"MoveThenAct", 3, Keys(false, true, false, true, false, false, false), false, 4, true, 1}),
    [](const testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

// Height is the window's; pitch is the distance from one row to the next and top is where the
// first row starts.
struct LayoutCase {
    int height;
    int rows;
    int pitch;
    int top;
};

class SettingsLayoutTest : public testing::TestWithParam<LayoutCase> {};

// The pitch shrinks with the window: 44 at 1080 becomes 44 x 720 / 1080 = 29.3, kept as 29, at
// 720. Three rows at 1080 take 132, so centring puts them at 540 - 66 = 474. Fourteen take 616 and
// would start at 232, above the limit of 270 that applies instead.
TEST_P(SettingsLayoutTest, RowsStandBetweenTitleAndBottom) {
    const LayoutCase c = GetParam();
    const rink::SettingsRowsLayout at = rink::LayOutSettingsRows(c.height, c.rows);
    EXPECT_EQ(at.pitch, c.pitch);
    EXPECT_EQ(at.top, c.top);
}

// 1080: centred would start above the title's block, so it starts below it.
// 300: squeezed to fit above the bottom margin. 100 and 0: no room, left as is.
INSTANTIATE_TEST_SUITE_P(Heights, SettingsLayoutTest,
                         testing::Values(LayoutCase{1080, 14, 44, 270}, LayoutCase{720, 13, 29, 210},
                                         LayoutCase{1080, 3, 44, 474}, LayoutCase{300, 14, 11, 141},
                                         LayoutCase{100, 14, 4, 106}, LayoutCase{0, 14, 44, 90}));

}  // namespace
