// Support of a team-mate who carries the puck: each skater's spot by the
// zone of the puck and his offensive role. Out of the own end the wingers
// wait wide at the blue line and the centre swings low; through the neutral
// zone the forwards attack wide lanes onside, the centre trails a winger's
// rush through the middle and the defence follow; in the attacking zone one
// forward takes the top of the slot in front of the net, the point men hold
// the blue line (the umbrella on the power play) and step down the wall when
// their lane to the net is clear, the strong-side forward supports low on
// the boards and the weak-side one finds the high slot, inside shooting
// reach. A side sitting on a lead keeps its point men and defence home.
#pragma once

#include "match/rinkModel.h"

namespace rink {

bool UpdateOffenseSupport(RinkModel& match, bool side, int index, float dt, const rink::AiSteer& steer);

}  // namespace rink
