// Thrown hats: count, spread, speed and tilt from a seeded sequence of their own.
#include "match/art/celebrationHats.h"

#include <algorithm>
#include <cmath>

namespace rink {

namespace {

// One step of the hats' sequence read as a fraction in [0, 1).
float NextUnit(std::uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / 16777216.0f;
}

}  // namespace

std::vector<game::Hat> ThrowHats(std::int32_t period, std::int32_t goals, float launchX, float launchY,
                                 float viewWidth) {
    std::vector<game::Hat> hats;
    if (goals <= 2) return hats;
    const std::int32_t count = std::min<std::int32_t>(goals > 20 ? 60 : 3 * goals, 60);
    std::uint32_t s = static_cast<std::uint32_t>(period) * 1000003u + static_cast<std::uint32_t>(goals);
    if (s == 0) s = 1;
    hats.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const float u1 = NextUnit(s);
        const float u2 = NextUnit(s);
        const float u3 = NextUnit(s);
        const float a = 2.0f * u1 - 1.0f;
        const float speed = (0.5f * u2 + 0.72f) * 420.0f;
        game::Hat hat;
        hat.x = launchX + a * viewWidth * 0.1225f;
        hat.y = launchY;
        hat.vx = 0.55f * a * speed;
        hat.vy = -speed * (1.0f - 0.35f * std::fabs(0.55f * a));
        hat.tilt = (2.0f * u3 - 1.0f) * 6.0f;
        hats.push_back(hat);
    }
    return hats;
}

}  // namespace rink
