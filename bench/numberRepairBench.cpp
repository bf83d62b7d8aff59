// Repairing shared jersey numbers in a damaged save whose one club holds
// 30,000 players: the repair on its own and the whole slot load around it
// (the slot screen loads every slot the same way when it lists them).
#include <benchmark/benchmark.h>

#include <string>

#include "benchScratch.h"
#include "franchise/franchise.h"
#include "franchise/rosterMoves.h"
#include "franchise/save/saveSlots.h"

namespace {

constexpr int kPlayers = 30000;

// One club whose skaters wear only ten different numbers, the shape a damaged
// or hand-edited save takes.
FranchiseRoster CrowdedClub() {
    FranchiseRoster roster;
    roster.mainSkaters.reserve(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        FranchisePlayer p;
        p.player.id = i;
        p.player.key = 1000u + static_cast<uint64_t>(i);
        p.player.name = "Crowd " + std::to_string(i);
        p.player.jersey = 2 + i % 10;
        roster.mainSkaters.push_back(std::move(p));
    }
    return roster;
}

void BM_RepairDuplicateNumbersOneClubOf30000(benchmark::State& state) {
    const FranchiseRoster crowded = CrowdedClub();
    std::pair<int, int> result;
    for (auto _ : state) {
        state.PauseTiming();
        FranchiseRoster roster = crowded;
        state.ResumeTiming();
        result = RepairDuplicateNumbers(roster);
        benchmark::DoNotOptimize(result);
    }
    state.counters["renumbered"] = result.first;
    state.counters["sharing"] = result.second;
}
BENCHMARK(BM_RepairDuplicateNumbersOneClubOf30000)->Unit(benchmark::kMillisecond);

void BM_LoadSaveWithOneClubOf30000(benchmark::State& state) {
    benchscratch::ScratchFolder scratch("velmora-number-repair-bench");
    Franchise damaged;
    damaged.league = "TOP_LEAGUE";
    damaged.playerTeam = "anaheim";
    damaged.clubRosters["boston"] = CrowdedClub();
    if (!SaveFranchiseFile(damaged, 1)) state.SkipWithError("the save failed");
    for (auto _ : state) {
        Franchise f;
        if (!LoadFranchiseFile(f, FranchiseSlotPath(1))) state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(f.clubRosters.size());
    }
}
BENCHMARK(BM_LoadSaveWithOneClubOf30000)->Unit(benchmark::kMillisecond);

}  // namespace
