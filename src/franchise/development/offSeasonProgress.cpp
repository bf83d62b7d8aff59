// The process-wide off-season progress hook and its scope guard.
#include "franchise/development/offSeasonProgress.h"

#include <utility>

namespace season {

// Turns off-season stages into a caption and a percentage, and passes progress reports to one
// replaceable listener. ReportOffSeason reads the same static that OffSeasonProgressScope swaps,
// so a report reaches whichever listener was installed last.
const char* OffSeasonStageCaption(OffSeasonStage stage) {
    switch (stage) {
        case OffSeasonStage::WrappingUp: return "WRAPPING UP THE SEASON";
        case OffSeasonStage::ContractsAndDraft: return "CONTRACTS, RETIREMENTS AND THE DRAFT";
        case OffSeasonStage::FreeAgency: return "FREE AGENCY";
        case OffSeasonStage::CapTrading: return "CLUBS TRADING TO GET UNDER THE CAP";
        case OffSeasonStage::BuildingSeason: return "BUILDING THE NEW SEASON";
    }
    return "";
}

int OffSeasonPercent(OffSeasonStage stage, int done, int total) {
    int part = 0;
    // Multiplying before dividing keeps the fraction: CapTrading with 3 of 8 done gives 3 * 20 / 8
    // = 7, and 60 + 7 = 67.
    if (done > 0 && total > 0) part = done < total ? done * 20 / total : 20;
    return static_cast<int>(stage) * 20 + part;
}

OffSeasonListener& OffSeasonProgressHook() {
    static OffSeasonListener hook;
    return hook;
}

void ReportOffSeason(OffSeasonStage stage, int done, int total) {
    const OffSeasonListener& hook = OffSeasonProgressHook();
    if (hook) hook(stage, done, total);
}

OffSeasonProgressScope::OffSeasonProgressScope(OffSeasonListener hook)
    : previous(std::move(OffSeasonProgressHook())) {
    // A moved-from std::function holds an unspecified value, so this assignment must follow the
    // move into `previous`.
    OffSeasonProgressHook() = std::move(hook);
}

OffSeasonProgressScope::~OffSeasonProgressScope() { OffSeasonProgressHook() = std::move(previous); }

}  // namespace season
