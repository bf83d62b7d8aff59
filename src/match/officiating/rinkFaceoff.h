// Restarting play: the whistle that sets up a faceoff (fight check, goalie
// and line changes, lineups, the organ), the reset of the per-play state on
// the dot, and the draw itself.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// Seconds from the whistle's faceoff to the draw; play and the clock wait.
inline constexpr float kFaceoffCountdown = 0.7f;

void Faceoff(RinkModel& match, Stoppage stoppage, float x, float y, AttackDir dir);
void ResetForFaceoff(RinkModel& match, const FaceoffDot& dot);
void ResolveFaceoffDraw(RinkModel& match);

}  // namespace rink
