// The slots in the box of both sides as flags, for the free functions over
// the match records that leave them out.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// IsBoxed for every slot of both sides ([0] home), for the free
// functions that leave those slots out.
rink::SideSlotFlags BoxedSlots(const RinkModel& match);

}  // namespace rink
