// The draft picks a franchise owns ahead of time: every club of the draft
// league holds its own pick of every round of the coming years.
#pragma once

#include <cstdint>
#include <string>

struct Franchise;
struct FuturePick;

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

// The year of the draft a pick is used at, the year every screen names that
// draft by: the picks of season year Y are drafted as that season ends, in
// Y + 1.
int32_t PickDraftYear(int32_t pickYear);
// The first pick year whose draft is still to be held: the season year's,
// or the next one's once this year's draft is over.
int32_t FirstUndraftedPickYear(const Franchise& franchise);
// A pick that may still be traded or asked for: live, and of a draft still
// to be held (of `firstUndraftedYear` or later).
bool PickStillToBeDrafted(const FuturePick& pick, int32_t firstUndraftedYear);
// Drops the picks of drafts already held; returns how many went.
int DropPicksOfHeldDrafts(Franchise& franchise);
