// Timing the slow phases of loading a match: with QEL_PHASE_TIMING set, each
// phase prints "PHASE <name> x=<microseconds>us" to standard error when it ends.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace rink {

// Whether QEL_PHASE_TIMING is set; read once per process and remembered.
bool PhaseTimingEnabled();
// Test seam: forces the remembered answer.
void SetPhaseTimingForTesting(bool enabled);

class PhaseTimer {
public:
    explicit PhaseTimer(std::string phase, std::FILE* out = stderr);
    ~PhaseTimer();
    PhaseTimer(const PhaseTimer&) = delete;
    PhaseTimer& operator=(const PhaseTimer&) = delete;

private:
    std::string phase_;
    std::FILE* out_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace rink
