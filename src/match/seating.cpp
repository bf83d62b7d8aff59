// Seating a human player by the shared rule.
#include "match/seating.h"

#include "match/slotTable.h"

namespace rink {

bool SeatPlayer(std::vector<PlayerSlot>& seats, const PlayerSlot& entry) {
    if (DeviceInUse(seats, entry.device)) return false;
    if (PositionHeld(seats, entry.home, entry.position, seats.size())) return false;
    if (ActiveRowsOn(seats, entry.home) >= kMaxSlotsPerSide) return false;
    return PlaceRow(seats, entry) >= 0;
}

}  // namespace rink
