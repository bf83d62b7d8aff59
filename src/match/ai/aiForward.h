// The forward without the puck while the other side carries it: the first
// forechecker goes at the carrier, a second one takes away the nearest
// outlet when the side forechecks hard or the puck is deep, wingers in their
// own end cover the points, the centre protects the slot, the forward
// nearest a rush backchecks the carrier, and a carrier who stops in the
// middle of the ice gets the nearest forward on him at once. The fouls come
// from the same play: a backchecker beaten to his own half reaches in from
// behind, a forechecker cutting off the outlet runs into the outlet man.
// Chasing the game the forecheck goes deeper with two men; sitting on a
// lead the backcheckers reach in from behind, and take the hooks for it.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// Each true exactly when it stepped the skater (or played the puck) this tick.
bool UpdateForward(RinkModel& match, bool side, int index, float dt, const rink::AiSteer& steer);

}  // namespace rink
