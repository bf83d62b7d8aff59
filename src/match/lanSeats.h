// Who sits where in a LAN match: the seat a joiner is given (the one its
// lobby showed, when that seat is free or only held by the lobby's own
// connection it left behind), and the host's slot rows restated to every
// joiner, so a person's bench and position read the same on both screens
// and a change made in the player settings is announced on both.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// The device a joiner plays on, so that every screen's seat rows name it
// (vital, when it changes and after each welcome). A host without it
// ignores the tag and shows the seat's device as not known.
//   byte 0  kLanSeatDeviceTag (12)
//   byte 1  device: 0 the keyboard, 1..7 a controller
inline constexpr std::uint8_t kLanSeatDeviceTag = 12;
inline constexpr int kLanSeatDeviceBytes = 2;

// Host: the client's claim, kept until it says hello; false for another size or seat.
bool TakeSeatClaim(RinkModel& match, int clientId, const std::uint8_t* bytes, int size);
// Host, on a hello: the slot row the client plays from (its claimed one when
// that can be had, else the row its connection number plans), made a remote
// seat of the client; -1, with an error line, when there is none.
int GiveLanSeat(RinkModel& match, int clientId);

// Host: the device a client says it plays on; false for another tag, size or device.
bool TakeSeatDevice(RinkModel& match, int clientId, const std::uint8_t* bytes, int size);
// Client: the device it plays on, told to the host when it changed since it
// was last told (through send, the vital channel).
void NetSendSeatDevice(RinkModel& match, const std::function<void(const std::uint8_t*, int)>& send);

// The slot rows as every screen shows them: on the host a joiner's row
// carries the device that joiner plays on (-1 while it is not known); a
// client's rows are the host's as it restated them.
std::vector<PlayerSlot> ShownSeatRows(const RinkModel& match);

// Host: every slot row that differs from what the joiners were last told
// (all of them with force), as seat-row events; a person's move to another
// bench or position is announced on this screen and flagged for theirs.
void NetEmitSeatRows(RinkModel& match, bool force);
// The line both screens show when a person's bench or position changes.
std::string SeatChangeText(const MatchSetup& setup, const PlayerSlot& slot);

}  // namespace rink
