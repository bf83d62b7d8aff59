// A LAN client's view of the host's world: the latest snapshot applied into
// one of two buffers, every frame drawn between the two, and its own skater
// moved from the local keys and pulled gently toward the host's place.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void NetClientApplyLatest(RinkModel& match);
void NetClientRenderState(RinkModel& match, float dt);

}  // namespace rink
