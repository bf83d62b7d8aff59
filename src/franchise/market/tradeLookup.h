// Finding the players of a trade: the first entry with a key in the order
// every look-up uses (the user's club, the world clubs by ascending id, then
// the free-agent pool), through a roster index when the caller built one,
// and the other look-ups a trade round asks many times.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"

class BuriedMinors;
class RosterIndex;
struct Franchise;

// Look-ups a caller asking about many players or clubs in a row builds once
// from the world as it stands; any move makes them stale. Null members are
// answered by scans.
struct TradeLookups {
    const RosterIndex* roster = nullptr;
    const BuriedMinors* buried = nullptr;
    // Sorted keys that two or more entries of the clubs and the pool share.
    // Trades only move entries between clubs, so a list taken before a run
    // of trades stays true through it; every other key has one entry at most.
    const std::vector<uint64_t>* sharedKeys = nullptr;
};

// One entry of a roster or of the pool: exactly one of the two records is set
// when found.
struct TradeEntry {
    const FranchisePlayer* skater = nullptr;
    const FranchiseGoalie* goalie = nullptr;
    std::string club;  // "" for the pool
    Squad squad = Squad::Main;

    bool Found() const { return skater || goalie; }
    bool IsGoalie() const { return goalie != nullptr; }
    const Contract& ContractOf() const { return skater ? skater->contract : goalie->contract; }
    const Injury& InjuryOf() const { return skater ? skater->injury : goalie->injury; }
    int32_t Age() const { return skater ? skater->player.age : goalie->player.age; }
    const std::string& Name() const { return skater ? skater->player.name : goalie->player.name; }
    // Skaters 14 ratings / 14, goalies 5 ratings / 5.
    int32_t Overall() const { return skater ? SkaterOverallOf(*skater) : GoalieOverallOf(*goalie); }
    // "LW" .. "RD", "" for another index, "G" for goalies.
    std::string Position() const {
        return skater ? SkaterPositionLabel(skater->player.role) : GoaliePositionLabel();
    }
};

// The first entry with the key; nothing found for key 0 or an unknown key.
TradeEntry FindTradeEntry(const Franchise& franchise, uint64_t key, const TradeLookups& lookups = {});

// The keys that two or more entries of the clubs and the pool share, sorted.
std::vector<uint64_t> SharedKeys(const Franchise& franchise);
// The same from an index of the clubs and the keys its build found repeated
// on them (RosterIndex::Build), both of the world as it stands: only the
// pool is walked.
std::vector<uint64_t> SharedKeys(const Franchise& franchise, const RosterIndex& clubs,
                                 const std::vector<uint64_t>& repeatedOnClubs);

// PlayerInjuredOrLoaned: a key of one entry at most is answered by that
// entry, found through the look-ups, instead of a walk of every club and
// the pool; a shared key, or look-ups without the index or the shared
// keys, walk as before.
bool PlayerInjuredOrLoaned(const Franchise& franchise, uint64_t key, const TradeLookups& lookups);
