// The automatic line builder: four forward lines, three defence pairs, two
// power-play and two penalty-kill units and the two goalies for one club,
// shaped by its play style. A greedy builder: each place takes the available
// candidate who raises the unit's weighted skill score the most.
#pragma once

#include <vector>

#include "franchise/lineAssignment.h"
#include "franchise/playStyle.h"
#include "league/player.h"

// Non-owning pointers into records the caller keeps unchanged during the call.
struct AutoLinePool {
    std::vector<const Player*> skaters;  // order matters only for ties
    std::vector<const Goalie*> goalies;  // the caller's order of preference
};

// Table of the lineup roles of a unit's places.
inline constexpr int kLineSlots[3] = {0, 1, 2};
inline constexpr int kPairSlots[2] = {3, 4};
inline constexpr int kPpSlots[5] = {0, 1, 2, 3, 4};
inline constexpr int kPkSlots[4] = {0, 1, 3, 4};

// A minimum power-play Offense of 0 or less switches that rule off. Places
// no candidate of their class can fill keep key 0. The result records the
// style as a chosen strategy with no custom name.
LineAssignment GenerateLines(const AutoLinePool& pool, PlayStyle style, int minPowerPlayOffense);
// The forward lines, defence pairs and goalies GenerateLines would give, the
// special teams left empty, for callers that never read them: they take
// half of the builder's work.
LineAssignment GenerateEvenStrengthLines(const AutoLinePool& pool, PlayStyle style);
