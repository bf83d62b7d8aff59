// Whether the shell draws this frame. A screen that says its picture changes
// only with what the person does is drawn again only after an input or window
// event, while a key or button is held (a held direction may keep stepping),
// when another screen has come on top, once more after it stopped moving,
// or at the latest every kStillRedrawMicros (a window uncovered without an
// event); every other screen is drawn every frame. The loop keeps its pace
// either way: input and updates still run 60 times a second.
#pragma once

#include <cstdint>

namespace norvik {

class RedrawGate {
public:
    static constexpr uint64_t kStillRedrawMicros = 250000;

    struct Frame {
        bool still = false;      // the top screen's word for this frame
        bool inputHeld = false;  // a key, button or direction is held
        const void* top = nullptr;  // which screen it is
        uint64_t events = 0;     // a count that grows with every event the program receives
        uint64_t nowMicros = 0;
    };

    bool Due(const Frame& frame);

private:
    bool drawnOnce_ = false;
    bool movedLast_ = false;
    const void* lastTop_ = nullptr;
    uint64_t lastEvents_ = 0;
    uint64_t lastDrawn_ = 0;
};

}  // namespace norvik
