// The tick's modes outside play: the goal celebration (thrown hats, the pose
// clock, teammates ringing the scorer), the post-game scene and the skate-off
// at the end of a period, with the skate to the benches they share.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// Where a skater of that slot stands at his bench (and its door).
glm::vec2 BenchSpot(const RinkGeometry& geometry, bool side, int slot);

void TickCelebration(RinkModel& match, float dt);
void TickPostGame(RinkModel& match, float dt);
void TickSkateOff(RinkModel& match, float dt);
void SkateToBench(RinkModel& match, float dt);
void SkateTeamToBench(RinkModel& match, bool side, float dt);

}  // namespace rink
