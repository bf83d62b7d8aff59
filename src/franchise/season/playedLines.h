// The line set a club's editor shows made into the one it plays: the places
// the day emptied (an injury, a trade, a call-up or send-down, the game's
// own dressing) are filled the way the game would fill them, and the others
// stay as the user left them.
#pragma once

#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "franchise/playStyle.h"

// Forward lines, pairs and goalies become exactly what BuildGameRoster
// dresses from this roster and these lines. A special-unit place keeps its
// player while he is a healthy main-squad skater of the place's kind who
// holds no other place of his group; every other place takes the player the
// automatic units of the dressed skaters (in `style`) put there, or the next
// fitting dressed skater. Places nobody can fill stay 0. Style, strategy and
// custom play are left alone.
void SettlePlayedLines(const FranchiseRoster& club, LineAssignment& lines, PlayStyle style);

// Whether the set names anybody at all. A set that names nobody leaves every
// game's line-up to the automatic lines of that day.
bool NamesAnyPlayer(const LineAssignment& lines);
