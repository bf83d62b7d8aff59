// What the off-season tells the user about his own club's year: every
// player's development, the retirements, the reserves moved up and the
// main-squad places still open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"

// One player's change of the year. Skaters use the fourteen slots in rating
// order; goalies the first five (reflexes, positioning, glove, rebound
// control, angles) and leave the rest 0.
struct DevDelta {
    uint64_t key = 0;
    int32_t phase = 0;   // 0 young .. 3 old
    int32_t total = 0;   // sum of the changes as drawn, before the 1..99 clamp
    int32_t changes[14] = {};

    bool operator==(const DevDelta&) const = default;
};

struct OffSeasonResult {
    std::vector<DevDelta> developments;
    std::vector<RetiredPlayer> retired;
    std::vector<std::string> promoted;
    int32_t openSkaterPlaces = 0;  // 18 less the main skaters, not below 0
    int32_t openGoaliePlaces = 0;  // 2 less the main goalies, not below 0
};
