// Hashes and step functions from which every generated player value is
// drawn. All arithmetic wraps modulo 2^32 (or 2^64 for the 64-bit hash), so
// the same club gives the same players on every machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace gen {

inline constexpr std::uint32_t kFnv32Start = 2166136261u;
inline constexpr std::uint32_t kFnv32Prime = 16777619u;
inline constexpr std::uint64_t kFnv64Start = 0xCBF29CE484222325ull;
inline constexpr std::uint64_t kFnv64Prime = 0x100000001B3ull;
inline constexpr std::uint32_t kGolden32 = 0x9E3779B9u;

// 32-bit FNV-1a over the bytes of the text.
inline constexpr std::uint32_t Fnv1a32(std::string_view text) {
    std::uint32_t h = kFnv32Start;
    for (char c : text) {
        h ^= static_cast<std::uint8_t>(c);
        h *= kFnv32Prime;
    }
    return h;
}

// 64-bit FNV-1a over the bytes of the text.
inline constexpr std::uint64_t Fnv1a64(std::string_view text) {
    std::uint64_t h = kFnv64Start;
    for (char c : text) {
        h ^= static_cast<std::uint8_t>(c);
        h *= kFnv64Prime;
    }
    return h;
}

// One step of the linear congruential generator.
inline constexpr std::uint32_t Lcg(std::uint32_t x) { return x * 1664525u + 1013904223u; }

// Integer finaliser that spreads every input bit over the whole word.
inline constexpr std::uint32_t Mix32(std::uint32_t x) {
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return x;
}

// The 64-bit finaliser of MurmurHash3 (fmix64).
inline constexpr std::uint64_t Fmix64(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

// Seed of one independent stream (salt) of the player in one roster place.
inline constexpr std::uint32_t SlotSeed(std::string_view clubId, std::uint32_t slotKey,
                                        std::uint32_t salt) {
    return (Fnv1a32(clubId) ^ (slotKey + kGolden32 + salt)) * kFnv32Prime;
}

// A rating held to 1..99. Wide input, so sums of extreme values cannot wrap.
inline constexpr std::int32_t ClampRating(std::int64_t v) {
    return static_cast<std::int32_t>(v < 1 ? 1 : (v > 99 ? 99 : v));
}

// Stream salts of one generated player.
inline constexpr std::uint32_t kSaltArchetype = 0;   // also the jersey number
inline constexpr std::uint32_t kSaltRatings = 500;
inline constexpr std::uint32_t kSaltAge = 900;
inline constexpr std::uint32_t kSaltHand = 1300;
inline constexpr std::uint32_t kSaltSize = 1700;

}  // namespace gen
