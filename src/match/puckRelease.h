// Every way a carrier lets the puck go: a person's pass, flip and shot,
// the one-timer on a received pass and the release of computer players.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// The human carrier's pass; the puck y, 0 when picked off at once.
float ReleaseHumanPass(RinkModel& match);
void ReleaseFlipClear(MatchWorld& world);
void ReleasePuck(RinkModel& match, float power);
void ReleaseAiPuck(RinkModel& match, bool side, int index, float speed, glm::vec2 dir);
void FireOneTimer(RinkModel& match);

}  // namespace rink
