// The goalie in net of each side: who starts, his values on the net the side
// defends, and changes during play.
#pragma once

#include <string>

#include "match/rinkModel.h"

namespace rink {

const Goalie& Starter(const RinkModel& match, bool side);
void UpdateGoalieAssignment(RinkModel& match);
// Puts the goalie of `slot` in the side's net. `why` names the rule that
// asked for the change; a match run with the debug flag logs it.
void PerformGoalieChange(RinkModel& match, bool side, int slot, const std::string& why);

// Used only by the match's own operations.
void SetStarterGoalie(RinkModel& match, bool side, int slot);

}  // namespace rink
