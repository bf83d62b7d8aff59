// The keys standing on the clubs, kept across a run of roster repairs.
#include "franchise/market/clubKeysScope.h"

#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"

namespace {

// Repairs run on one thread; a scope on another never sees this one.
thread_local ClubKeysScope* active = nullptr;

}  // namespace

ClubKeysScope::ClubKeysScope(const Franchise& franchise) : franchise_(franchise), outer_(active) { active = this; }

ClubKeysScope::~ClubKeysScope() { active = outer_; }

// Keys that joined a club before this stand on it now or left it since; either
// way the list taken now, with them still noted, answers as one taken earlier.
void ClubKeysScope::Take() {
    size_t entries = 0;
    ForEachRoster(franchise_, [&](const std::string&, const FranchiseRoster& r) {
        entries += r.mainSkaters.size() + r.scratchedSkaters.size() + r.farmSkaters.size() + r.mainGoalies.size() +
                   r.scratchedGoalies.size() + r.farmGoalies.size();
    });
    onClubs_.Reserve(entries);
    ForEachRoster(franchise_, [&](const std::string&, const FranchiseRoster& roster) {
        ForEachEntry(roster, [&](const auto& e) {
            if (e.player.key == 0)
                keylessOnClubs_ = true;
            else
                onClubs_.FindOrAdd(e.player.key, 0);
        });
    });
    taken_ = true;
}

bool ClubKeysScope::MayHold(uint64_t key) {
    if (!taken_) Take();
    const bool onClubs =
        key == 0 ? keylessOnClubs_ : onClubs_.Find(key) != KeySlots::kNone;
    return onClubs || joined_.count(key) != 0;
}

bool KeyMayStandOnClubs(const Franchise& franchise, uint64_t key) {
    for (ClubKeysScope* scope = active; scope != nullptr; scope = scope->Outer())
        if (scope->Covers(franchise)) return scope->MayHold(key);
    return true;
}

void NoteKeyJoinedClubs(const Franchise& franchise, uint64_t key) {
    for (ClubKeysScope* scope = active; scope != nullptr; scope = scope->Outer())
        if (scope->Covers(franchise)) scope->Joined(key);
}
