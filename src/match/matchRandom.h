// The match's random stream: the one generator every peer shares, stepped
// by whatever the rules draw, in the order they draw it.
#pragma once

#include <cstdint>

namespace rink {

// One step: rng = rng x 1664525 + 1013904223 (mod 2^32); returns the new state.
inline std::uint32_t NextRandom(std::uint32_t& rng) {
    rng = rng * 1664525u + 1013904223u;
    return rng;
}

}  // namespace rink
