// Skin tones of players: the regional weight tables from which a tone is
// drawn when a player has none stored, shared by the match sprites and the
// generated portraits. Tone 0 is the lightest, 5 the darkest.
#pragma once

#include <array>
#include <cstdint>

#include "league/nationality.h"

inline constexpr int kSkinToneCount = 6;

// Six whole percentages, one per tone, summing to 100.
using ToneWeights = std::array<std::int32_t, kSkinToneCount>;

// For any value that is none of the 62 nations.
inline constexpr ToneWeights kMixed{16, 16, 17, 17, 17, 17};

// The weight table of the nation's region; kMixed outside the 62 nations.
const ToneWeights& ToneWeightsFor(Nationality nation);

// The tone drawn for a player without a stored tone: r = Fmix64(key) mod 100,
// the first tone whose running weight sum exceeds r, else 5.
std::int32_t ToneFromNationality(Nationality nation, std::uint64_t key);

// A stored tone 0..5 as it is; any other value drawn from the nationality.
std::int32_t ResolveSkinTone(std::int32_t storedTone, Nationality nation, std::uint64_t key);
