// Finding a club's roster and the club and list that hold a player, searched
// the same way by every caller, in the order of rosterWalk.h: the user's
// roster first, then the world rosters in ascending club id order; within a
// roster main, scratched and farm skaters, then main, scratched and farm
// goalies.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "franchise/franchiseRoster.h"

struct Franchise;

// One row of a roster listing.
struct Graduate {
    uint64_t key = 0;
    std::string name;
    std::string position;  // "LW" .. "RD" by position, "" for another value, "G" for goalies
    int32_t age = 0;
};

// The user's roster for the user's club id (whole-text comparison), the world
// roster stored under the id otherwise, null when neither exists. Never creates.
FranchiseRoster* RosterForClub(Franchise& franchise, const std::string& club);
const FranchiseRoster* RosterForClub(const Franchise& franchise, const std::string& club);
// As RosterForClub but null for the user's own club.
FranchiseRoster* WorldRosterFor(Franchise& franchise, const std::string& club);
const FranchiseRoster* WorldRosterFor(const Franchise& franchise, const std::string& club);

// The first club and list holding the key; outputs untouched when none does.
// A single search; callers that look up many players build a RosterIndex.
bool LocateOnRoster(const Franchise& franchise, uint64_t key, std::string& club, Squad& squad, bool& goalie);

// True when the first entry with the key has injury days left.
bool InjuredOnRoster(const FranchiseRoster& roster, uint64_t key);
// Every player: skaters of the main, scratched and farm lists, then goalies.
std::vector<Graduate> ListRoster(const FranchiseRoster& roster);

// True for a club outside TOP_LEAGUE, WOMEN_TOP_LEAGUE, FARM_LEAGUE_TIER_1 and
// FARM_LEAGUE_TIER_2 that has a roster whose healthy main skaters, scratched
// skaters and main goalies number 26 or more: it takes nobody else.
bool LowerLeagueRosterAtCeiling(const Franchise& franchise, const std::string& club);

// A snapshot index from player key to where LocateOnRoster would find him,
// for callers that look up players in a loop (a men's world holds about
// 13,000). It answers exactly as LocateOnRoster did when it was built; any
// change to the rosters makes it stale, so rebuild it after moves.
class RosterIndex {
public:
    RosterIndex() = default;
    explicit RosterIndex(const Franchise& franchise) { Build(franchise); }

    // `repeated`, when given, receives the keys of two or more entries of
    // the clubs, ascending.
    void Build(const Franchise& franchise, std::vector<uint64_t>* repeated = nullptr);
    // After the player's entries moved (no club added or removed): his place
    // found again, as Build would find it, by one walk that reads keys alone.
    void Relocate(const Franchise& franchise, uint64_t key);
    // As Relocate for a key that has one entry in the world at most, now on
    // the club's roster: only that roster is read. Anything else (the entry
    // not there, the clubs changed) is left to Relocate.
    void RelocateOnClub(const Franchise& franchise, uint64_t key, const std::string& club);
    bool Locate(uint64_t key, std::string& club, Squad& squad, bool& goalie) const;
    // Of ascending keys, those the index holds, by one merge with its own.
    std::vector<uint64_t> HeldAmong(const std::vector<uint64_t>& ascending) const;
    size_t size() const { return where_.size(); }

private:
    struct Place {
        uint64_t key = 0;
        uint32_t club = 0;  // index into clubs_
        Squad squad = Squad::Main;
        bool goalie = false;
    };
    static void SortPlacesByKey(std::vector<Place>& places);
    // The key's place as a walk found it (or its absence) written into where_.
    void Store(const Place& place, bool found);

    std::vector<std::string> clubs_;
    // By key, one place per key: a sorted array is built many times a day
    // at a fraction of the cost of a hash table's nodes.
    std::vector<Place> where_;
};
