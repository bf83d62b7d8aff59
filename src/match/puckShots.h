// Shots that reach a goal line: the save or the goal, the freeze that
// covers the puck, the shot and goalie tallies, and the injury a blocked
// shot can cause.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// Parts of the puck tick: the save or goal at a crossed goal line, the
// shot and goalie tallies, a blocked shot's injury roll (each true when
// play stopped) and the pickup of a loose puck.
bool ResolveGoalLine(RinkModel& match, int net);
bool BlockInjury(RinkModel& match, bool side, int index, float speed);

}  // namespace rink
