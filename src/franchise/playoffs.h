// The playoff bracket a season ends with: best-of-N series by rounds, built
// from the final standings and advanced one game winner at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "franchise/standings.h"

// 1 reseeds every round; any other value keeps the fixed bracket.
enum class BracketRule : int32_t { Fixed = 0, Reseed = 1 };

struct PlayoffSeries {
    std::string higherSeed;
    std::string lowerSeed;
    int32_t higherWins = 0;
    int32_t lowerWins = 0;
    int32_t winsNeeded = 4;  // clamped to 1..9 for every test

    bool operator==(const PlayoffSeries&) const = default;
};

struct Playoffs {
    std::vector<std::string> seeds;  // best first
    BracketRule rule = BracketRule::Fixed;
    std::vector<std::vector<PlayoffSeries>> rounds;
    int32_t currentRound = 0;        // equals rounds.size() once the final is decided
    std::vector<std::string> gameLog;  // the winner of every recorded game, in order

    // The champion's club id once the final is decided, else "".
    std::string champion() const;

    bool operator==(const Playoffs&) const = default;
};

bool SeriesDecided(const PlayoffSeries& series);

// Seeds the best `count` clubs; an empty bracket unless that gives a power of
// two of at least 2.
Playoffs StartPlayoffs(const Standings& standings, int count, BracketRule rule);
// Records one game won by `winner` in the first undecided series of the round.
void AdvancePlayoffs(Playoffs& playoffs, const std::string& winner);
// As AdvancePlayoffs, but only when the winner plays in the next series.
bool AdvancePlayoffsChecked(Playoffs& playoffs, const std::string& winner);
// The series to play next, or none.
std::optional<PlayoffSeries> NextPlayoffSeries(const Playoffs& playoffs);
// The same series in place, with its index in the current round; null when none.
const PlayoffSeries* OpenPlayoffSeries(const Playoffs& playoffs, int32_t& index);
// Whether the higher seed is at home with `played` games of the series
// played: games 1, 2, 5 and 7 are at the higher seed's rink (2-2-1-1-1).
bool HigherSeedAtHome(int32_t played);
// The bracket size used for a league of n clubs (0: no bracket).
int PlayoffFieldSize(int clubs);
