// The goalies' side of a match beyond the ice: the starters and the changes
// waiting for a whistle, goals against, the hurt flags and the substitution
// under way, and the exact seconds each goalie has stood in net.
#pragma once

#include <cstdint>
#include <map>

namespace rink {

struct MatchGoalies {
    std::int32_t homeStarterIndex = 0;
    std::int32_t awayStarterIndex = 0;
    std::int32_t pendingGoalieSlot[2] = {-1, -1};
    std::int32_t homeGoalsAgainst = 0;
    std::int32_t awayGoalsAgainst = 0;
    float goalieContactCooldown = 0.0f;
    bool goalieHurt[2] = {false, false};
    float goalieSubTimer = 0.0f;
    std::int32_t goalieSubSlot = -1;
    bool goalieSubSide = true;
    // Game seconds each goalie of a side (by id) has stood in net, summed
    // exactly, since a float sum of ticks drifts off whole seconds; those of
    // the running period per side, and the clock it started from (-1 until
    // its first tick).
    std::map<std::int32_t, double> goalieSeconds[2];
    double periodGoalieSeconds[2] = {0.0, 0.0};
    float periodClockAtStart = -1.0f;
};

}  // namespace rink
