// What the line and penalty chips of the heads-up layer say about one side,
// read from the match: the units on the ice, the minors each side serves and
// who sits in the box with how long to go. The drawer and the LAN tests read
// the same facts, so a joiner's chips can be held against the host's.
#pragma once

#include <vector>

#include "match/overlays/hudPanels.h"

class RinkModel;

namespace rink {

hud::LineChipInput LineChipOf(const RinkModel& match, bool side);
// The side's box in seat order: each penalised player's name and time left.
std::vector<hud::BoxedPlayer> BoxedPlayersOf(const RinkModel& match, bool side);

}  // namespace rink
