// A goal's aftermath: the celebration and its timer, the thrown hats, who
// scored and assisted, and the arena sting waiting for its gate.
#pragma once

#include <cstdint>
#include <vector>

#include "match/matchRecords.h"

namespace rink {

struct GoalCelebration {
    bool celebrating = false;
    float celebrationTimer = 0.0f;
    std::vector<game::Hat> hats;
    bool scorerSide = false;
    std::int32_t scorerIndex = -1;
    std::int32_t assistIndex[2] = {-1, -1};
    bool powerPlayGoal = false;
    bool stingPending = false;
    // The arena sting's gate: real seconds before another sting may start.
    // Kept here, not by the mixer, so the match's draws never depend on
    // which music files exist.
    float stingTimer = 0.0f;
};

}  // namespace rink
