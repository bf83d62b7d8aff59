// Entering and leaving the match, closing the pregame board, and the names
// the rest of the match labels players with.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// The skater's line in the game statistics, appended under his name.
PlayerStatLine& SkaterLine(RinkModel& match, bool side, int index);

void CloseIntro(RinkModel& match);

// Display names; empty for an index outside 0..4 or a player not found.
std::string PlayerName(const RinkModel& match, bool side, int index);
std::string GoalieName(const RinkModel& match, bool side);
std::string ReplayShooterName(const RinkModel& match, bool side);

}  // namespace rink
