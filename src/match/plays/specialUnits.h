// The power-play and penalty-kill units a club sends out in a match, chosen
// from its match roster by the automatic line builder.
#pragma once

#include <string>
#include <string_view>

#include "franchise/lineAssignment.h"
#include "franchise/playStyle.h"
#include "league/roster.h"
#include "match/exhibitionConfig.h"

// The lowest power-play Offense the line builder accepts in a league: the
// floor of its skater band; 0 (no floor) for a code outside the table, the
// empty code included.
int SpecialUnitFloorForLeague(std::string_view leagueCode);
// The floor of a club's league; 0 for an empty id or an unknown club.
int SpecialUnitFloorFor(const std::string& clubId);

// Two power-play units of five and two penalty-kill units of four, as player
// ids of the roster; a place nobody fills stays -1.
SpecialUnits SelectSpecialUnits(const Roster& roster, PlayStyle style);

// A club's saved special units (player keys) as ids of its match roster's 18
// dressed skaters, lines before pairs, the first match winning; a key of no
// dressed skater stays -1, so a set without units lets the match choose.
SpecialUnits ResolveSpecialUnitsFromAssignment(const Roster& roster, const LineAssignment& assignment);
