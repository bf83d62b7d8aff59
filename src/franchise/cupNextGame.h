// Which game of a cup run is played next, whether the run is over, and how
// many of its games are recorded: what the cup screens and the season hub
// read from a run without changing it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "franchise/cupRun.h"

namespace season {

// One game to play: nation codes, home first.
struct CupGame {
    std::string home;
    std::string away;
    bool knockout = false;

    bool operator==(const CupGame&) const = default;
};

// The groups alternate (A's first game, B's first, A's second, ...) until
// both are done; then the first open series of the knockout's current
// round, its higher seed at home. None once the final is decided, or while
// the knockout is not seeded.
std::optional<CupGame> CupNextGame(const CupRun& run);

// Both groups done, the knockout seeded with at least one round, and its
// current round past the last.
bool CupComplete(const CupRun& run);

// The games recorded so far: both group cursors and the knockout's winners.
int32_t CupGamesRecorded(const CupRun& run);

}  // namespace season
