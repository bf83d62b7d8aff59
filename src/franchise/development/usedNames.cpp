// The player names in use, kept by the caller or gathered on demand.
#include "franchise/development/usedNames.h"

#include "franchise/development/rosterUpkeepMemo.h"
#include "franchise/season/rosterSnapshots.h"

std::set<std::string>* UsedNames::Get() {
    if (kept_ != nullptr) return kept_;
    if (world_ == nullptr) return nullptr;
    if (census_ != nullptr) {
        if (synced_ == nullptr) synced_ = &census_->Sync(*world_);
        return synced_;
    }
    if (!gathered_) gathered_ = WorldPlayerNames(*world_);
    return &*gathered_;
}
