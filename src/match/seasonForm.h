// The form a match carries for each side: which players arrive hot or cold,
// blended from the season's form entries and, where those say nothing, from
// form synthesised from a seed, so an exhibition game has streaks too.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/season/formRecords.h"
#include "franchise/season/streaks.h"
#include "league/roster.h"

// Empty entries: the synthesised record of the roster and seed. Otherwise
// each dressed player in roster order (forward lines, defence pairs, goalies)
// takes the first entry with his jersey number and name; a grade-0 entry
// means no streak. A player without an entry keeps his synthesised streak.
RosterStreaks BlendStreaks(const Roster& roster, const std::vector<SeasonFormEntry>& entries, std::uint32_t seed);

// The starting goalie slot from the roster, the side's form and the caller's
// request (0 or 1; anything else is no request).
int ChooseStartingGoalie(const Roster& roster, const RosterStreaks& streaks, int requested);
