// How the bottom net's goalie leans toward the puck: by the puck's distance
// across from him, nothing within 4 units, 7 degrees from 90 units on.
#pragma once

#include <algorithm>
#include <cmath>

namespace rink {

// Degrees for a puck dx units to his right (negative: to his left).
inline double GoalieLeanDegrees(float dx) {
    const float ad = std::fabs(dx);
    if (ad <= 4.0f) return 0.0;
    const double lean = 7.0 * std::min(1.0f, (ad - 4.0f) / 86.0f);
    return dx > 0.0f ? lean : -lean;
}

}  // namespace rink
