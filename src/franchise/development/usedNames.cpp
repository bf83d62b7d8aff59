// The player names in use, kept by the caller or gathered on demand.
#include "franchise/development/usedNames.h"

#include "franchise/season/rosterSnapshots.h"

std::set<std::string>* UsedNames::Get() {
    if (kept_ != nullptr) return kept_;
    if (world_ == nullptr) return nullptr;
    if (!gathered_) gathered_ = WorldPlayerNames(*world_);
    return &*gathered_;
}
