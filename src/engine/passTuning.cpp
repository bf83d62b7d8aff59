// The sixteen pass-tuning keys of the settings file.
#include "engine/passTuning.h"

#include <algorithm>

namespace rink {

namespace {

// The order is tied to the case numbers in SetPassTuningKey and PassTuningValue: moving a name
// here would store its value in another field.
constexpr std::array<const char*, kPassTuningFields> kField{"Reach", "First", "Steer", "Hands"};
constexpr std::array<const char*, kPassTuningLevels> kLevel{"Off", "Low", "Medium", "High"};

}  // namespace

std::string PassTuningKey(int field, int level) {
    if (field < 0 || field >= kPassTuningFields || level < 0 || level >= kPassTuningLevels) return {};
    return std::string("pass") + kField[static_cast<size_t>(field)] + kLevel[static_cast<size_t>(level)];
}

// Builds each key in turn and compares it whole, so the spelling lives in PassTuningKey alone.
// "passSteerLow" with 150 matches level 1, field 2 and stores 100.
bool SetPassTuningKey(PassTuningLevels& tuning, const std::string& key, int value) {
    for (int level = 0; level < kPassTuningLevels; ++level) {
        for (int field = 0; field < kPassTuningFields; ++field) {
            if (key != PassTuningKey(field, level)) continue;
            PassTuning& t = tuning[static_cast<size_t>(level)];
            switch (field) {
                case 0: t.reach = std::clamp(value, 10, 80); break;
                case 1: t.first = value != 0; break;
                case 2: t.steer = std::clamp(value, 0, 100); break;
                // The loop keeps field within 0 to 3, so this is field 3, Hands.
                default: t.hands = value != 0; break;
            }
            return true;
        }
    }
    return false;
}

// A field outside 0 to 2 reads hands, so callers must keep the index in range.
int PassTuningValue(const PassTuning& tuning, int field) {
    switch (field) {
        case 0: return tuning.reach;
        case 1: return tuning.first ? 1 : 0;
        case 2: return tuning.steer;
        default: return tuning.hands ? 1 : 0;
    }
}

}  // namespace rink
