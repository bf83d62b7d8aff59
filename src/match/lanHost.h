// The LAN match's start and stop, and the host's half: its tick (leavers,
// the events, the resynchronisation of new seats, snapshots and clock syncs),
// the welcome of a client, its inputs and its pause requests.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void NetStart(RinkModel& match, RinkModel::NetRole role, std::uint16_t port, const std::string& host);

// What the host's screen says when a joiner's connection ends for that reason.
std::string SeatLeftText(const std::string& reason);
// What a joiner's final screen says once the host's connection ended for
// that reason after the final whistle.
std::string HostGoneText(const std::string& reason);

// Client only: asks the host to pause (true) or resume.
void NetSendPauseRequest(RinkModel& match, bool pause);
void NetTick(RinkModel& match, float dt);
void NetStop(LanMatch& lan);

}  // namespace rink
