// The crowd's noise, its cheer after a goal, and the attack support the
// home crowd's excitement feeds.
#pragma once

namespace rink {

struct CrowdSupport {
    float crowdGain = 0.35f;
    float goalCheerTimer = 0.0f;
    float crowdExcitement = 0.0f;
    float attackSupportTimer = 0.0f;
    bool attackSupportSide = false;
};

}  // namespace rink
