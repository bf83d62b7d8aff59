// The events that restate a match to a LAN client: the clock sync, the line
// on the ice, the statistics lines, the penalty boxes and the bundle a newly
// welcomed seat starts from; their wire record and how a client applies them.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void NetEmitLineChange(RinkModel& match, bool side);

void NetEmitResyncBundle(RinkModel& match);
void NetEmitClockSync(RinkModel& match);
void NetEmitStatLines(RinkModel& match);
void NetEmitGoalieLines(RinkModel& match);

// A client's clock, box clocks and period end between the host's clock
// syncs; called every client tick of play.
void NetClientFollowClock(RinkModel& match, float dt);

}  // namespace rink
