// One club's chosen line set: forward lines, defence pairs, special units,
// dressed goalies and play style.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "franchise/playStyle.h"

// The kinds of unit of a line set, as the line editor and its picker name a
// slot's group: one player may stand in at most one place of each.
enum class LineCompetition : int32_t {
    ForwardLines = 0,
    DefencePairs = 1,
    PowerPlay = 2,
    PenaltyKill = 3,
    Goalies = 4,  // the two dressed goalies
};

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

    bool operator==(const LineAssignment&) const = default;
};
