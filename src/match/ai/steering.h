// Steering toward a spot: the unit vector the skating step is given.
#pragma once

#include <cmath>

#include <glm/vec2.hpp>

namespace rink {

// The unit vector from `from` toward `to`, or none (zero) when the spot is
// within `near` units or the two points coincide.
inline glm::vec2 SteerToward(glm::vec2 from, glm::vec2 to, float near) {
    const glm::vec2 d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= near || len < 0.0001f) return glm::vec2(0.0f);
    return d / len;
}

}  // namespace rink
