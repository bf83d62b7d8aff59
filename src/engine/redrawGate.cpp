#include "engine/redrawGate.h"

namespace norvik {

bool RedrawGate::Due(const Frame& f) {
    const bool moving = !f.still || f.inputHeld;
    // The first still frame after moving ones shows where the picture stopped.
    const bool settling = movedLast_;
    movedLast_ = moving;
    const bool due = moving || settling || !drawnOnce_ || f.top != lastTop_ || f.events != lastEvents_ ||
                     f.nowMicros < lastDrawn_ || f.nowMicros - lastDrawn_ >= kStillRedrawMicros;
    if (!due) return false;
    drawnOnce_ = true;
    lastTop_ = f.top;
    lastEvents_ = f.events;
    lastDrawn_ = f.nowMicros;
    return true;
}

}  // namespace norvik
