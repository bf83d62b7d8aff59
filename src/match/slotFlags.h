// One flag per on-ice slot, for the free functions over the match records
// that need to know which slots to leave out (those in the box, say) without
// reading the rules that decide it.
#pragma once

#include <array>

namespace rink {

// Slots 0..4 of one side.
using SlotFlags = std::array<bool, 5>;
// [0] home, [1] away.
using SideSlotFlags = std::array<SlotFlags, 2>;

}  // namespace rink
