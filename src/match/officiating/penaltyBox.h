// The penalty boxes: the clocks of the penalties being served, releases,
// the seats, the box queries the line and drawing code ask, and the LAN
// client's booking of the host's calls and releases.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void TickPenalties(RinkModel& match, float gameSeconds);
void SeatBoxedSkaters(RinkModel& match, bool side);
void ReleaseFromBox(RinkModel& match, bool side, int skater);
bool SeatedInBox(const RinkModel& match, bool side, int skater);
const Player* FindRosterPlayerById(const MatchSetup& setup, bool side, int playerId);

}  // namespace rink
