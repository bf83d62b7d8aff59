// Stepping and showing the twenty rows of the settings page.
#include "ui/settingsPage.h"

#include "engine/announcerVoices.h"
#include "engine/windowLayout.h"
#include "engine/hudTheme.h"

namespace ui {

// Labels, steps and prints the rows of the settings page. The row number is the only link between
// this array, the switch in StepSetting and the switch in SettingValueText, so a row that moves
// must move in all three and in the header's row constants. StepSetting changes the settings in
// place and reports whether the row took the step; SettingValueText only reads them and brings odd
// values into range before it indexes a table.
const std::array<const char*, kSettingsRowCount> kSettingsRowLabels{
    "Controls",       "Fighting",      "Offsides",         "Icing",        "Penalties",
    "Penalty Level",  "Difficulty",    "Pass Auto-Aim",    "Pass Reception", "Shot Auto-Aim",
    "Auto-Switch",    "Injuries",      "Injury Frequency", "Salary Cap",   "Ice Effects",
    "HUD Skin",       "Display",       "Sound Level",      "Announcer Voice", "Back"};

namespace {

// The remainder of a negative number is negative in C++, hence the added n and the second modulo:
// 0 stepped by -1 with n = 3 gives -1, then 2.
int Wrap(int value, int d, int n) { return ((value + d) % n + n) % n; }

const char* OnOff(bool v) { return v ? "ON" : "OFF"; }

}  // namespace

// Steps are 25 up to 200 and 100 above it. The value 200 belongs to both parts: up gives 300, down
// gives 175. Past the ends it wraps, so 1000 up reaches 1100 and returns 25, while 25 down reaches
// 0 and returns 1000. Any d that is not positive steps down.
int StepInjuryFrequency(int v, int d) {
    int next = v;
    if (d > 0) next = v < 200 ? v + 25 : v + 100;
    else next = (v < 200 || v == 200) ? v - 25 : v - 100;
    if (next < 25) return 1000;
    if (next > 1000) return 25;
    return next;
}

int StepAnnouncerVoice(int voice, int d) { return StepVoiceInMenuOrder(voice, d); }

bool StepSetting(RuleSettings& s, int row, int d) {
    switch (row) {
        // The on/off rows ignore d, as both directions lead to the other state.
        case 1: s.fighting = !s.fighting; return true;
        case 2: s.offside = !s.offside; return true;
        case 3: s.icing = !s.icing; return true;
        case 4: s.penalties = !s.penalties; return true;
        case 5: s.penaltyLevel = Wrap(s.penaltyLevel, d, 3); return true;
        case 6: s.difficulty = Wrap(s.difficulty, d, 3); return true;
        case 7: s.passAutoAim = !s.passAutoAim; return true;
        // Values above 3 count as 3 before the step, so a stored 7 stepped up becomes OFF, just as
        // HIGH does.
        case 8: s.passAssist = Wrap(s.passAssist < 3 ? s.passAssist : 3, d, 4); return true;
        case 9: s.shotAutoAim = !s.shotAutoAim; return true;
        case 10: s.autoSwitch = !s.autoSwitch; return true;
        case 11: s.injuries = !s.injuries; return true;
        case 12:
            // The stored frequency stays untouched while injuries are off and shows again once
            // they are back on.
            if (!s.injuries) return false;
            s.injuryFrequency = StepInjuryFrequency(s.injuryFrequency, d);
            return true;
        case 13: s.salaryCap = !s.salaryCap; return true;
        case 14: s.iceEffects = !s.iceEffects; return true;
        case 15: s.hudSkin = Wrap(s.hudSkin, d, 4); return true;
        case 16: s.displayMode = Wrap(s.displayMode, d, 4); return true;
        // Eleven levels, 0 to 10; up from 10 goes to 0.
        case 17: s.soundLevel = Wrap(s.soundLevel, d, 11); return true;
        case 18: s.announcerVoice = StepAnnouncerVoice(s.announcerVoice, d); return true;
        default: return false;
    }
}

std::string SettingValueText(const RuleSettings& s, int row, int displayModeAtStart,
                             const std::string& hudCustomLabel) {
    static const char* kLevels[] = {"LOW", "MEDIUM", "HIGH"};
    static const char* kDifficulty[] = {"EASY", "MEDIUM", "HARD"};
    static const char* kAssist[] = {"OFF", "LOW", "MEDIUM", "HIGH"};
    switch (row) {
        case 0: return ">";
        case 1: return OnOff(s.fighting);
        case 2: return OnOff(s.offside);
        case 3: return OnOff(s.icing);
        case 4: return OnOff(s.penalties);
        // Anything other than 0 or 1 reads as HIGH, which keeps the index inside the table.
        case 5: return kLevels[s.penaltyLevel == 0 ? 0 : (s.penaltyLevel == 1 ? 1 : 2)];
        case 6: return kDifficulty[s.difficulty == 0 ? 0 : (s.difficulty == 1 ? 1 : 2)];
        case 7: return OnOff(s.passAutoAim);
        case 8: return kAssist[s.passAssist >= 0 && s.passAssist < 3 ? s.passAssist : 3];
        case 9: return OnOff(s.shotAutoAim);
        case 10: return OnOff(s.autoSwitch);
        case 11: return OnOff(s.injuries);
        case 12: return s.injuries ? std::to_string(s.injuryFrequency) + "%" : "--";
        case 13: return OnOff(s.salaryCap);
        case 14: return OnOff(s.iceEffects);
        case 15: return s.hudSkin == 3 ? hudCustomLabel : BuiltInHudSkinName(s.hudSkin);
        case 16: {
            const int mode = s.displayMode >= 0 && s.displayMode <= 3 ? s.displayMode : 0;
            std::string text = norvik::kWindowSizes[static_cast<size_t>(mode)].label;
            // The stored mode is compared, not the clamped one, and stepping back to the starting
            // mode removes the note.
            if (s.displayMode != displayModeAtStart) text += "  (ON RESTART)";
            return text;
        }
        case 17: return std::to_string(s.soundLevel);
        case 18: {
            const int v = s.announcerVoice >= 0 && s.announcerVoice < kAnnouncerVoiceCount ? s.announcerVoice : 0;
            return kAnnouncerVoices[v].label;
        }
        default: return "";
    }
}

}  // namespace ui
