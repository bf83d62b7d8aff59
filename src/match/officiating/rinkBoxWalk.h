// The whistle pause after a penalty call: everybody glides, then the
// penalised skater (and a second one booked with him) walks to his seat in
// the box while both sides line up at the penalty dot, and the puck drops.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void TickBoxWalkGlide(RinkModel& match, float dt);
void TickBoxWalk(RinkModel& match, float dt);

}  // namespace rink
