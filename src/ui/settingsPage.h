// The settings page's rows over the live rule settings: labels, the value
// each row shows, and how Left, Right and Confirm step each value.
#pragma once

#include "engine/announcerVoices.h"
#include "engine/gameSettings.h"

#include <array>
#include <string>

namespace ui {

inline constexpr int kSettingsRowCount = 20;
inline constexpr int kSettingsControlsRow = 0;
inline constexpr int kSettingsHudSkinRow = 15;
inline constexpr int kSettingsDisplayRow = 16;
inline constexpr int kSettingsSoundRow = 17;
inline constexpr int kSettingsVoiceRow = 18;
inline constexpr int kSettingsBackRow = 19;

extern const std::array<const char*, kSettingsRowCount> kSettingsRowLabels;

// The order Left and Right step through the announcer voices.
using ::kAnnouncerVoiceMenuOrder;

// The next injury frequency on the ladder 25, 50 .. 200, 300 .. 1000, wrapping.
int StepInjuryFrequency(int value, int d);
// The voice d steps away from voice in the menu order (a voice not in the
// order counts as the first position).
int StepAnnouncerVoice(int voice, int d);

// Steps the value of a row by d (+1 or -1). False for rows that hold no
// value (Controls, Back) and for Injury Frequency while injuries are off.
bool StepSetting(RuleSettings& settings, int row, int d);

// The value text of a row; hudCustomLabel is what the custom HUD skin shows.
std::string SettingValueText(const RuleSettings& settings, int row, int displayModeAtStart,
                             const std::string& hudCustomLabel);

}  // namespace ui
