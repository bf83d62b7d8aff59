// Drawing the team ratings table inside a team board's panel: the header
// band and column heads, the rows from the first visible one with the
// selected row's bar, each club's colour swatch and cells, the rules and the
// scroll bar. Only draws.
#pragma once

#include "ui/teamBoard.h"
#include "ui/teamRatingsTable.h"

namespace ui {

void DrawTeamRatingsGrid(const TeamBoardEnv& env, const TeamRatingsGridLayout& layout, const TeamRatingsView& view);

}  // namespace ui
