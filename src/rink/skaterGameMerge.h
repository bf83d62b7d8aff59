// A skater's season line with the running game counted in, for the panels
// that show "this season, this game included" while the match is on.
#pragma once

#include "franchise/gameStats.h"
#include "franchise/seasonStats.h"

// A copy of the season line (a new empty line when season is null) with the
// game's counters and times added; a game counts as played only when its
// time on ice is above 0. Fights stay as the season has them. Pure.
SeasonSkaterLine MergeSkaterGame(const SeasonSkaterLine* season, const PlayerStatLine& game);
