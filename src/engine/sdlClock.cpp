// The real clock: SDL's performance counter, tick counter and delay.
#include "engine/clock.h"

#include <SDL.h>

namespace norvik {

namespace {

class SdlClock : public Clock {
public:
    uint64_t NowMicros() override {
        // Split into whole seconds and the rest so the product never overflows.
        const uint64_t count = SDL_GetPerformanceCounter();
        const uint64_t freq = SDL_GetPerformanceFrequency();
        if (freq == 0) return 0;
        return (count / freq) * 1000000ULL + ((count % freq) * 1000000ULL) / freq;
    }
    uint32_t TicksMs() override { return SDL_GetTicks(); }
    void DelayMs(uint32_t ms) override { SDL_Delay(ms); }
};

Clock*& Installed() {
    static Clock* installed = nullptr;
    return installed;
}

}  // namespace

Clock& ActiveClock() {
    static SdlClock real;
    Clock* installed = Installed();
    return installed ? *installed : real;
}

void SetActiveClock(Clock* clock) { Installed() = clock; }

}  // namespace norvik
