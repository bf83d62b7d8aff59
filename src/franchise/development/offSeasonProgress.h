// Progress of the off-season, which runs for seconds on the main thread
// without returning to the main loop: the off-season code reports its stage
// through one process-wide hook, and whoever shows a window points the hook
// at a function that redraws a bar and pumps events. With no hook set a
// report does nothing, so headless callers need not care.
#pragma once

#include <cstdint>
#include <functional>

namespace season {

enum class OffSeasonStage : int32_t {
    WrappingUp = 0,
    ContractsAndDraft = 1,
    FreeAgency = 2,
    CapTrading = 3,
    BuildingSeason = 4,
};

// The caption a progress screen draws for the stage ("" outside 0..4).
const char* OffSeasonStageCaption(OffSeasonStage stage);
// Percentage of the whole off-season: stage x 20 plus done x 20 / total
// (20 once done reaches total; 0 unless both are above 0).
int OffSeasonPercent(OffSeasonStage stage, int done, int total);

using OffSeasonListener = std::function<void(OffSeasonStage stage, int done, int total)>;

// The one hook of the process; empty until set. Main thread only.
OffSeasonListener& OffSeasonProgressHook();

// Calls the hook when one is set.
void ReportOffSeason(OffSeasonStage stage, int done, int total);

// Installs a hook for the life of the scope and puts back the one it found,
// also when the scope is left by an exception. Scopes nest.
class OffSeasonProgressScope {
public:
    explicit OffSeasonProgressScope(OffSeasonListener hook);
    ~OffSeasonProgressScope();
    OffSeasonProgressScope(const OffSeasonProgressScope&) = delete;
    OffSeasonProgressScope& operator=(const OffSeasonProgressScope&) = delete;

private:
    OffSeasonListener previous;
};

}  // namespace season
