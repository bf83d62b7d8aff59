// The defenceman without the puck while the other side carries it. In his
// own end the one on the puck's side steps into the carrier on the boards
// and the other holds the front of the net; outside it the nearer one keeps
// his gap to a rushing carrier and steps up at his blue line when he is
// close and goal-side. TRAP sits back (low step-up, collapse on the net),
// FORECHECK steps up early. Beaten wide, he hooks or holds from behind.
// Chasing the game he steps up sooner; sitting on a lead he gives room.
#pragma once

#include "match/rinkModel.h"

namespace rink {

bool UpdateDefenseman(RinkModel& match, bool side, int index, float dt, const rink::AiSteer& steer);

}  // namespace rink
