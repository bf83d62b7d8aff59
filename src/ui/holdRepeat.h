// A held direction that steps again while it stays held, as keyboards repeat
// keys: once on the press, then after a pause once every few frames. Counted
// in frames of the 60 Hz loop, so a screen test steps it frame by frame.
#pragma once

namespace ui {

class HoldRepeat {
public:
    // Frames a direction is held before it first steps again, and between
    // later steps (about 0.4 s, then 15 steps a second).
    static constexpr int kFirstDelay = 24;
    static constexpr int kInterval = 4;

    // One frame: true when this frame steps (the press itself, or a repeat
    // while held). A release starts the count again.
    bool Step(bool held, bool pressed) {
        if (pressed) {
            heldFrames_ = 0;
            return true;
        }
        if (!held) {
            heldFrames_ = 0;
            return false;
        }
        ++heldFrames_;
        return heldFrames_ >= kFirstDelay && (heldFrames_ - kFirstDelay) % kInterval == 0;
    }

private:
    int heldFrames_ = 0;
};

}  // namespace ui
