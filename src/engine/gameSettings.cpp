// The settings file: one table of keys drives both the reader and the writer.
#include "engine/gameSettings.h"
#include "engine/keyValueLines.h"

#include "engine/atomicFile.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "engine/leadingNumber.h"
#include "engine/strictNumber.h"
#include "engine/wholeFile.h"

#include <algorithm>
#include <array>

namespace {

// The bound a stray number lands on depends on the rule. A soundLevel of 50 is clamped to 10,
// while a hudSkin of 9 goes back to 0 rather than to the last skin, 3.
enum class Rule {
    Flag,        // not 0 gives true
    Clamp,       // into lo..hi
    OrFallback,  // outside lo..hi gives the fallback value
};

// One row of the table. Exactly one of the two member pointers is set: flag for Rule::Flag, number
// for the other two rules. Apply and SerializeSettings pick the pointer by the rule and don't test
// it for null, so build rows with the three helpers below, which keep rule and pointer in step.
struct Field {
    const char* key;
    Rule rule;
    bool RuleSettings::*flag;
    int32_t RuleSettings::*number;
    int32_t lo;
    int32_t hi;
    // Read for Rule::OrFallback alone; the other helpers fill in 0.
    int32_t fallback;
    bool onlyWhenPositive;  // written only when above 0
};

// The 0 and 1 only complete the row: Apply never looks at the bounds of a flag, so 7 and -1 both
// give true.
constexpr Field FlagField(const char* key, bool RuleSettings::*member) {
    return {key, Rule::Flag, member, nullptr, 0, 1, 0, false};
}
constexpr Field ClampField(const char* key, int32_t RuleSettings::*member, int32_t lo, int32_t hi,
                           bool onlyWhenPositive = false) {
    return {key, Rule::Clamp, nullptr, member, lo, hi, 0, onlyWhenPositive};
}
// The lower bound is fixed at 0. The fallback need not be 0: passAssist has hi 3 and fallback 3,
// so both -1 and 7 become 3.
constexpr Field FallbackField(const char* key, int32_t RuleSettings::*member, int32_t hi, int32_t fallback) {
    return {key, Rule::OrFallback, nullptr, member, 0, hi, fallback, false};
}

// In the file's order.
constexpr std::array<Field, 30> kFields{{
    FlagField("offside", &RuleSettings::offside),
    FlagField("icing", &RuleSettings::icing),
    FlagField("penalties", &RuleSettings::penalties),
    FlagField("twoLinePass", &RuleSettings::twoLinePass),
    FlagField("fighting", &RuleSettings::fighting),
    FlagField("passAutoAim", &RuleSettings::passAutoAim),
    FlagField("shotAutoAim", &RuleSettings::shotAutoAim),
    FallbackField("passAssist", &RuleSettings::passAssist, 3, 3),
    FlagField("autoSwitch", &RuleSettings::autoSwitch),
    ClampField("penaltyLevel", &RuleSettings::penaltyLevel, 0, 2),
    ClampField("difficulty", &RuleSettings::difficulty, 0, 2),
    FlagField("injuries", &RuleSettings::injuries),
    ClampField("injuryFrequency", &RuleSettings::injuryFrequency, 25, 1000),
    ClampField("hofSkaterScore", &RuleSettings::hofSkaterScore, 0, 100000, true),
    ClampField("hofGoalieScore", &RuleSettings::hofGoalieScore, 0, 100000, true),
    FlagField("salaryCap", &RuleSettings::salaryCap),
    FallbackField("displayMode", &RuleSettings::displayMode, 3, 0),
    ClampField("soundLevel", &RuleSettings::soundLevel, 0, 10),
    ClampField("announcerVoice", &RuleSettings::announcerVoice, 0, 17),
    ClampField("musicVolume", &RuleSettings::musicVolume, 0, 100),
    ClampField("sfxVolume", &RuleSettings::sfxVolume, 0, 100),
    ClampField("announcerVolume", &RuleSettings::announcerVolume, 0, 100),
    FallbackField("hudSkin", &RuleSettings::hudSkin, 3, 0),
    FlagField("iceEffects", &RuleSettings::iceEffects),
    ClampField("reflectionAlpha", &RuleSettings::reflectionAlpha, 0, 255),
    ClampField("reflectionSquash", &RuleSettings::reflectionSquash, 0, 100),
    ClampField("arenaKeyStrength", &RuleSettings::arenaKeyStrength, 0, 100),
    ClampField("arenaVignette", &RuleSettings::arenaVignette, 0, 100),
    ClampField("skaterBodyRadius", &RuleSettings::skaterBodyRadius, 6, 24),
    ClampField("goalieBodyRadius", &RuleSettings::goalieBodyRadius, 6, 24),
}};

// std::clamp needs lo <= hi, otherwise its behaviour is undefined, so keep the bounds of a new
// ClampField row in order.
void Apply(const Field& f, int32_t value, RuleSettings& s) {
    switch (f.rule) {
        case Rule::Flag: s.*f.flag = value != 0; break;
        case Rule::Clamp: s.*f.number = std::clamp(value, f.lo, f.hi); break;
        case Rule::OrFallback: s.*f.number = (value < f.lo || value > f.hi) ? f.fallback : value; break;
    }
}

// The number is parsed before the key is looked up, so a known key with an unreadable value leaves
// the setting as it was. The search stops at the first match, which means a second row with the
// same key would never be filled from the file.
void ApplyLine(std::string_view keyText, std::string_view valueText, RuleSettings& s) {
    const std::string key(keyText);
    int32_t value = 0;
    if (!norvik::ParseSettingsNumber(valueText, value)) return;
    for (const Field& f : kFields) {
        if (key == f.key) {
            Apply(f, value, s);
            return;
        }
    }
    // Reached only by keys that match no row, so a table key that equals a pass-tuning key would
    // hide it.
    rink::SetPassTuningKey(s.passTuning, key, value);
}

}  // namespace

// The object is made on the first call, so code that runs during static initialisation may call
// this too. Every caller shares the one object, and reads and writes through the reference take no
// lock here.
RuleSettings& GameSettings() {
    static RuleSettings* live = new RuleSettings();  // never destroyed: read until the very end
    return *live;
}

// Nothing is reset first: a key the text lacks keeps the value settings already holds, which is
// how defaults survive a short file. With "soundLevel=4" followed by "soundLevel=x" the result is
// 4, since the second line is dropped before it reaches the field.
void ParseSettings(std::string_view text, RuleSettings& settings) {
    norvik::ForEachKeyValueLine(text, [&](std::string_view key, std::string_view value) {
        ApplyLine(key, value, settings);
        return true;
    });
}

std::string SerializeSettings(const RuleSettings& settings) {
    std::string text;
    for (const Field& f : kFields) {
        const int32_t value = f.rule == Rule::Flag ? (settings.*f.flag ? 1 : 0) : settings.*f.number;
        // A score of 0 leaves no line at all. Parsed into a fresh RuleSettings the text gives 0
        // again, but parsed over an object with a positive score it leaves that score standing.
        if (f.onlyWhenPositive && value <= 0) continue;
        text += f.key;
        text += '=';
        text += std::to_string(value);
        text += '\n';
    }
    // Levels run outside and fields inside, so all the lines of one level stay together;
    // PassTuningKey takes the two the other way round, field first.
    for (int level = 0; level < rink::kPassTuningLevels; ++level) {
        for (int field = 0; field < rink::kPassTuningFields; ++field) {
            text += rink::PassTuningKey(field, level);
            text += '=';
            text += std::to_string(rink::PassTuningValue(settings.passTuning[static_cast<size_t>(level)], field));
            text += '\n';
        }
    }
    return text;
}

// An empty text is the only sign of failure looked at here, so an empty settings file also leads
// to the older path. A file with any text in it ends the search, even if none of its lines is
// recognised.
void LoadGameSettingsFile() {
    std::string text = norvik::ReadTextFile(ReadablePath(kGameSettingsPath), norvik::kMaxConfigFileBytes);
    if (text.empty()) text = norvik::ReadTextFile(ReadablePath(kLegacyGameSettingsPath), norvik::kMaxConfigFileBytes);
    if (text.empty()) return;
    ParseSettings(text, GameSettings());
}

// Writes to the first path even when the values were loaded from the older one, so after one
// successful save the next load finds them there and no longer needs the older file.
bool SaveGameSettingsFile() {
    const std::string path = PrepareWritablePath(kGameSettingsPath);
    std::string error;
    if (norvik::WriteFileAtomically(path, SerializeSettings(GameSettings()), &error)) return true;
    norvik::Logger().Err("Settings not saved: " + error);
    return false;
}

namespace cfg {

// Narrows the half-open range [b, e) from both ends. The b < e tests stop a text of blanks alone
// at an empty range. A line feed does not count as blank and stays.
std::string Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

// Only the first "=" splits, so " a = b=c " gives "a" and "b=c". An empty value is accepted: "a="
// returns true.
bool SplitKeyValue(std::string_view line, std::string& key, std::string& value) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(line.substr(0, eq));
    if (key.empty()) return false;
    value = Trim(line.substr(eq + 1));
    return true;
}

}  // namespace cfg
