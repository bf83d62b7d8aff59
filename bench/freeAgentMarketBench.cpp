// The free-agent market on a generated men's world (about 13,000 players):
// the market list, and one day of the computer clubs' signings plus the
// waiver wire.
#include <benchmark/benchmark.h>

#include "franchise/franchise.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/market/freeAgentPool.h"
#include "franchise/market/waivers.h"
#include "mensWorld.h"

namespace {

using benchworld::Affiliations;
using benchworld::MensWorld;

// Adds up the six squad lists of the user's roster, the free-agent pool and every club roster. It
// counts list entries and compares no keys, so a player listed in two places counts twice.
size_t PlayerCount(const Franchise& f) {
    size_t n = 0;
    auto add = [&](const FranchiseRoster& r) {
        n += r.mainSkaters.size() + r.scratchedSkaters.size() + r.farmSkaters.size() + r.mainGoalies.size() +
             r.scratchedGoalies.size() + r.farmGoalies.size();
    };
    add(f.roster);
    add(f.freeAgentPool);
    for (const auto& [id, roster] : f.clubRosters) add(roster);
    return n;
}

void BM_GatherFreeAgentCandidates(benchmark::State& state) {
    const Franchise& f = MensWorld();
    size_t candidates = 0;
    for (auto _ : state) {
        const std::vector<FreeAgentCandidate> list = GatherFreeAgentCandidates(f, 2031, false);
        candidates = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    // The counters are filled after the loop, so the walk over every roster stays out of the
    // timing.
    state.counters["players"] = static_cast<double>(PlayerCount(f));
    state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(BM_GatherFreeAgentCandidates)->Unit(benchmark::kMillisecond);

void BM_OneDayOfCpuSigningsAndWaivers(benchmark::State& state) {
    int signedCount = 0;
    size_t claims = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The signings and the waivers work on this copy, so each pass starts from the same world
        // and no pass inherits the signings of the one before. The copying itself is not timed.
        Franchise f = MensWorld();
        state.ResumeTiming();
        signedCount = SignCpuFreeAgents(f, Affiliations(), 2031, 10, CapSwitch::On);
        // Waivers run second, on the world as the signings left it.
        claims = ProcessWaivers(f, Affiliations(), 2031, 10, {}).size();
        benchmark::DoNotOptimize(f.transactions.data());
    }
    state.counters["signed"] = signedCount;
    state.counters["claims"] = static_cast<double>(claims);
}
BENCHMARK(BM_OneDayOfCpuSigningsAndWaivers)->Unit(benchmark::kMillisecond);

}  // namespace
