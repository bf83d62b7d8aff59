// The match world as snapshot items (the layout is drawn in
// snapshotFrame.h): what a replay frame records and what the LAN host sends,
// taken from the world record alone.
#pragma once

#include "match/matchWorld.h"

namespace norvik {
class NetSnapshot;
}

namespace rink {

// The goalie record of the net a side defends in the current period: the
// goalies are kept by net, and the sides switch ends every period.
const GoalieComponent& GoalieOfSide(const MatchWorld& world, bool side);

// Adds, in this order, the random generator, the five home skaters and the
// home goalie, the five away skaters and the away goalie, then the puck.
// boxed: per skater, home slots 0..4 then away slots 0..4, whether he sits
// in the box. False when an item did not fit; the snapshot is then not to
// be used.
bool AddWorldItems(norvik::NetSnapshot& snapshot, const MatchWorld& world, const bool boxed[10]);

}  // namespace rink
