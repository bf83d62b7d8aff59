// A side's shape on the ice: the zone of the puck as the side attacks, the
// power-play umbrella test, the rim-around clear and the formation spot each
// computer skater holds when no role calls him.
#pragma once

#include "match/rinkModel.h"

namespace rink {

int PuckZoneFor(const RinkModel& match, bool side);
bool UmbrellaSet(const RinkModel& match, bool side, int skipIndex);
void ForceRimAround(RinkModel& match, bool side, int index);

// Where the skater stands in his side's shape when no role calls him.
glm::vec2 FormationSpot(const RinkModel& match, bool side, int index);

}  // namespace rink
