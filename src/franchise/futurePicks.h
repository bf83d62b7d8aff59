// The draft picks a franchise owns ahead of time: every club of the draft
// league holds its own pick of every round of the coming years.
#pragma once

#include <string>

struct Franchise;

// The draft league of a franchise league: "WOMEN_TOP_LEAGUE" for codes
// beginning "WOMEN_", else "TOP_LEAGUE".
std::string DraftLeagueFor(const std::string& league);
// Rounds of that draft: 6 for the women's league, 7 otherwise.
int DraftRoundsFor(const std::string& draftLeague);

// For each year firstYear .. firstYear + years - 1, each club of the built-in
// table in the draft league (table order) and each round from 1: adds the
// pick {year, round, the club as original and owner, available} unless the
// franchise already has a pick of that year, round and original club.
void SeedFuturePicks(Franchise& franchise, int firstYear, int years);
