// Read-only questions about the positions on the ice that the computer
// roles ask: the most dangerous opponent near a side's net, whether a forward
// is the one nearest the puck, which opposing defenceman a winger covers, and
// each killer's spot in the penalty-kill diamond.
#pragma once

#include "match/rinkModel.h"

namespace rink {

glm::vec2 MostDangerousThreat(const RinkModel& match, bool side, bool& found);
bool IsPuckSideForward(const RinkModel& match, bool side, int index);
glm::vec2 OpposingDPoint(const RinkModel& match, bool side, int wing, bool& found);
glm::vec2 PenaltyKillDiamondTarget(const RinkModel& match, bool side, int index);

}  // namespace rink
