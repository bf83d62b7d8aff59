// How much the game helps a pass at each pass-assist level: the reach of the
// target search, whether the first team-mate in line is preferred, how hard
// the puck is steered toward the target, and whether the receiver's hands
// help the catch. Four records, indexed Off, Low, Medium, High. The record
// sits beside the settings that keep it, so the settings never reach into the
// match; the match reads it from here.
#pragma once

#include <array>
#include <string>

namespace rink {

struct PassTuning {
    int reach = 22;      // 10 to 80
    bool first = false;
    int steer = 0;       // 0 to 100
    bool hands = false;

    bool operator==(const PassTuning&) const = default;
};

using PassTuningLevels = std::array<PassTuning, 4>;

inline constexpr int kPassTuningFields = 4;  // Reach, First, Steer, Hands
inline constexpr int kPassTuningLevels = 4;  // Off, Low, Medium, High

inline constexpr PassTuningLevels kDefaultPassTuning{{
    {22, false, 0, false},
    {30, true, 35, true},
    {38, true, 60, true},
    {48, true, 85, true},
}};

// "pass" + field name + level name, e.g. "passReachOff", "passHandsHigh".
// Empty for an index outside the tables.
std::string PassTuningKey(int field, int level);

// Applies one of the sixteen keys with its clamp (reach 10 to 80, steer 0 to
// 100, first and hands true when not 0). False, and nothing changed, for any
// other key.
bool SetPassTuningKey(PassTuningLevels& tuning, const std::string& key, int value);

// The stored value of a field as the settings file writes it (booleans 0/1).
int PassTuningValue(const PassTuning& tuning, int field);

}  // namespace rink
