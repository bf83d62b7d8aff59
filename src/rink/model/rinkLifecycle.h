// Entering and leaving the match, closing the pregame board, and the names
// the rest of the match labels players with.
#pragma once

#include "rink/model/rinkModel.h"

namespace rink {

// The skater's line in the game statistics, appended under his name.
PlayerStatLine& SkaterLine(RinkModel& match, bool side, int index);

}  // namespace rink
