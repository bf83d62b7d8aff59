// The pressed edges a match menu or panel reads in one frame, merged over
// every device; the screen fills it, the model's menu steps take it.
#pragma once

namespace rink {

struct MenuKeys {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool confirm = false;
    bool back = false;
    bool menu = false;
};

}  // namespace rink
