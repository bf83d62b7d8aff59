// Load phase timing; see phaseTimer.h.
#include "match/phaseTimer.h"

#include <cstdlib>

namespace rink {

namespace {

// Prints how long a scope lasted when QEL_PHASE_TIMING is set to anything; the variable is read
// once, at first use, and the testing setter overwrites that same flag.
bool& TimingFlag() {
    static bool enabled = std::getenv("QEL_PHASE_TIMING") != nullptr;
    return enabled;
}

}  // namespace

bool PhaseTimingEnabled() { return TimingFlag(); }
void SetPhaseTimingForTesting(bool enabled) { TimingFlag() = enabled; }

PhaseTimer::PhaseTimer(std::string phase, std::FILE* out)
    : phase_(std::move(phase)), out_(out), start_(std::chrono::steady_clock::now()) {}

PhaseTimer::~PhaseTimer() {
    // Checked at the end of the scope, so switching the flag midway decides whether this phase
    // prints.
    if (!PhaseTimingEnabled() || out_ == nullptr) return;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_);
    std::fprintf(out_, "PHASE %s x=%lldus\n", phase_.c_str(), static_cast<long long>(us.count()));
    std::fflush(out_);
}

}  // namespace rink
