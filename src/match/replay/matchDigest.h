// A fingerprint of a match's world: score and clock, the random generator,
// every statistic and the positions of skaters, goalies and puck. Two runs
// of the same match with the same inputs give the same value; any drift in
// the simulation changes it.
#pragma once

#include <cstdint>

namespace rink {

struct MatchWorld;

// 64-bit FNV-1a over the world's values, floats by their bits.
std::uint64_t MatchDigest(const MatchWorld& world);

}  // namespace rink
