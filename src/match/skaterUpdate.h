// The skater tick: which skaters people drive (slot claims or the single
// person), their skating step and actions, and the computer driver for
// everyone else; with the small skater queries the play code shares.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// The same among the skaters no person drives this tick: how the
// computer's skaters share out their roles beside a person's.
int NearestComputerSkaterTo(const RinkModel& match, bool side, glm::vec2 p);

void UpdateSkaters(RinkModel& match, float dt);

// Nearest skater of the side to p that is in play; -1 when none is.
int NearestSkaterTo(const RinkModel& match, bool side, glm::vec2 p);
int NearestUnclaimedSkaterTo(const RinkModel& match, bool side, glm::vec2 p, const bool claimed[5]);
// Units by which another skater must be nearer the puck before an automatic
// seat leaves the one it plays on.
inline constexpr float kAutoSwitchMargin = 16.0f;
// The skater an automatic seat plays on while its side does not carry: the
// nearest unclaimed one to the puck, except that the one it plays on now
// (current, -1 none) stays until another is nearer by kAutoSwitchMargin, so
// two skaters at the same distance from a loose puck do not trade the
// person's control, and his tag, back and forth every frame.
int AutoSwitchSkater(const RinkModel& match, bool side, int current, const bool claimed[5]);

// 2 for the net-front skater, 3 a defenceman at the point, 0 or 1 otherwise.
int AssignOffenseRole(const RinkModel& match, bool side, int slot);

}  // namespace rink
