// Cup runs for tests: full squads of 18 skaters and 2 goalies, ratings, and
// a run played a given number of games into its groups or knockout.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "franchise/cupRules.h"

namespace cupfixture {

// CAN, USA, SWE, ... in enumeration order; skater keys nation * 100 + 1 to
// + 18, goalie keys + 51 and + 52.
std::vector<season::NationalSquad> FullSquads(size_t count);
// A different rating set per nation of the squads.
std::map<Nationality, TeamRatings> RatingsFor(const std::vector<season::NationalSquad>& squads);
season::CupRun StartedCup(size_t count, uint32_t seed);

// Records the next game: group games alternate A and B, the nation drawn
// earlier winning; in the knockout every third game is an upset. False once
// nothing is left to play.
bool PlayNextGame(season::CupRun& run);
void PlayGames(season::CupRun& run, int games);
// A run of `count` nations played to its champion.
season::CupRun FinishedCup(size_t count, uint32_t seed);

}  // namespace cupfixture
