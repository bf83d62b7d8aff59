/*
 * Deadlines advance from the previous deadline, not from the current time, so sleep rounding never
 * accumulates.
 */
#include "engine/framePacer.h"

namespace norvik {

uint32_t FramePacer::NextStep() {
    // Carries the missing 40/60 microsecond: the remainder runs 40, 20, 0, giving 16666, 16667,
    // 16667.
    remainder_ += 40;
    if (remainder_ >= 60) {
        remainder_ -= 60;
        return 16667;
    }
    return 16666;
}

uint32_t FramePacer::AfterFrame(uint64_t nowMicros) {
    const uint32_t step = NextStep();
    lastStep_ = step;
    if (nowMicros > deadline_ + 2ULL * step) {
        deadline_ = nowMicros;
        lastResynced_ = true;
        return 0;
    }
    lastResynced_ = false;
    deadline_ += step;
    if (deadline_ <= nowMicros) return 0;
    const uint64_t wait = deadline_ - nowMicros;
    // Rounds up, so 1 microsecond left sleeps 1 ms.
    return static_cast<uint32_t>((wait + 999) / 1000);
}

}  // namespace norvik
