// Records of the referee's book: the box walk as the drawing code reads it,
// and one entry of a side's fight pool.
#pragma once

#include <cstdint>

// Who is walking to the penalty box, and who walks next.
struct BoxWalk {
    bool active = false;
    std::int32_t walkerIndex = -1;
    bool walkerHome = false;
    bool nextPending = false;
    std::int32_t nextIndex = -1;
    bool nextHome = false;
};

namespace fight {
// A skater who could drop the gloves.
struct Candidate {
    std::int32_t index = -1;  // on-ice slot 0..4
    std::int32_t aggression = 0;
    std::int32_t strength = 0;
    bool enforcer = false;
};
inline constexpr int kPoolSize = 5;
}  // namespace fight
