// The season code's deterministic generator step. Schedules, quick games and
// simulated stat lines all draw from it, so a replayed day gives the same world
// on every machine and every peer.
#pragma once

#include <cstdint>

// state x 1664525 + 1013904223, wrapping modulo 2^32.
inline constexpr std::uint32_t LcgStep(std::uint32_t state) {
  return state * 1664525u + 1013904223u;
}
