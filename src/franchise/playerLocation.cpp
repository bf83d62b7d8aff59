// The by-key-and-name search of every roster and the pool.
#include "franchise/playerLocation.h"

#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"

namespace {

// Finds a player by testing the entries of each club's roster and then the free-agent pool, so a
// club entry wins over a pool entry. Key and name must match in the same entry.
bool Holds(const FranchiseRoster& roster, uint64_t key, const std::string& name) {
    return ForEachEntry(roster, [&](const auto& entry) {
        return entry.player.key == key && entry.player.name == name;
    });
}

}  // namespace

bool LocateByKeyAndName(const Franchise& franchise, uint64_t key, const std::string& name, std::string& club) {
    std::string found;
    const bool onClub = ForEachRoster(franchise, [&](const std::string& id, const FranchiseRoster& roster) {
        if (!Holds(roster, key, name)) return false;
        // The walk's result says only that a roster matched, so its id is kept here.
        found = id;
        return true;
    });
    if (onClub) {
        club = found;
        return true;
    }
    if (Holds(franchise.freeAgentPool, key, name)) {
        club.clear();
        return true;
    }
    return false;
}
