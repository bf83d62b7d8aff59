// The built-in list of every club of the game world (895 clubs in 19
// leagues). It seeds the Teams table, stands in for it when no database is
// available, and is the only source of a club's league.
#pragma once

#include <vector>

#include "league/teamInfo.h"

// The fixed club list, in its fixed order: every league's clubs appear in
// the same order on every walk. Built on the first call; every call returns
// the same read-only object, which lives until the program exits. There is
// no look-up here: a caller that searches by TeamID often keeps its own index.
const std::vector<TeamInfo>& DefaultTeams();
