// The goalie in net of each side: who starts, his values on the net the side
// defends, and changes during play.
#pragma once

#include <cstdint>
#include <string>

#include "match/rinkModel.h"

namespace rink {

const Goalie& Starter(const RinkModel& match, bool side);
void UpdateGoalieAssignment(RinkModel& match);
// The goalie of `slot` (0 or 1) is dressed and not hurt: he may take the net.
bool GoalieCanComeIn(const RinkModel& match, bool side, int slot);
// Why a goalie leaves his net, as the banner of the change says it and the
// host tells its joiners (LAN event 19). Append only.
enum class GoalieChangeReason : std::int32_t { Unknown = 0, Hurt = 1, GoalsAgainst = 2, Choice = 3 };

// The line under the change banner; empty for an unknown reason. `goals`:
// the goals against him that made the change.
std::string GoalieChangeReasonText(GoalieChangeReason reason, int goals);

// Puts the goalie of `slot` in the side's net, with the banner and its
// reason. `why` names the rule that asked for the change; a match run with
// the debug flag logs it. A goalie who cannot come in is refused with a log
// line, except on a LAN joiner, which follows the host.
void PerformGoalieChange(RinkModel& match, bool side, int slot, GoalieChangeReason reason, const std::string& why,
                         int goals = 0);

// Used only by the match's own operations.
void SetStarterGoalie(RinkModel& match, bool side, int slot);

}  // namespace rink
