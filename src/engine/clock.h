// The time seam. The main loop, the match and every screen that waits read
// time from the active clock, so tests and benchmarks can run the game at a
// fixed step, far faster than real time, with identical results.
#pragma once

#include <cstdint>

namespace norvik {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic microseconds.
    virtual uint64_t NowMicros() = 0;
    // Milliseconds since start-up (SDL's tick counter for the real clock).
    virtual uint32_t TicksMs() = 0;
    // Blocks for whole milliseconds; a manual clock just advances.
    virtual void DelayMs(uint32_t ms) = 0;
};

// The clock in force: the real one unless a test installed another.
Clock& ActiveClock();
// Installs a clock (not owned); nullptr restores the real clock.
void SetActiveClock(Clock* clock);

// A clock that moves only when told to. DelayMs advances it, and every
// sleep is recorded so tests can check the loop's pacing.
class ManualClock : public Clock {
public:
    uint64_t NowMicros() override { return nowMicros; }
    uint32_t TicksMs() override { return static_cast<uint32_t>(nowMicros / 1000); }
    void DelayMs(uint32_t ms) override {
        totalSleptMs += ms;
        lastSleepMs = ms;
        ++sleeps;
        nowMicros += static_cast<uint64_t>(ms) * 1000;
    }
    void Advance(uint64_t micros) { nowMicros += micros; }

    uint64_t nowMicros = 0;
    uint64_t totalSleptMs = 0;
    uint32_t lastSleepMs = 0;
    int sleeps = 0;
};

}  // namespace norvik
