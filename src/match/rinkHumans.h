// The one answer to whether a side, or one skater of it, is under human
// control: the single human of the home side, or the seated slots whose
// player is really there.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// The slot row's person is there: a local row, or a remote seat whose peer
// is (on the host its connection is held, on a client the host says so).
// The pause menu's player rows and the skaters' tags count these alike.
bool SlotPresent(const RinkModel& match, std::size_t row);
bool SideHasHuman(const RinkModel& match, bool side);
bool IsHumanControlled(const RinkModel& match, bool side, int index);
// The skater is driven by a person at this machine: in a LAN match a
// joiner's own seat on a client, the local seats on the host.
bool DrivenHere(const RinkModel& match, bool side, int index);
// A person drives the skater and has held no key for a while: his
// team-mates play as if he were not there to take the puck.
bool AwayFromKeys(const RinkModel& match, bool side, int index);
// The person has held no key for so long that he has stepped away: the
// computer plays his skater until he touches a key again.
bool LeftToComputer(const RinkModel& match, bool side, int index);

}  // namespace rink
