// The puck's tick in the match: its motion (puckMotion.h), then what the
// rules make of it: the blocked shot's tallies and injury roll, the save or
// goal, icing and the pickup by the nearest skater.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void UpdatePuck(RinkModel& match, float dt);

}  // namespace rink
