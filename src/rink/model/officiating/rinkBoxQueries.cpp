// The slots in the box of both sides as flags, for the free functions over
// the match records that leave them out.
#include "rink/model/rinkModel.h"

rink::SideSlotFlags RinkModel::BoxedSlots() const {
    rink::SideSlotFlags out{};
    for (int i = 0; i < 5; ++i) {
        out[0][static_cast<std::size_t>(i)] = IsBoxed(true, i);
        out[1][static_cast<std::size_t>(i)] = IsBoxed(false, i);
    }
    return out;
}
