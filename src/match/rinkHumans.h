// The one answer to whether a side, or one skater of it, is under human
// control: the single human of the home side, or the seated slots whose
// player is really there.
#pragma once

#include "match/rinkModel.h"

namespace rink {

bool SideHasHuman(const RinkModel& match, bool side);
bool IsHumanControlled(const RinkModel& match, bool side, int index);

}  // namespace rink
