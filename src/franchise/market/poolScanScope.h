// What the pool signers' tests read of every pool entry, kept in a compact
// list in step with the pool across a run of roster repairs. A signing reads
// the whole pool, thousands of records of several cache lines each, to find
// the best fit; side by side, the few facts its tests ask of each player are
// read in a fraction of the time, and the full record only of the one who
// signs.
//
// Only a run whose writes to the pool lists are the signers' own removals
// (which they report) and releases to the end of the pool may hold a scope:
// the roster repairs of the whole world. Nothing there changes a pool entry
// in place, files a graduation or counts a college season. The list is taken
// at the first signing, extended by the entries released since at each one,
// and taken afresh if the pool is shorter than it or holds another key at its
// last place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Franchise;
struct FranchisePlayer;
struct FranchiseGoalie;

// One pool entry as the tests see it.
struct PoolScanRow {
    int32_t overall = 0;
    int32_t age = 0;
    int32_t proGames = 0;
    // What an ordinary contract still running holds him to; INT32_MIN when none does.
    int32_t heldSalary = INT32_MIN;
    bool healthy = false;
    bool defence = false;  // false for a goalie
    // Learnt by the run's signings, and true for the rest of it once true:
    // the run adds no graduation or college season, and the contract history
    // that bars a professional from the amateur leagues only grows.
    bool noCollegeYears = false;
    bool barredAsProfessional = false;
};

// The rows of one pool list, in the pool's order, with the keys that tell
// whether the pool still matches them.
struct PoolScanRows {
    std::vector<PoolScanRow> rows;
    std::vector<uint64_t> keys;
    void Erase(size_t at);
};

class PoolScanScope {
public:
    explicit PoolScanScope(const Franchise& franchise);
    ~PoolScanScope();
    PoolScanScope(const PoolScanScope&) = delete;
    PoolScanScope& operator=(const PoolScanScope&) = delete;

    bool Covers(const Franchise& franchise) const { return &franchise_ == &franchise; }
    PoolScanScope* Outer() const { return outer_; }
    PoolScanRows& Skaters() { return skaters_; }
    PoolScanRows& Goalies() { return goalies_; }

private:
    const Franchise& franchise_;
    PoolScanRows skaters_;
    PoolScanRows goalies_;
    PoolScanScope* outer_ = nullptr;
};

// The rows of the pool list, brought in step with it; null when no scope
// covers the franchise or the list is not one of its pool lists.
PoolScanRows* PoolScanRowsFor(const Franchise& franchise, const std::vector<FranchisePlayer>& pool);
PoolScanRows* PoolScanRowsFor(const Franchise& franchise, const std::vector<FranchiseGoalie>& pool);
