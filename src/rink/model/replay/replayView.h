// Plain records of the replay list and viewer: the controls they read (the
// pressed edges of one frame) and the live match state a replay frame
// borrows while it is drawn, saved before and put back after.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "rink/model/goalieComponent.h"
#include "rink/model/matchRecords.h"
#include "rink/model/overlays/menuKeys.h"
#include "rink/model/onIceSkater.h"

namespace rink {

// This frame's presses, merged over every device: the menu keys and the
// viewer's own three.
struct ReplayControls : MenuKeys {
    bool y = false;   // save
    bool lb = false;  // previous replay
    bool rb = false;  // next replay
};

// What a replay frame writes into the match while it is drawn.
struct LiveWorldSave {
    OnIceSkater home[5];
    OnIceSkater away[5];
    GoalieComponent goalies[2];
    glm::vec2 puckPos{0.0f};
    glm::vec2 puckVel{0.0f};
    Possession possession = Possession::Loose;
    std::int32_t carrierIndex = -1;
    float cameraY = 0.0f;
    bool gameOver = false;
    bool celebrating = false;
    bool postGame = false;
    bool skatingOff = false;
    PenaltyBox homeBox;
    PenaltyBox awayBox;
    std::int32_t leavingIds[2][5]{};
};

}  // namespace rink
