// A person's defensive buttons on the skater he drives: the body check,
// the poke check (or a switch of skater when the other side has no puck)
// and the hook, with the stick fouls they can draw.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void ProcessHumanActions(RinkModel& match, rink::SlotState& st, bool side, int index, OnIceSkater& s, float dt,
                         bool noSwitch);

}  // namespace rink
