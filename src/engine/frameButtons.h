// One frame's button presses as every screen model reads them, filled from
// the input reader in one place (FrameButtonsOf in engine/inputReader.h).
// Every flag is an edge: true only on the frame the button went down. The
// directions, confirm (A), back (B) and menu (Escape or Start) come from the
// keyboard and every pad; utility is the remappable UTILITY action; x, y, lb
// and rb are the pads' raw buttons. A screen that needs more than presses
// (typed text, a held direction) takes that beside this record.
#pragma once

#include <string>

struct FrameButtons {
    bool quit = false;  // the window was asked to close
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    bool confirm = false;  // A
    bool back = false;     // B
    bool menu = false;     // Escape or Start
    bool utility = false;  // the UTILITY action (Y unless remapped)
    bool x = false;
    bool y = false;
    bool lb = false;
    bool rb = false;
};

// The directions held down this frame, for a screen that scrolls or steps
// while a direction is held rather than once a press.
struct HeldDirections {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

// The text typed since the last frame, for a screen that edits text: the
// characters (UTF-8), and whether Backspace or Return was pressed.
struct TypedText {
    std::string typed;
    bool backspace = false;
    bool submit = false;
};
