// Which game of a cup run is played next, and whether the run is over.
#include "franchise/cupNextGame.h"

#include <algorithm>

namespace season {

namespace {

// Reads a cup run's progress without changing it. The two group cursors index the next fixture to
// play, and the knockout is consulted only when both have reached the end of their lists.
// WinsNeeded holds the target between 1 and 9, so a stored 0 can't make an unplayed series look
// decided.
int32_t WinsNeeded(const PlayoffSeries& s) { return std::clamp(s.winsNeeded, 1, 9); }

}  // namespace

std::optional<CupGame> CupNextGame(const CupRun& run) {
    const uint64_t a = run.nextA;
    const uint64_t b = run.nextB;
    const auto group = [](const ScheduledGame& g) { return CupGame{g.home, g.away, false}; };
    if (a < run.groupAFixtures.size()) {
        // B goes first only when it is behind: cursors 1 and 0 give B's first game, 1 and 1 give
        // A's second.
        if (b < run.groupBFixtures.size() && b < a) return group(run.groupBFixtures[b]);
        return group(run.groupAFixtures[a]);
    }
    if (b < run.groupBFixtures.size()) return group(run.groupBFixtures[b]);
    const Playoffs& k = run.knockout;
    // The round must be checked before it is used as an index below.
    if (!run.knockoutStarted || k.currentRound < 0 || k.currentRound >= static_cast<int32_t>(k.rounds.size()))
        return std::nullopt;
    for (const PlayoffSeries& s : k.rounds[static_cast<size_t>(k.currentRound)]) {
        const int32_t need = WinsNeeded(s);
        if (s.higherWins >= need || s.lowerWins >= need) continue;
        return CupGame{s.higherSeed, s.lowerSeed, true};
    }
    return std::nullopt;
}

bool CupComplete(const CupRun& run) {
    return run.nextA >= run.groupAFixtures.size() && run.nextB >= run.groupBFixtures.size() && run.knockoutStarted &&
           !run.knockout.rounds.empty() &&
           run.knockout.currentRound >= static_cast<int32_t>(run.knockout.rounds.size());
}

int32_t CupGamesRecorded(const CupRun& run) {
    return static_cast<int32_t>(run.nextA + run.nextB + run.knockout.gameLog.size());
}

}  // namespace season
