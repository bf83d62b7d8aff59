// Which players of a match roster run hot or cold: drawn from a seed where no
// season exists, or taken from season form, plus the club's hottest unit.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/season/formRecords.h"
#include "league/roster.h"

// Form drawn for every skater place (12 forwards, then 6 defencemen, empty
// places included, which match no player) and both goalie places; about one
// player in seven runs hot and one in seven cold. A roster whose draws give
// no skater a hot streak still gets its best-rated skater as hot player (not
// listed). The same roster and seed give the same record.
RosterStreaks ComputeStreaks(const Roster& roster, uint32_t seed);
// The same record written over `out`, whose lists keep their room.
void ComputeStreaksInto(const Roster& roster, uint32_t seed, RosterStreaks& out);

// Form from season entries (first entry with the player's number and name;
// grade 0 means no streak). No fallback hot player.
RosterStreaks StreaksFromForm(const Roster& roster, const std::vector<SeasonFormEntry>& entries);

// The hottest forward line (two or more hot players) or defence pair (both
// hot): a higher grade wins, then a larger points sum; the earlier keeps ties.
HotGroup HotGroupStreak(const Roster& roster, const RosterStreaks& streaks);

// The form listed for an in-match id (the first such entry), or none.
const FormLine* FormOf(const RosterStreaks& streaks, int32_t playerId);
