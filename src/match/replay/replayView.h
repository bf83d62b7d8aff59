// Plain records of the replay list and viewer: the controls they read (the
// pressed edges of one frame) and the live match a replay frame borrows
// while it is drawn, saved before and put back after.
#pragma once

#include "engine/frameButtons.h"
#include "match/humanControl.h"
#include "match/matchWorld.h"

namespace rink {


// What a replay frame writes over while it is drawn: the live world whole,
// and beside it what of the scene lives on the model (the camera, the
// celebration and post-game flags, and who drives which skater).
struct LiveWorldSave {
    MatchWorld world;
    HumanControl control;
    float cameraY = 0.0f;
    bool celebrating = false;
    bool postGame = false;
};

}  // namespace rink
