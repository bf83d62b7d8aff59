// The pool signers' compact list of the pool, kept across a run of repairs.
#include "franchise/market/poolScanScope.h"

#include "franchise/franchise.h"
#include "franchise/market/marketSalary.h"

namespace {

// Repairs run on one thread; a scope on another never sees this one.
thread_local PoolScanScope* active = nullptr;

// Held at any market salary below his own.
int32_t HeldSalaryOf(const Contract& c) { return HeldToContract(c, INT32_MIN) ? c.salary : INT32_MIN; }

PoolScanRow RowOf(const FranchisePlayer& p) {
    PoolScanRow row;
    row.overall = SkaterOverallOf(p);
    row.age = p.player.age;
    row.proGames = ProfessionalGames(p);
    row.heldSalary = HeldSalaryOf(p.contract);
    row.healthy = IsHealthy(p.injury);
    row.defence = IsDefenceman(p);
    return row;
}
PoolScanRow RowOf(const FranchiseGoalie& g) {
    PoolScanRow row;
    row.overall = GoalieOverallOf(g);
    row.age = g.player.age;
    row.proGames = ProfessionalGames(g);
    row.heldSalary = HeldSalaryOf(g.contract);
    row.healthy = IsHealthy(g.injury);
    return row;
}

// The facts read off the record; what the run learnt is not among them.
bool SameFacts(const PoolScanRow& a, const PoolScanRow& b) {
    return a.overall == b.overall && a.age == b.age && a.proGames == b.proGames && a.heldSalary == b.heldSalary &&
           a.healthy == b.healthy && a.defence == b.defence;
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
}

PoolScanScope* CoveringScope(const Franchise& franchise) {
    for (PoolScanScope* scope = active; scope != nullptr; scope = scope->Outer())
        if (scope->Covers(franchise)) return scope;
    return nullptr;
}

}  // namespace

void PoolScanRows::Erase(size_t at) {
    if (at >= rows.size()) return;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(at));
}

PoolScanScope::PoolScanScope(const Franchise& franchise) : franchise_(franchise), outer_(active) { active = this; }

PoolScanScope::~PoolScanScope() { active = outer_; }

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
