// The game-wide rule settings (match rules, assists, franchise options,
// display and sound levels, ice look, pass tuning), their one live copy and
// the text file that keeps them ("./data/settings.cfg", key=value lines).
#pragma once

#include "engine/passTuning.h"

#include <cstdint>
#include <string>
#include <string_view>

struct RuleSettings {
    bool offside = true;
    bool icing = true;
    bool penalties = true;
    bool twoLinePass = true;
    bool fighting = true;
    bool passAutoAim = true;
    bool shotAutoAim = true;
    int32_t passAssist = 3;         // 0 to 3
    bool autoSwitch = false;
    int32_t penaltyLevel = 1;       // 0 to 2
    int32_t difficulty = 1;         // 0 to 2
    bool injuries = true;
    int32_t injuryFrequency = 100;  // percent, 25 to 1000
    int32_t hofSkaterScore = 0;     // 0 to 100000; 0 means the built-in threshold
    int32_t hofGoalieScore = 0;     // 0 to 100000
    bool salaryCap = true;
    int32_t displayMode = 0;        // row of kWindowSizes, 0 to 3
    int32_t soundLevel = 8;         // 0 to 10
    int32_t announcerVoice = 0;     // 0 to 17
    int32_t musicVolume = 70;       // 0 to 100
    int32_t sfxVolume = 90;         // 0 to 100
    int32_t announcerVolume = 80;   // 0 to 100
    int32_t hudSkin = 0;            // 0 to 3
    bool iceEffects = true;
    int32_t reflectionAlpha = 64;   // 0 to 255
    int32_t reflectionSquash = 45;  // 0 to 100
    int32_t arenaKeyStrength = 16;  // 0 to 100
    int32_t arenaVignette = 55;     // 0 to 100
    int32_t skaterBodyRadius = 12;  // 6 to 24
    int32_t goalieBodyRadius = 13;  // 6 to 24
    rink::PassTuningLevels passTuning = rink::kDefaultPassTuning;  // by assist level

    bool operator==(const RuleSettings&) const = default;
};

inline constexpr const char* kGameSettingsPath = "./data/settings.cfg";
// Read only when the first file yields no text; never written.
inline constexpr const char* kLegacyGameSettingsPath = "./data/custom/settings.cfg";

// The live settings of the process, defaults until the file is read.
RuleSettings& GameSettings();

// Applies every recognised "key=value" line of text. A value is read from its
// leading digits (norvik::ParseSettingsNumber: optional '-', at most ten
// digits, anything after them ignored, so "50abc" reads 50 and " 50" or "+5"
// are skipped); other lines and unknown keys are skipped. Clamps follow each field's comment;
// passAssist outside 0 to 3 becomes 3, displayMode and hudSkin outside 0 to 3
// become 0. The last valid line of a key wins.
void ParseSettings(std::string_view text, RuleSettings& settings);

// The file text: one line per field in declaration order, the hall-of-fame
// scores only when above 0, then the sixteen pass-tuning lines.
std::string SerializeSettings(const RuleSettings& settings);

// Reads the settings file (or the fallback when the first yields no text)
// into GameSettings(); nothing is reported when neither exists.
void LoadGameSettingsFile();

// Writes GameSettings() through a temporary file; false (and one log line)
// when the file could not be replaced, in which case the old file stands.
bool SaveGameSettingsFile();

namespace cfg {
// Without leading and trailing spaces, tabs and carriage returns.
std::string Trim(std::string_view text);
// A key=value line split at its first "=", both halves trimmed. False when
// the line has no "=" (both left alone) or the trimmed key is empty (key set
// to empty, value left alone).
bool SplitKeyValue(std::string_view line, std::string& key, std::string& value);
}  // namespace cfg
