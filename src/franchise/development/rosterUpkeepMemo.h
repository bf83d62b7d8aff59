// What the daily roster upkeep remembers from one day to the next, so that a
// day costs what changed: the clubs whose last repair changed nothing and
// asked nothing of the rest of the world, with the facts that repair read;
// the world's player names and the last roster photograph, kept in step with
// the rosters; and the order repair visits the clubs in. Every use
// checks the facts against the rosters as they stand, so a memo only ever
// saves work: kept by the caller, copied or thrown away at will, it never
// changes a result.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "franchise/franchiseContracts.h"
#include "franchise/season/rosterSnapshots.h"

struct Franchise;
struct FranchiseRoster;

// The facts of a roster its repair decides by while it changes nothing and
// asks nothing of the world: per entry, in walk order, the key and one word
// of list, position, archetype, overall, injured or not and emergency
// contract or not.
void RosterRepairFacts(const FranchiseRoster& roster, std::vector<uint64_t>& facts);

// A club whose repair left it as it was without a question to the world: the
// same facts give the same nothing again.
struct SettledRoster {
    std::string league;
    bool coverOnly = false;
    std::vector<uint64_t> facts;
};

// The names WorldPlayerNames gathers, kept between days: each club's names
// (and the pool's) as last seen, how many lists hold each name, and the set.
// Brought in step by comparing every list's names with the last seen and
// counting, for a list that differs, the names it gained and lost, which is
// far cheaper than gathering and ordering the set anew.
class WorldNameCensus {
public:
    // The set of names in use in the franchise as it stands now.
    std::set<std::string>& Sync(const Franchise& franchise);

private:
    struct Group {
        std::string club;  // "" for the pool
        std::vector<std::string> names;
    };
    void Rebuild(const Franchise& franchise);
    // The group's names brought in step with its list, counting only the
    // names it gained or lost.
    void Follow(Group& group, const FranchiseRoster& roster, bool pool);
    void Count(const std::string& name, int delta);

    bool built_ = false;
    std::vector<Group> groups_;  // the user's club, the world clubs by id, the pool
    std::unordered_map<std::string, int32_t> holders_;
    std::set<std::string> names_;
};

// The roster snapshot kept between photographs: each club's keys as last
// seen and the snapshot they gave. A photograph compares every club's keys
// with the last seen and, while no key stands on two clubs, mends the last
// snapshot for the clubs that changed instead of sorting the world again.
class RosterSnapshotMemo {
public:
    // TakeRosterSnapshot of the franchise as it stands. It stays valid until
    // the call after the next, so that a before and an after photograph can
    // be held together.
    const RosterSnapshot& Take(const Franchise& franchise);

private:
    struct Group {
        std::string club;
        std::vector<uint64_t> keys;  // in walk order, 0 left out
    };
    const RosterSnapshot& Rebuild(const Franchise& franchise);
    bool Mend(const std::vector<size_t>& changed, const std::vector<const FranchiseRoster*>& rosters);

    bool built_ = false;
    bool unique_ = false;  // no key on two lists
    std::vector<Group> groups_;  // the user's club, then the world clubs by id
    RosterSnapshot shots_[2];  // the last given and the one before it
    int last_ = 0;
};

// The order the world's repair visits the clubs in and the clubs of each
// league, which follow from the club ids and the user's club alone.
struct RepairOrder {
    std::vector<std::string> ids;  // the world's club ids it was taken from, ascending
    std::string playerTeam;
    std::vector<std::string> lower;  // repaired before the user's club
    std::vector<std::string> upper;  // repaired after it
    std::map<std::string, std::vector<std::string>> clubsByLeague;
};

struct RosterUpkeepMemo {
    std::unordered_map<std::string, SettledRoster> settled;  // by club id
    RepairOrder order;
    WorldNameCensus names;
    RosterSnapshotMemo rosters;
    // Who ever held a professional contract, over a history that only grows
    // in a season: taken in once, then only each day's new entries.
    ProSeasonIndex proSeasons;
};
