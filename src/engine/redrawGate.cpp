#include "engine/redrawGate.h"

namespace norvik {

bool RedrawGate::Due(bool still, const void* top, uint64_t events, uint64_t nowMicros) {
    const bool due = !still || !drawnOnce_ || top != lastTop_ || events != lastEvents_ ||
                     nowMicros < lastDrawn_ || nowMicros - lastDrawn_ >= kStillRedrawMicros;
    if (!due) return false;
    drawnOnce_ = true;
    lastTop_ = top;
    lastEvents_ = events;
    lastDrawn_ = nowMicros;
    return true;
}

}  // namespace norvik
