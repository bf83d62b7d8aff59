// The ceremony's clocks: durations, the time budget, fade-in and steps.
#include "screens/hub/ceremonyModel.h"

#include <algorithm>
#include <utility>

namespace ceremony {

// Turns elapsed milliseconds into a position within a ceremony script. The number of steps that
// will play is fixed at construction from durations and budget; Advance then spends time on the
// fade first and on the steps after it. The remaining methods read that position without changing
// it.
int64_t StepDurationMs(const ui::CeremonyStep& step) {
    return std::max<int64_t>(static_cast<int64_t>(step.seconds) * 1000, kShortestStepMs);
}

int32_t PlayedStepCount(const ui::CeremonyScript& script) {
    const auto total = static_cast<int32_t>(std::min<size_t>(script.steps.size(), INT32_MAX));
    if (total == 0 || script.budgetSeconds <= 0) return total;
    const int64_t budget = static_cast<int64_t>(script.budgetSeconds) * 1000;
    int64_t used = 0;
    int32_t count = 0;
    for (const ui::CeremonyStep& step : script.steps) {
        used += StepDurationMs(step);
        // Three steps of 5 seconds under a budget of 12 reach 15000 on the third, so two are
        // played.
        if (used > budget) break;
        ++count;
    }
    return std::max(count, 1);
}

}  // namespace ceremony

// played_ is computed from script_, not from the moved-from parameter, so script_ must stay
// declared before it.
CeremonyModel::CeremonyModel(ui::CeremonyScript script)
    : script_(std::move(script)), played_(ceremony::PlayedStepCount(script_)) {}

void CeremonyModel::Advance(int64_t dtMs) {
    if (finished_ || dtMs <= 0) return;
    if (script_.steps.empty()) {
        finished_ = true;
        return;
    }
    int64_t d = dtMs;
    const int64_t fade = script_.fadeInMs;
    if (fadeElapsed_ < fade) {
        fadeElapsed_ += d;
        if (fadeElapsed_ <= fade) return;
        // Time beyond the fade goes to the steps: with a fade of 500, 480 elapsed and 50 more, the
        // first step gets 30.
        d = fadeElapsed_ - fade;
    }
    while (d > 0) {
        const int64_t duration = ceremony::StepDurationMs(script_.steps[static_cast<size_t>(stepIndex_)]);
        if (stepIndex_ >= played_ - 1) {
            stepElapsed_ = std::min(stepElapsed_ + d, duration);
            if (stepElapsed_ >= duration) finished_ = true;
            return;
        }
        const int64_t remaining = duration - stepElapsed_;
        if (d < remaining) {
            stepElapsed_ += d;
            return;
        }
        // One long dt may cross several steps. The shortest duration is above 0, so each turn uses
        // up time and the loop ends.
        d -= remaining;
        ++stepIndex_;
        stepElapsed_ = 0;
    }
}

bool CeremonyModel::Over() const {
    if (finished_) return true;
    if (played_ == 0 || stepIndex_ < played_ - 1) return false;
    return stepElapsed_ >= ceremony::StepDurationMs(script_.steps[static_cast<size_t>(stepIndex_)]);
}

int32_t CeremonyModel::shownStep() const {
    if (played_ == 0) return -1;
    return std::min(stepIndex_, played_ - 1);
}

const ui::CeremonyStep* CeremonyModel::shown() const {
    const int32_t i = shownStep();
    return i < 0 ? nullptr : &script_.steps[static_cast<size_t>(i)];
}

int32_t CeremonyModel::FadeAlpha() const {
    // Without a fade the fade clock never runs, so the stage is opaque at once.
    const int64_t fade = script_.fadeInMs;
    if (fade <= 0) return 255;
    if (fadeElapsed_ <= 0) return 0;
    // The fade clock may have run past the fade, so it is capped first; 250 of 500 gives 127.
    return static_cast<int32_t>(std::min<int64_t>(std::min(fadeElapsed_, fade) * 255 / fade, 255));
}
