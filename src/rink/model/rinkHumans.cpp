// The one answer to whether a side, or one skater of it, is under human
// control: the single human of the home side, or the seated slots whose
// player is really there.
#include "rink/model/rinkModel.h"

namespace {

constexpr int kSeats = 12;  // seatConnected, slotActive

// A slot counts when it is taken and, for a remote seat, its peer is there:
// on the host the seat must be held; on a client the slot must be in play.
bool SlotCounts(const RinkModel& m, std::size_t index) {
    const PlayerSlot& s = m.control.slots[index];
    if (s.active == 1) return true;
    if (s.active != 2) return false;
    if (m.lan.netRole == NetRole::Host) return s.seat >= 0 && s.seat < kSeats && m.lan.seatConnected[s.seat];
    return index < static_cast<std::size_t>(kSeats) && m.lan.slotActive[index];
}

}  // namespace

bool RinkModel::SideHasHuman(bool side) const {
    if (!control.usesSlots) return side && !control.homeCpu;
    for (std::size_t i = 0; i < control.slots.size(); ++i)
        if (control.slots[i].home == side && SlotCounts(*this, i)) return true;
    return false;
}

bool RinkModel::IsHumanControlled(bool side, int index) const {
    if (!control.usesSlots) return side && !control.homeCpu && index == control.controlledIndex;
    for (std::size_t i = 0; i < control.slots.size() && i < control.slotStates.size(); ++i) {
        const PlayerSlot& s = control.slots[i];
        // A slot locked to the goalie drives no skater.
        if (s.home != side || s.position == 5 || !SlotCounts(*this, i)) continue;
        if (control.slotStates[i].skater == index) return true;
    }
    return false;
}
