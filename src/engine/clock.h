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
    // Milliseconds since the clock was first used, wrapping at 2^32.
    virtual uint32_t TicksMs() = 0;
    // Blocks for whole milliseconds; a manual clock just advances.
    virtual void DelayMs(uint32_t ms) = 0;
    // Calendar time, Unix seconds: what dates and names saved replays. The
    // real clock reads the system's calendar.
    virtual uint64_t UnixSeconds();
};

// The clock in force: the real one unless a test installed another.
Clock& ActiveClock();
// Installs a clock (not owned); nullptr restores the real clock.
void SetActiveClock(Clock* clock);

// Set to anything but "" or "0", the game runs on a manual clock from 0 that
// moves only by the game's own waits: the splash and every paced frame take
// no real time, so tests of the real binary need not sleep through them.
inline constexpr const char* kFixedClockVariable = "VELMORA_FIXED_CLOCK";
// Installs that clock when the variable asks for it; true when it did.
bool InstallFixedClockFromEnvironment();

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
    // The calendar moves with the manual clock from its start.
    uint64_t UnixSeconds() override { return unixStartSeconds + nowMicros / 1000000; }

    uint64_t nowMicros = 0;
    uint64_t totalSleptMs = 0;
    uint32_t lastSleepMs = 0;
    int sleeps = 0;
    uint64_t unixStartSeconds = 0;
};

}  // namespace norvik
