// World roster upkeep on a generated men's world (about 13,000 players):
// the roster normalisation of a legal world and after an off-season's
// churn, both snapshots with both comparisons, and one day's healing.
#include <benchmark/benchmark.h>

#include "../tests/franchise/upkeepWorld.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/season/injuries.h"
#include "franchise/season/rosterSnapshots.h"

namespace {

// The world after one repair pass: every club legal.
const Franchise& LegalWorld() {
    // Built on the first call and shared by the benchmarks after that, so it is handed out const;
    // whoever needs to change it takes a copy.
    static const Franchise world = [] {
        Franchise f = upkeep::MensWorld();
        NormalizeAllRosters(f, upkeep::Affiliations(), 0, nullptr, CapSwitch::On);
        return f;
    }();
    return world;
}

// Returned by value: the churn falls on a copy, and the shared legal world stays legal for later
// callers.
Franchise ChurnedWorld() {
    Franchise f = LegalWorld();
    upkeep::ChurnOffSeason(f);
    return f;
}

void BM_NormalizeAllRostersLegal(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Normalising works on the world in place, so each run gets a new copy, made while the
        // clock is stopped.
        Franchise f = LegalWorld();
        state.ResumeTiming();
        NormalizeAllRosters(f, upkeep::Affiliations(), 1, nullptr, CapSwitch::On);
        benchmark::DoNotOptimize(f.transactions.size());
    }
}
BENCHMARK(BM_NormalizeAllRostersLegal)->Unit(benchmark::kMillisecond);

void BM_NormalizeAllRostersAfterChurn(benchmark::State& state) {
    // Churned once, so every run repairs the same damage.
    const Franchise churned = ChurnedWorld();
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = churned;
        // Collected afresh for each copy, because the call takes the set by a pointer it can write
        // through; names added in one run cannot reach the next.
        std::set<std::string> names = WorldPlayerNames(f);
        state.ResumeTiming();
        NormalizeAllRosters(f, upkeep::Affiliations(), 1, &names, CapSwitch::On);
        benchmark::DoNotOptimize(f.transactions.size());
    }
}
BENCHMARK(BM_NormalizeAllRostersAfterChurn)->Unit(benchmark::kMillisecond);

// The world is const here, so the earlier and later snapshots hold the same state: this times
// taking and comparing them when nothing has changed, not the reporting of moves or new injuries.
void BM_SnapshotsAndDiffs(benchmark::State& state) {
    const Franchise& f = LegalWorld();
    const RosterSnapshot before = TakeRosterSnapshot(f);
    const InjurySnapshot hurtBefore = TakeInjurySnapshot(f);
    for (auto _ : state) {
        const RosterSnapshot a = TakeRosterSnapshot(f);
        const InjurySnapshot b = TakeInjurySnapshot(f);
        benchmark::DoNotOptimize(DiffUnrecorded(before, a, f.transactions, f, 2031, 1).size());
        benchmark::DoNotOptimize(DiffInjured(hurtBefore, b, f, 2031, 1).size());
    }
}
BENCHMARK(BM_SnapshotsAndDiffs)->Unit(benchmark::kMillisecond);

void BM_HealFranchise(benchmark::State& state) {
    // One world serves the whole loop, so each run heals on from where the last one left it.
    Franchise f = ChurnedWorld();
    for (auto _ : state) {
        HealFranchise(f, 1, 2031, 1);
        benchmark::DoNotOptimize(f.injuryEvents.size());
        state.PauseTiming();
        // Emptied off the clock, so the event list does not grow from run to run.
        f.injuryEvents.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HealFranchise)->Unit(benchmark::kMillisecond);

}  // namespace
