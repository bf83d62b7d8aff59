// The one answer to whether a side, or one skater of it, is under human
// control: the single human of the home side, or the seated slots whose
// player is really there.
#include "match/rinkHumans.h"

#include "match/rinkModel.h"

namespace {

constexpr int kSeats = 12;  // seatConnected, slotActive

// A person who has let go of every key for this long is not asking for the
// puck: a short pause between moves is not that.
constexpr float kAwaySeconds = 1.5f;
// A person who has held no key for this long has stepped away from the
// game: waiting for a pass in the slot takes less.
constexpr float kLeftSeconds = 5.0f;

}  // namespace

namespace rink {

bool SlotPresent(const RinkModel& m, std::size_t index) {
    if (index >= m.control.slots.size()) return false;
    const PlayerSlot& s = m.control.slots[index];
    if (s.active == 1) return true;
    if (s.active != 2) return false;
    if (m.lan.netRole == NetRole::Host) return s.seat >= 0 && s.seat < kSeats && m.lan.seatConnected[s.seat];
    return index < static_cast<std::size_t>(kSeats) && m.lan.slotActive[index];
}

bool SideHasHuman(const RinkModel& match, bool side) {
    if (!match.control.usesSlots) return side && !match.control.homeCpu;
    for (std::size_t i = 0; i < match.control.slots.size(); ++i)
        if (match.control.slots[i].home == side && SlotPresent(match, i)) return true;
    return false;
}

bool IsHumanControlled(const RinkModel& match, bool side, int index) {
    if (!match.control.usesSlots) return side && !match.control.homeCpu && index == match.control.controlledIndex;
    for (std::size_t i = 0; i < match.control.slots.size() && i < match.control.slotStates.size(); ++i) {
        const PlayerSlot& s = match.control.slots[i];
        // A slot locked to the goalie drives no skater.
        if (s.home != side || s.position == 5 || !SlotPresent(match, i)) continue;
        if (match.control.slotStates[i].skater == index) return true;
    }
    return false;
}

bool DrivenHere(const RinkModel& match, bool side, int index) {
    if (match.lan.netRole == NetRole::Offline || !match.control.usesSlots) return IsHumanControlled(match, side, index);
    for (std::size_t i = 0; i < match.control.slots.size() && i < match.control.slotStates.size(); ++i) {
        const PlayerSlot& s = match.control.slots[i];
        const bool here = match.lan.netRole == NetRole::Client ? static_cast<std::int32_t>(i) == match.lan.localPeerId
                                                                : s.active == 1;
        if (!here || s.home != side || s.position == 5 || !SlotPresent(match, i)) continue;
        if (match.control.slotStates[i].skater == index) return true;
    }
    return false;
}

namespace {

bool IdleFor(const RinkModel& match, bool side, int index, float seconds) {
    if (!match.control.usesSlots)
        return side && !match.control.homeCpu && index == match.control.controlledIndex &&
               match.control.singleHuman.keysIdle >= seconds;
    for (std::size_t i = 0; i < match.control.slots.size() && i < match.control.slotStates.size(); ++i) {
        const PlayerSlot& s = match.control.slots[i];
        if (s.home != side || s.position == 5 || !SlotPresent(match, i)) continue;
        if (match.control.slotStates[i].skater == index && match.control.slotStates[i].keysIdle >= seconds)
            return true;
    }
    return false;
}

}  // namespace

bool AwayFromKeys(const RinkModel& match, bool side, int index) { return IdleFor(match, side, index, kAwaySeconds); }

bool LeftToComputer(const RinkModel& match, bool side, int index) { return IdleFor(match, side, index, kLeftSeconds); }

}  // namespace rink
