// Seating the humans of a match: the configured slots (checked before any
// index is taken from them), the LAN host's own seat and the joiner seats,
// and the per-slot input states.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void SyncSlotStates(HumanControl& control);
void SeatHumans(RinkModel& match);
void SeatLanPlayers(RinkModel& match);
void SeedSlotSkaters(HumanControl& control);

// A client's receiver (rink::ApplyMatchEvent); does nothing unless this
// machine is a client.
void NetApplyEvent(RinkModel& match, std::uint8_t kind, std::span<const std::int32_t> fields);

}  // namespace rink
