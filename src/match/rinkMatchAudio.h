// Keeping music and crowd in step with the match: which music track fits
// the moment, the cheer after a home goal, and the ambience loop whose level
// follows the puck, the strength on the ice, excitement and the score.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void ReconcileMusic(RinkModel& match);
void ReconcileAmbience(RinkModel& match, float dt);

}  // namespace rink
