// Who sits where in a LAN match: the seat a joiner is given (the one its
// lobby showed, when that seat is free or only held by the lobby's own
// connection it left behind), and the host's slot rows restated to every
// joiner, so a person's bench and position read the same on both screens
// and a change made in the player settings is announced on both.
#pragma once

#include <cstdint>
#include <string>

#include "match/exhibitionConfig.h"

class RinkModel;

namespace rink {

struct MatchSetup;

// The seat claim a joiner sends before its hello (vital): the seat byte its
// lobby was given. A host without it ignores the tag.
//   byte 0  kLanSeatClaimTag (9)
//   byte 1  seat byte 1..11
inline constexpr std::uint8_t kLanSeatClaimTag = 9;
inline constexpr int kLanSeatClaimBytes = 2;

// Host: the client's claim, kept until it says hello; false for another size or seat.
bool TakeSeatClaim(RinkModel& match, int clientId, const std::uint8_t* bytes, int size);
// Host, on a hello: the slot row the client plays from (its claimed one when
// that can be had, else the row its connection number plans), made a remote
// seat of the client; -1, with an error line, when there is none.
int GiveLanSeat(RinkModel& match, int clientId);

// Host: every slot row that differs from what the joiners were last told
// (all of them with force), as seat-row events; a person's move to another
// bench or position is announced on this screen and flagged for theirs.
void NetEmitSeatRows(RinkModel& match, bool force);
// The line both screens show when a person's bench or position changes.
std::string SeatChangeText(const MatchSetup& setup, const PlayerSlot& slot);

}  // namespace rink
