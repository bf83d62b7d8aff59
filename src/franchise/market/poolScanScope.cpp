// The pool signers' compact list of the pool, kept across a run of repairs.
#include "franchise/market/poolScanScope.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/logger.h"
#include "franchise/franchise.h"
#include "franchise/market/marketSalary.h"

namespace {

// Repairs run on one thread; a scope on another never sees this one.
thread_local PoolScanScope* active = nullptr;

PoolScanScope* CoveringScope(const Franchise& franchise) {
    for (PoolScanScope* scope = active; scope != nullptr; scope = scope->Outer())
        if (scope->Covers(franchise)) return scope;
    return nullptr;
}

// Held at any market salary below his own.
int32_t HeldSalaryOf(const Contract& c) { return HeldToContract(c, INT32_MIN) ? c.salary : INT32_MIN; }

template <class Entry>
PoolScanRow RowOf(const Entry& e) {
    PoolScanRow row;
    row.overall = OverallOf(e);
    row.age = e.player.age;
    row.proGames = ProfessionalGames(e);
    row.heldSalary = HeldSalaryOf(e.contract);
    row.healthy = IsHealthy(e.injury);
    if constexpr (std::is_same_v<Entry, FranchisePlayer>) row.defence = IsDefenceman(e);
    return row;
}

// The facts read off the record; what the run learnt is not among them.
bool SameFacts(const PoolScanRow& a, const PoolScanRow& b) {
    return a.overall == b.overall && a.age == b.age && a.proGames == b.proGames && a.heldSalary == b.heldSalary &&
           a.healthy == b.healthy && a.defence == b.defence;
}

// Where a taken entry stands: at its place, or, should the pool have been
// changed under the run (no repair does that), at the first entry keyed 0
// and of his name that no other taken entry claimed; SIZE_MAX when nowhere.
template <class Entry>
size_t Locate(const std::vector<Entry>& pool, const PoolScanRows::Taken& t, const std::vector<bool>& claimed) {
    auto isIt = [&](size_t i) { return !claimed[i] && pool[i].player.key == 0 && pool[i].player.name == t.name; };
    if (t.at < pool.size() && isIt(t.at)) return t.at;
    norvik::Logger().Err("Pool signings: the entry of " + t.name + ", signed, had moved in the pool");
    for (size_t i = 0; i < pool.size(); ++i)
        if (isIt(i)) return i;
    return SIZE_MAX;
}

template <class Entry>
void BringInStep(PoolScanRows& rows, const std::vector<Entry>& pool) {
    // Releases since the last signing stand after the rows; a pool shorter
    // than them, or holding another key or other facts at their last place
    // (the last player taken by another path and released again), was
    // changed in a way the rows cannot follow, and is taken afresh.
    size_t known = rows.keys.size();
    if (known > pool.size() ||
        (known > 0 && (pool[known - 1].player.key != rows.keys[known - 1] ||
                       !SameFacts(RowOf(pool[known - 1]), rows.rows[known - 1])))) {
        rows.rows.clear();
        rows.keys.clear();
        known = 0;
    }
    rows.rows.reserve(pool.size());
    rows.keys.reserve(pool.size());
    for (size_t i = known; i < pool.size(); ++i) {
        rows.rows.push_back(RowOf(pool[i]));
        rows.keys.push_back(pool[i].player.key);
    }
    if (known > 0 || rows.taken.empty()) return;
    std::vector<bool> claimed(pool.size(), false);
    for (PoolScanRows::Taken& t : rows.taken) {
        t.at = Locate(pool, t, claimed);
        if (t.at == SIZE_MAX) continue;
        claimed[t.at] = true;
        rows.rows[t.at].taken = true;
    }
}

template <class Entry>
void Take(std::vector<Entry>& pool, PoolScanRows& rows, size_t at) {
    if (at >= pool.size() || at >= rows.rows.size()) return;
    pool[at].player.key = 0;
    rows.rows[at].taken = true;
    rows.keys[at] = 0;
    rows.taken.push_back({at, pool[at].player.name});
}

// The taken entries removed in one pass, the rest kept in their order.
template <class Entry>
void RemoveTaken(std::vector<Entry>& pool, std::vector<PoolScanRows::Taken>& taken) {
    if (taken.empty()) return;
    std::vector<bool> drop(pool.size(), false);
    size_t first = pool.size();
    for (const PoolScanRows::Taken& t : taken) {
        const size_t at = Locate(pool, t, drop);
        if (at == SIZE_MAX) continue;
        drop[at] = true;
        first = std::min(first, at);
    }
    size_t out = first;
    for (size_t i = first; i < pool.size(); ++i) {
        if (drop[i]) continue;
        if (out != i) pool[out] = std::move(pool[i]);
        ++out;
    }
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(out), pool.end());
    taken.clear();
}

}  // namespace

PoolScanScope::PoolScanScope(Franchise& franchise) : franchise_(franchise), outer_(active) {
    if (CoveringScope(franchise) != nullptr) {
        inert_ = true;
        return;
    }
    active = this;
}

PoolScanScope::~PoolScanScope() {
    if (inert_) return;
    active = outer_;
    RemoveTaken(franchise_.freeAgentPool.mainSkaters, skaters_.taken);
    RemoveTaken(franchise_.freeAgentPool.mainGoalies, goalies_.taken);
}

PoolScanRows* PoolScanRowsFor(const Franchise& franchise, const std::vector<FranchisePlayer>& pool) {
    PoolScanScope* scope = CoveringScope(franchise);
    if (scope == nullptr || &pool != &franchise.freeAgentPool.mainSkaters) return nullptr;
    BringInStep(scope->Skaters(), pool);
    return &scope->Skaters();
}

PoolScanRows* PoolScanRowsFor(const Franchise& franchise, const std::vector<FranchiseGoalie>& pool) {
    PoolScanScope* scope = CoveringScope(franchise);
    if (scope == nullptr || &pool != &franchise.freeAgentPool.mainGoalies) return nullptr;
    BringInStep(scope->Goalies(), pool);
    return &scope->Goalies();
}

void TakeFromPool(std::vector<FranchisePlayer>& pool, PoolScanRows& rows, size_t at) { Take(pool, rows, at); }
void TakeFromPool(std::vector<FranchiseGoalie>& pool, PoolScanRows& rows, size_t at) { Take(pool, rows, at); }
