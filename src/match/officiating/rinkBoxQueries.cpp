// The slots in the box of both sides as flags, for the free functions over
// the match records that leave them out.
#include "match/officiating/rinkBoxQueries.h"

#include "match/rinkModel.h"

namespace rink {

rink::SideSlotFlags BoxedSlots(const RinkModel& match) {
    rink::SideSlotFlags out{};
    for (int i = 0; i < 5; ++i) {
        out[0][static_cast<std::size_t>(i)] = rink::IsBoxed(match, true, i);
        out[1][static_cast<std::size_t>(i)] = rink::IsBoxed(match, false, i);
    }
    return out;
}

}  // namespace rink
