// What the automatic lines do to a club's squads after the lines they
// build: the players left without a place scratched, so that the club can
// dress whenever its healthy players allow it.
#pragma once

#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"

// Every main player who holds no place of the line set moves to the end of
// his scratched list in roster order, except an injured one whose group
// still has fewer healthy main players than it dresses: he stays, so the
// roster says which group is short and the next day replaces him as it
// replaces any injured player it takes off the main squad. Returns how many
// moved.
int ScratchUnlinedKeepingShortGroups(FranchiseRoster& roster, const LineAssignment& assignment);
