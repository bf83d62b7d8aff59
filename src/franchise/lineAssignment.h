// One club's chosen line set (forward lines, defence pairs, special units,
// dressed goalies, play style) and its key=value save lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "franchise/playStyle.h"

// Prefix of the exhibition line-session file; the season save uses "s" and
// the franchise save "f".
inline constexpr const char* kLineSessionPrefix = "x";

// A key of 0 marks an empty place.
struct LineAssignment {
    std::array<std::array<uint64_t, 3>, 4> lines{};        // left wing, centre, right wing
    std::array<std::array<uint64_t, 2>, 3> pairs{};        // left, right defence
    std::array<std::array<uint64_t, 5>, 2> powerPlay{};    // LW, C, RW, LD, RD
    std::array<std::array<uint64_t, 4>, 2> penaltyKill{};  // LW, C, LD, RD
    std::array<uint64_t, 2> goalies{};                     // starter first
    PlayStyle style = PlayStyle::Balanced;
    bool strategySet = false;     // a strategy was chosen and is to be saved
    std::string customStrategy;   // a strategy named other than by the four styles
};

// Nothing for an untouched set (all keys 0, no strategy); otherwise the line,
// pair, pp, pk and goalies lines and, when chosen, the strategy line.
std::string SerializeLineAssignment(const LineAssignment& lines, const std::string& prefix);
// True when the key is one of the prefix's line-set keys (whether or not the
// value was usable); a usable value whose index fits updates the set.
bool ParseLineAssignmentLine(const std::string& key, const std::string& value, const std::string& prefix,
                             LineAssignment& lines);
