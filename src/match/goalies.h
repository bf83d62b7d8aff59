// Goalie motion along the goal mouths: across with the puck, out toward
// it, or by a person's stick; and the idle and save animations.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void UpdateGoalies(RinkModel& match, float dt);

}  // namespace rink
