// What the match must know of the screen over it: whether the replay list or
// viewer is up, a panel is up or takes the keys, or the quit question is
// asked. The screen fills it from its own record before every tick; a match
// played headless has none of them.
#pragma once

namespace rink {

struct ScreenHold {
    bool replayShown = false;   // the replay list or viewer: the match only shows frames
    bool panelOpen = false;     // a panel takes the keys
    bool panelShown = false;    // a panel, or an id other than the closed one, holds the match still
    bool questionOpen = false;  // the quit question holds the intermission count
};

}  // namespace rink
