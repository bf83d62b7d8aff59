// Small vector and direction helpers shared by the on-ice play code: guarded
// lengths and unit vectors (never a square root or division on a non-finite
// or near-zero vector), the skating-direction unit vectors and the
// direction an angle falls in.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "match/onIceSkater.h"

namespace play {

inline bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// |v|, or 0 for a vector that is not finite.
inline float Len(glm::vec2 v) { return Finite(v) ? std::sqrt(v.x * v.x + v.y * v.y) : 0.0f; }

// v / |v|, or (0, 0) when |v| is at most eps or v is not finite.
inline glm::vec2 Unit(glm::vec2 v, float eps = 0.0001f) {
    const float l = Len(v);
    return l > eps ? v / l : glm::vec2(0.0f);
}

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Rating / 100 with values above 100 counted as 100; 0 below 0.
inline float RatingShare(int rating) {
    if (rating < 0) return 0.0f;
    return static_cast<float>(rating > 100 ? 100 : rating) / 100.0f;
}

// The unit vector of a skating direction; idle and unknown values give (0, 0).
inline glm::vec2 DirVector(SkateDir d) {
    constexpr float k = 0.70710677f;
    switch (d) {
    case SkateDir::Right: return {1.0f, 0.0f};
    case SkateDir::UpRight: return {k, -k};
    case SkateDir::Up: return {0.0f, -1.0f};
    case SkateDir::UpLeft: return {-k, -k};
    case SkateDir::Left: return {-1.0f, 0.0f};
    case SkateDir::DownLeft: return {-k, k};
    case SkateDir::Down: return {0.0f, 1.0f};
    case SkateDir::DownRight: return {k, k};
    default: return {0.0f, 0.0f};
    }
}

// The skating direction of a velocity's angle (screen y grows downward).
inline SkateDir DirForVelocity(glm::vec2 v) {
    float a = std::atan2(v.y, v.x) * 57.29578f;
    if (a < 0.0f) a += 360.0f;
    if (a < 22.5f || a >= 337.5f) return SkateDir::Right;
    if (a < 67.5f) return SkateDir::DownRight;
    if (a < 112.5f) return SkateDir::Down;
    if (a < 157.5f) return SkateDir::DownLeft;
    if (a < 202.5f) return SkateDir::Left;
    if (a < 247.5f) return SkateDir::UpLeft;
    if (a < 292.5f) return SkateDir::Up;
    return SkateDir::UpRight;
}

// A float printed with "%f" and cut to its first n characters.
inline std::string FloatPrefix(float v, std::size_t n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(v));
    return std::string(buf).substr(0, n);
}

// The lowbias32 integer hash.
inline std::uint32_t LowBias32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Distance from p to the segment a-b (projection clamped to its ends).
inline float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = b - a;
    const float l2 = glm::dot(d, d);
    float t = 0.0f;
    if (l2 > 0.0f && std::isfinite(l2)) t = Clamp01(glm::dot(p - a, d) / l2);
    return Len(p - (a + d * t));
}

}  // namespace play
