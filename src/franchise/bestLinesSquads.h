// What the automatic lines do to a club's squads around the lines they
// build: the club's own healthy reserves dressed where the main squad runs
// short, and the players left without a place scratched, so that the club
// can dress whenever its healthy players allow it.
#pragma once

#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"

// Healthy scratched players move up to the end of the main squad while it
// has fewer healthy forwards than 12, defencemen than 6 or goalies than 2,
// the strongest of the group first (the earliest on a tie). A goalie comes
// up only while the main squad holds fewer than 3, an injured main goalie
// making room for him when it is full. Returns how many moved.
int DressFromReserves(FranchiseRoster& roster);

// Every main player who holds no place of the line set moves to the end of
// his scratched list in roster order, except an injured one whose group
// still has fewer healthy main players than it dresses: he stays, so the
// roster says which group is short and the next day replaces him as it
// replaces any injured player it takes off the main squad. Returns how many
// moved.
int ScratchUnlinedKeepingShortGroups(FranchiseRoster& roster, const LineAssignment& assignment);
