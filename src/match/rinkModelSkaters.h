// Putting roster players on the ice: stamping one player into a slot, with
// his form, clutch boost and abilities, and clearing the line changes.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void StampSkater(RinkModel& match, bool side, int slot, const Player& player);
void ClearLineChanges(MatchWorld& world);

}  // namespace rink
