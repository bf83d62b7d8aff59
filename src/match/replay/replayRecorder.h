// Instant replays while a match runs: a frame every 33 ms of match time into
// a ten-second ring, events opening and joining replays, and closing them.
// Only an offline match records; LAN matches keep nothing.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void RecordReplayFrame(RinkModel& match, float dt);
void MarkReplayEvent(RinkModel& match, rink::ReplayEvent kind, const std::string& first, const std::string& second);

}  // namespace rink
