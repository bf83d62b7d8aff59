// The keys standing on the clubs, kept across a run of roster repairs.
#include "franchise/market/clubKeysScope.h"

#include <algorithm>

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
    ForEachRoster(franchise_, [&](const std::string&, const FranchiseRoster& roster) {
        ForEachEntry(roster, [&](const auto& e) {
            onClubs_.push_back(e.player.key);
            return false;
        });
        return false;
    });
    std::sort(onClubs_.begin(), onClubs_.end());
    onClubs_.erase(std::unique(onClubs_.begin(), onClubs_.end()), onClubs_.end());
    taken_ = true;
}

bool ClubKeysScope::MayHold(uint64_t key) {
    if (!taken_) Take();
    return std::binary_search(onClubs_.begin(), onClubs_.end(), key) || joined_.count(key) != 0;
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
