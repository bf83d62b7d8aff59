// The host's form of both rosters, as its joiners show it: every machine
// draws the form of players without a season from its own clock, so a
// joiner takes the host's instead of reckoning its own. One message a side,
// sent after the roster keys (the joiner maps the host's ids by them):
//   byte 0      kLanFormTag (11), host -> client, vital
//   byte 1      side: 1 home, 0 away
//   int32 ×2    hot player id, cold player id (-1 none)
//   int16 ×7    the hot player's form, then ×7 the cold player's
//   byte        n players with a streak, at most kLanFormPlayersMax
//   n times     int32 id, int16 ×7 form
//   byte        g hot-group ids, at most kLanFormGroupMax
//   g times     int32 id                      (all little-endian)
// A form is grade, kind, games, points, plus/minus, goals, assists, each
// clamped to 16 bits. A joiner without the tag ignores it.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/season/formRecords.h"

class RinkModel;

namespace rink {

inline constexpr std::uint8_t kLanFormTag = 11;
inline constexpr std::size_t kLanFormPlayersMax = 48;
inline constexpr std::size_t kLanFormGroupMax = 8;

// Players and group members past the limits are left out.
std::vector<std::uint8_t> EncodeLanForm(bool home, const RosterStreaks& streaks);
// False, with the outputs untouched, for another tag or a message cut or too long.
bool DecodeLanForm(const std::uint8_t* bytes, int size, bool& home, RosterStreaks& out);

// Client: the host's form of one side, its ids made this machine's (a player
// it has no match for is left out, as is a hot or cold player).
void TakeHostForm(RinkModel& match, bool home, const RosterStreaks& hostForm);

}  // namespace rink
