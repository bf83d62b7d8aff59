// The clock in force: the real monotonic clock, a clock a test installed, or
// the fixed clock the environment asks for.
#include "engine/clock.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace norvik {

namespace {

class SteadyClock : public Clock {
public:
    uint64_t NowMicros() override {
        return static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(Steady::now().time_since_epoch()).count());
    }
    uint32_t TicksMs() override {
        // Wraps after 49 days, as a 32-bit tick counter does; callers subtract.
        return static_cast<uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - start_).count());
    }
    void DelayMs(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

private:
    using Steady = std::chrono::steady_clock;
    const Steady::time_point start_ = Steady::now();
};

Clock*& Installed() {
    static Clock* installed = nullptr;
    return installed;
}

}  // namespace

uint64_t Clock::UnixSeconds() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    return seconds > 0 ? static_cast<uint64_t>(seconds) : 0;
}

Clock& ActiveClock() {
    static SteadyClock real;
    Clock* installed = Installed();
    return installed ? *installed : real;
}

void SetActiveClock(Clock* clock) { Installed() = clock; }

bool InstallFixedClockFromEnvironment() {
    const char* value = std::getenv(kFixedClockVariable);
    if (value == nullptr || value[0] == '\0' || std::strcmp(value, "0") == 0) return false;
    // Lives for the whole process: the loop and the screens keep reading it.
    static ManualClock fixed;
    SetActiveClock(&fixed);
    return true;
}

}  // namespace norvik
