// What the ceremony screen knows without a window: the script, how long each
// step is shown, which steps the time budget lets through, the fade-in and
// step clocks, and when the ceremony is over. Time comes in as milliseconds
// the screen measured; nothing here reads a clock.
#pragma once

#include <cstdint>

#include "history/ceremonyScript.h"

namespace ceremony {

// A step is shown for its seconds, but never less than this.
inline constexpr int64_t kShortestStepMs = 600;

// max(seconds x 1000, 600) milliseconds.
int64_t StepDurationMs(const ui::CeremonyStep& step);
// Every step when the budget is 0 or less; otherwise the longest leading run
// whose durations fit the budget, and at least the first step. 0 only for a
// script without steps.
int32_t PlayedStepCount(const ui::CeremonyScript& script);

}  // namespace ceremony

class CeremonyModel {
public:
    explicit CeremonyModel(ui::CeremonyScript script);

    // Moves the ceremony on by dt milliseconds: first the fade-in, then the
    // steps; the last played step stops at its duration and finishes the
    // ceremony. A dt of 0 or less changes nothing.
    void Advance(int64_t dtMs);

    // The ceremony is over: the screen closes on its next input pass.
    bool Over() const;
    bool finished() const { return finished_; }

    // The step on screen: the step index, never past the last played step;
    // -1 without steps.
    int32_t shownStep() const;
    const ui::CeremonyStep* shown() const;

    // 0 to 255: the stage's opacity over the screen.
    int32_t FadeAlpha() const;

    const ui::CeremonyScript& script() const { return script_; }
    int32_t playedSteps() const { return played_; }
    int64_t fadeElapsed() const { return fadeElapsed_; }
    int64_t stepElapsed() const { return stepElapsed_; }
    int32_t stepIndex() const { return stepIndex_; }

private:
    ui::CeremonyScript script_;
    int32_t played_ = 0;
    int64_t fadeElapsed_ = 0;
    int64_t stepElapsed_ = 0;
    int32_t stepIndex_ = 0;
    bool finished_ = false;
};
