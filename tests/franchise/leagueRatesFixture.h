// What a league's own simulated games give its skaters a game, for the tests
// that hold made-up and cup lines to it: the built-in clubs of the league on
// their generated rosters, quick-simulated against each other as the world's
// seasons are, and the per-game figures of a statistics table.
#pragma once

#include <string>

#include "franchise/seasonStats.h"

namespace ratesfixture {

// The figures of a table's skaters. A regular has played at least half the
// games of the busiest; the busiest figures are the regulars' highest.
struct SkaterRates {
    int regulars = 0;
    double shotsPerGame = 0.0;  // the busiest shooter's
    double hitsPerGame = 0.0;   // the busiest hitter's
    double shootingPct = 0.0;   // goals per hundred shots, over every skater
};

SkaterRates RatesOf(const SeasonStatTable& table);

// Every built-in club of the league meets each of its next `opponents` clubs
// in the table's order once at home and once away.
SeasonStatTable SimulatedSeason(const std::string& league, int opponents);

}  // namespace ratesfixture
