// Stepping and showing the settings page's rows.
#include "ui/settingsPage.h"

#include <gtest/gtest.h>

namespace {

// One step of one row: prepare changes the default settings into the starting state, d is the
// direction, and before and after are the texts shown around the step. As prepare is a plain
// function pointer, the lambdas in the table cannot capture anything.
struct StepCase {
    const char* name;
    int row;
    void (*prepare)(RuleSettings&);
    int d;
    const char* before;
    const char* after;
};

// The last argument is the text for the custom HUD skin, which is why it turns up as an expected
// value in the hudSkin cases.
std::string Show(const RuleSettings& s, int row) { return ui::SettingValueText(s, row, 0, "Custom  (NO FILE)"); }

}  // namespace

TEST(SettingsPage, EachRowStepsAsItsTableSays) {
    // Some rows do not step by plain counting. A pass assist of 7 shows as "HIGH" and steps up to
    // "OFF", as the highest level does. The injury ladder changes its stride at 200, going down to
    // 175 but up to 300. Voices follow a display order rather than their stored numbers, so 1
    // steps right to the voice stored as 17.
    const StepCase cases[] = {
        {"fighting toggles", 1, [](RuleSettings&) {}, 1, "ON", "OFF"},
        {"offsides toggles back", 2, [](RuleSettings& s) { s.offside = false; }, -1, "OFF", "ON"},
        {"icing", 3, [](RuleSettings&) {}, -1, "ON", "OFF"},
        {"penalties", 4, [](RuleSettings&) {}, 1, "ON", "OFF"},
        {"penalty level wraps up", 5, [](RuleSettings& s) { s.penaltyLevel = 2; }, 1, "HIGH", "LOW"},
        {"penalty level steps down", 5, [](RuleSettings&) {}, -1, "MEDIUM", "LOW"},
        {"difficulty wraps down", 6, [](RuleSettings& s) { s.difficulty = 0; }, -1, "EASY", "HARD"},
        {"pass auto-aim", 7, [](RuleSettings&) {}, 1, "ON", "OFF"},
        {"pass reception above range", 8, [](RuleSettings& s) { s.passAssist = 7; }, 1, "HIGH", "OFF"},
        {"pass reception down", 8, [](RuleSettings& s) { s.passAssist = 0; }, -1, "OFF", "HIGH"},
        {"shot auto-aim", 9, [](RuleSettings&) {}, 1, "ON", "OFF"},
        {"auto-switch", 10, [](RuleSettings&) {}, 1, "OFF", "ON"},
        {"injuries", 11, [](RuleSettings&) {}, 1, "ON", "OFF"},
        {"injury 200 down", 12, [](RuleSettings& s) { s.injuryFrequency = 200; }, -1, "200%", "175%"},
        {"injury 200 up", 12, [](RuleSettings& s) { s.injuryFrequency = 200; }, 1, "200%", "300%"},
        {"injury 300 down", 12, [](RuleSettings& s) { s.injuryFrequency = 300; }, -1, "300%", "200%"},
        {"injury 1000 up wraps", 12, [](RuleSettings& s) { s.injuryFrequency = 1000; }, 1, "1000%", "25%"},
        {"injury 25 down wraps", 12, [](RuleSettings& s) { s.injuryFrequency = 25; }, -1, "25%", "1000%"},
        {"salary cap", 13, [](RuleSettings&) {}, 1, "ON", "OFF"},
        {"ice effects", 14, [](RuleSettings&) {}, 1, "ON", "OFF"},
        {"hud skin up", 15, [](RuleSettings&) {}, 1, "Broadcast", "Minimal"},
        {"hud skin wraps to custom", 15, [](RuleSettings&) {}, -1, "Broadcast", "Custom  (NO FILE)"},
        {"hud skin custom wraps", 15, [](RuleSettings& s) { s.hudSkin = 3; }, 1, "Custom  (NO FILE)", "Broadcast"},
        {"display", 16, [](RuleSettings&) {}, -1, "FULLSCREEN", "1920 x 1080  (ON RESTART)"},
        {"sound 10 up wraps", 17, [](RuleSettings& s) { s.soundLevel = 10; }, 1, "10", "0"},
        {"sound 0 down wraps", 17, [](RuleSettings& s) { s.soundLevel = 0; }, -1, "0", "10"},
        {"voice english female right", 18, [](RuleSettings& s) { s.announcerVoice = 1; }, 1, "ENGLISH FEMALE",
         "FRENCH MALE"},
        {"voice french male right", 18, [](RuleSettings& s) { s.announcerVoice = 17; }, 1, "FRENCH MALE",
         "FRENCH FEMALE"},
        {"voice english male left", 18, [](RuleSettings&) {}, -1, "ENGLISH MALE", "SPANISH FEMALE"},
    };
    for (const auto& c : cases) {
        // Each case starts from fresh settings, so no step leaks into the next one. Cases with an
        // empty prepare therefore also pin the defaults, such as "MEDIUM" for the penalty level.
        RuleSettings s;
        c.prepare(s);
        // Checking the text before the step proves that prepare reached the intended state;
        // otherwise a wrong start could still end on the expected text.
        EXPECT_EQ(Show(s, c.row), c.before) << c.name;
        EXPECT_TRUE(ui::StepSetting(s, c.row, c.d)) << c.name;
        EXPECT_EQ(Show(s, c.row), c.after) << c.name;
    }
}

// Switching injuries off hides the frequency behind "--" without erasing it: the step is refused
// and the stored default of 100 remains for when injuries are switched on again.
TEST(SettingsPage, InjuryFrequencyIsFrozenWhileInjuriesAreOff) {
    RuleSettings s;
    s.injuries = false;
    EXPECT_EQ(Show(s, 12), "--");
    EXPECT_FALSE(ui::StepSetting(s, 12, 1));
    EXPECT_EQ(s.injuryFrequency, 100);
}

TEST(SettingsPage, InjuryLadderGoesRoundInBothDirections) {
    int up = 25, steps = 0;
    // The loop has to step before it tests, since up already equals 25 at the start. The limit of
    // 100 ends it with a failed count if the ladder never comes back to 25.
    do {
        up = ui::StepInjuryFrequency(up, 1);
        ++steps;
    } while (up != 25 && steps < 100);
    EXPECT_EQ(steps, 16);  // 25..200 in eights, 300..1000 in eights
    int down = 25;
    // Going down from 25 wraps to 1000 first, and sixteen steps visit the whole ladder once.
    for (int i = 0; i < 16; ++i) down = ui::StepInjuryFrequency(down, -1);
    EXPECT_EQ(down, 25);
}

// The restart note depends on the value now chosen, not on whether the row was ever touched, so
// stepping back to the first value removes it.
TEST(SettingsPage, DisplayChangedAndBackLosesTheRestartNote) {
    RuleSettings s;
    ui::StepSetting(s, 16, 1);
    EXPECT_EQ(ui::SettingValueText(s, 16, 0, ""), "1280 x 720  (ON RESTART)");
    ui::StepSetting(s, 16, -1);
    EXPECT_EQ(ui::SettingValueText(s, 16, 0, ""), "FULLSCREEN");
}

// Rows 0 and 19 enclose the steppable rows 1 to 18. Comparing the whole settings object shows that
// a refused step changes no other field either.
TEST(SettingsPage, ControlsAndBackHoldNoValueToStep) {
    RuleSettings s;
    const RuleSettings before = s;
    EXPECT_FALSE(ui::StepSetting(s, 0, 1));
    EXPECT_FALSE(ui::StepSetting(s, 19, 1));
    EXPECT_EQ(s, before);
    EXPECT_EQ(Show(s, 0), ">");
    EXPECT_EQ(Show(s, 19), "");
    // Labels are looked up by row number, so this ties label 12 to the row that the injury tests
    // step; inserting a row without moving both would break it.
    EXPECT_STREQ(ui::kSettingsRowLabels[12], "Injury Frequency");
}
