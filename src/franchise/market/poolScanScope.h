// What the pool signers' tests read of every pool entry, kept in a compact
// list in step with the pool across a run of roster repairs. A signing reads
// the whole pool, thousands of records of several cache lines each, to find
// the best fit; side by side, the few facts its tests ask of each player are
// read in a fraction of the time, and the full record only of the one who
// signs.
//
// A signing under a scope does not erase the player's pool entry, which
// would shift every record after it (a quarter of an off-season's repairs
// went on those shifts): the entry stays where it stands, keyed 0 so that no
// look-up by key finds it, its row is marked taken so that no signing
// considers it, and the scope removes every taken entry in one pass when it
// closes, the rest of the pool in its order.
//
// Only a run whose writes to the pool lists are the signers' own and
// releases to the end of the pool may hold a scope: the roster repairs of
// the whole world. Nothing there changes a pool entry in place, files a
// graduation or counts a college season, and nothing between its signings
// reads the pool but by key. The list is taken at the first signing,
// extended by the entries released since at each one, and taken afresh if
// the pool is shorter than it or holds another key or other facts at its
// last place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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
    bool taken = false;  // signed in the run; his entry waits for the scope's close
};

// The rows of one pool list, in the pool's order, with the keys that tell
// whether the pool still matches them.
struct PoolScanRows {
    std::vector<PoolScanRow> rows;
    std::vector<uint64_t> keys;
    // The entries taken, in the order they were taken: the place and the
    // name, which finds the entry should something have moved it.
    struct Taken {
        size_t at = 0;
        std::string name;
    };
    std::vector<Taken> taken;
};

class PoolScanScope {
public:
    explicit PoolScanScope(Franchise& franchise);
    // Removes the entries taken under it from the pool.
    ~PoolScanScope();
    PoolScanScope(const PoolScanScope&) = delete;
    PoolScanScope& operator=(const PoolScanScope&) = delete;

    bool Covers(const Franchise& franchise) const { return &franchise_ == &franchise; }
    PoolScanScope* Outer() const { return outer_; }
    PoolScanRows& Skaters() { return skaters_; }
    PoolScanRows& Goalies() { return goalies_; }

private:
    Franchise& franchise_;
    bool inert_ = false;  // an outer scope covers the franchise already
    PoolScanRows skaters_;
    PoolScanRows goalies_;
    PoolScanScope* outer_ = nullptr;
};

// The rows of the pool list, brought in step with it; null when no scope
// covers the franchise or the list is not one of its pool lists. A scope
// opened while another covers the franchise leaves the rows to that one.
PoolScanRows* PoolScanRowsFor(const Franchise& franchise, const std::vector<FranchisePlayer>& pool);
PoolScanRows* PoolScanRowsFor(const Franchise& franchise, const std::vector<FranchiseGoalie>& pool);

// The entry at `at` of the pool list was signed: it waits in the pool, keyed
// 0 and its row marked, until the scope closes.
void TakeFromPool(std::vector<FranchisePlayer>& pool, PoolScanRows& rows, size_t at);
void TakeFromPool(std::vector<FranchiseGoalie>& pool, PoolScanRows& rows, size_t at);
