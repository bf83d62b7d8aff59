// The one answer to whether a side, or one skater of it, is under human
// control: the single human of the home side, or the seated slots whose
// player is really there.
#include "rink/model/rinkModel.h"

namespace {

constexpr int kSeats = 12;  // seatConnected, slotActive

// A slot counts when it is taken and, for a remote seat, its peer is there:
// on the host the seat must be held; on a client the slot must be in play.
bool SlotCounts(const RinkModel& m, std::size_t index) {
    const PlayerSlot& s = m.slots[index];
    if (s.active == 1) return true;
    if (s.active != 2) return false;
    if (m.netRole == NetRole::Host) return s.seat >= 0 && s.seat < kSeats && m.seatConnected[s.seat];
    return index < static_cast<std::size_t>(kSeats) && m.slotActive[index];
}

}  // namespace

bool RinkModel::SideHasHuman(bool side) const {
    if (!usesSlots) return side && !homeCpu;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].home == side && SlotCounts(*this, i)) return true;
    return false;
}

bool RinkModel::IsHumanControlled(bool side, int index) const {
    if (!usesSlots) return side && !homeCpu && index == controlledIndex;
    for (std::size_t i = 0; i < slots.size() && i < slotStates.size(); ++i) {
        const PlayerSlot& s = slots[i];
        // A slot locked to the goalie drives no skater.
        if (s.home != side || s.position == 5 || !SlotCounts(*this, i)) continue;
        if (slotStates[i].skater == index) return true;
    }
    return false;
}
