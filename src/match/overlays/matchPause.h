// The pause as the match knows it: who asked for it on a LAN match, how
// long it has lasted, whether the pause or game-over menu is up (the match
// holds still, or is done with), and what the screen over it has up.
#pragma once

#include <cstdint>

#include "match/overlays/screenHold.h"

namespace rink {

struct MatchPause {
    std::int32_t pauseRequester = -1;
    bool paused = false;
    float pausedSeconds = 0.0f;
    bool pauseMenuOpen = false;
    bool gameOverMenuOpen = false;
    // The screen sets it before every tick; headless it stays empty.
    ScreenHold screenHold;
};

// The intro over the opening faceoff, until it is closed.
struct MatchIntro {
    bool introOpen = true;
};

}  // namespace rink
