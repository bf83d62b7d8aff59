// The 32-bit mixing step the season's per-game and per-day seeds go through
// (the finaliser of MurmurHash3), with 0 turned into the golden ratio so that
// no seed ever starts a generator at zero.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t kSeedGolden32 = 0x9E3779B9u;

inline constexpr std::uint32_t MixSeed32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x == 0 ? kSeedGolden32 : x;
}
