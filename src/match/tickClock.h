// The tick's own clock readings: the platform's milliseconds at the last
// tick and the step that tick took.
#pragma once

#include <cstdint>

namespace rink {

struct TickClock {
    std::uint32_t lastTicks = 0;
    // The step of the latest tick, real seconds.
    float lastStep = 0.0f;
};

}  // namespace rink
