// Paces the main loop to exactly 60 frames a second in integer microseconds:
// steps of 16666, 16667, 16667 (50,000 every three frames, no drift). A loop
// that has fallen more than two steps behind drops the lost time instead of
// running catch-up frames.
#pragma once

#include <cstdint>

namespace norvik {

class FramePacer {
public:
    // The deadline starts at the time just before the loop.
    explicit FramePacer(uint64_t startMicros) : deadline_(startMicros) {}

    // Called after each frame with the current time; returns how many whole
    // milliseconds to sleep (0 when the frame is late or on time).
    uint32_t AfterFrame(uint64_t nowMicros);

    uint64_t deadline() const { return deadline_; }
    // The step of the frame just paced.
    uint32_t lastStep() const { return lastStep_; }
    bool lastResynced() const { return lastResynced_; }

private:
    uint32_t NextStep();

    uint64_t deadline_;
    uint32_t remainder_ = 0;
    uint32_t lastStep_ = 0;
    bool lastResynced_ = false;
};

}  // namespace norvik
