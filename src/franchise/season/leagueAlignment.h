// A league's default alignment: the built-in top-league table of 34 clubs,
// otherwise the clubs dealt by id into a number of divisions.
#pragma once

#include <string>
#include <vector>

#include "franchise/alignment.h"

// The division count a league of n clubs gets by default: (n + 4) / 8, at
// least 1.
int DefaultDivisionCount(size_t clubs);

// The clubs sorted by id and dealt into `divisions` (clamped to 1..clubs)
// divisions, the first ones one club larger when they do not come out even;
// one conference below four divisions, else two, the later half of the
// divisions forming conference 1. No clubs: an empty alignment.
LeagueAlignment DeriveAlignmentWith(const std::vector<std::string>& clubs, int divisions);

// The built-in alignment of a league: for "TOP_LEAGUE" the fixed table (two
// conferences, four divisions, in table order) when the clubs are exactly its
// 34 ids in any order; in every other case DeriveAlignmentWith the default
// division count.
LeagueAlignment AlignLeague(const std::string& league, const std::vector<std::string>& clubs);

// The alignment a new season uses: the built-in one when no division count
// was chosen (below 1) or the chosen count is the default, else the clubs
// dealt into the chosen count.
LeagueAlignment SeasonAlignmentFor(const std::string& league, const std::vector<std::string>& clubs,
                                   int divisions);
