// A franchise club's squads turned into the fixed line-up of one game: four
// forward lines of three, three defence pairs and two goalies, from the saved
// lines where they still hold and from automatic lines everywhere else.
#pragma once

#include <cstdint>

#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "league/roster.h"

// Only healthy main-squad players dress. Every placed player gets a fresh
// in-match id counting up from `firstId` in placement order: forward lines 1
// to 4 place by place, then pairs 1 to 3, then the starter and the backup;
// empty places take no id. A negative first id counts from 0, and a first id
// too close to the int range is lowered so that all 20 ids fit (both logged).
//
// Without saved lines the automatic lines decide everything. With them, a
// saved key holds its place only for a healthy main-squad player of the
// place's kind (forward, defenceman, goalie) not placed before; the other
// places are filled from the automatic lines of the players left over, and a
// place that stays empty while its saved player is injured is listed in
// `hurt` (once per player). A goalie left alone on the backup place starts.
// The roster's club id is left to the caller.
Roster BuildGameRoster(const FranchiseRoster& club, int32_t firstId, const LineAssignment* saved = nullptr);
