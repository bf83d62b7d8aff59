// Whether the shell draws this frame. A screen that says its picture changes
// only with what the person does is drawn again only after an input or window
// event, when another screen has come on top, or at the latest every
// kStillRedrawMicros (a message that times out, a window uncovered without an
// event); every other screen is drawn every frame. The loop keeps its pace
// either way: input and updates still run 60 times a second.
#pragma once

#include <cstdint>

namespace norvik {

class RedrawGate {
public:
    static constexpr uint64_t kStillRedrawMicros = 250000;

    // still: the top screen's word for this frame; top: which screen it is;
    // events: a count that grows with every event the program receives.
    bool Due(bool still, const void* top, uint64_t events, uint64_t nowMicros);

private:
    bool drawnOnce_ = false;
    const void* lastTop_ = nullptr;
    uint64_t lastEvents_ = 0;
    uint64_t lastDrawn_ = 0;
};

}  // namespace norvik
