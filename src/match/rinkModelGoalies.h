// The goalie in net of each side: who starts, his values on the net the side
// defends, and changes during play.
#pragma once

#include <string>

#include "match/rinkModel.h"

namespace rink {

const Goalie& Starter(const RinkModel& match, bool side);
void UpdateGoalieAssignment(RinkModel& match);
// The goalie of `slot` (0 or 1) is dressed and not hurt: he may take the net.
bool GoalieCanComeIn(const RinkModel& match, bool side, int slot);
// Puts the goalie of `slot` in the side's net. `why` names the rule that
// asked for the change; a match run with the debug flag logs it. A goalie
// who cannot come in is refused with a log line, except on a LAN joiner,
// which follows the host.
void PerformGoalieChange(RinkModel& match, bool side, int slot, const std::string& why);

// Used only by the match's own operations.
void SetStarterGoalie(RinkModel& match, bool side, int slot);

}  // namespace rink
