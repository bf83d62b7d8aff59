// A loose puck taken by the nearest skater: the assisted catch of a pass,
// the debug lines of the pickup, the outcome of a watched release (a
// turnover, a fumbled reception or a completed pass) and the one-timer.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void TakeLoosePuck(RinkModel& match);

}  // namespace rink
