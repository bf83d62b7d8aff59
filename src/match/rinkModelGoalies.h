// The goalie in net of each side: who starts, his values on the net the side
// defends, and changes during play.
#pragma once

#include "match/rinkModel.h"

namespace rink {

const Goalie& Starter(const RinkModel& match, bool side);
void UpdateGoalieAssignment(RinkModel& match);
void PerformGoalieChange(RinkModel& match, bool side, int slot);

// Used only by the match's own operations.
void SetStarterGoalie(RinkModel& match, bool side, int slot);

}  // namespace rink
