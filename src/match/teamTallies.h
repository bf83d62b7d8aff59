// Where each of a side's seven team counts sits in GameStats::teamTallies.
#pragma once

#include <cstddef>

namespace rink {

inline constexpr std::size_t kTallyShots = 0;
inline constexpr std::size_t kTallyHits = 1;
inline constexpr std::size_t kTallyFaceoffsWon = 2;
inline constexpr std::size_t kTallyPenaltyMinutes = 3;
inline constexpr std::size_t kTallyBlockedShots = 4;
inline constexpr std::size_t kTallyTakeaways = 5;
inline constexpr std::size_t kTallyGiveaways = 6;

// The block of a side: home first.
constexpr std::size_t TallySide(bool home) { return home ? 0 : 1; }

}  // namespace rink
