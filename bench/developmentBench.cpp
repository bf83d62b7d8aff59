// The yearly development of every club and the moves between leagues on a
// generated men's world (about 13,000 players).
#include <benchmark/benchmark.h>

#include "franchise/development/aging.h"
#include "franchise/development/leagueMoves.h"
#include "mensWorld.h"

namespace {

// Ageing changes rosters in place, so each pass works on its own copy of the shared world, made
// with the clock paused. Without the copy, every pass would age players already aged by the one
// before.
void BM_AgeDevelopRetireEveryClub(benchmark::State& state) {
    const Franchise& world = benchworld::MensWorld();
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = world;
        state.ResumeTiming();
        OffSeasonResult report;
        AgeDevelopRetire(f, f.roster, f.playerTeam, f.seasonIndex, 17, 240, &report);
        uint32_t n = 0;
        for (auto& [club, roster] : f.clubRosters) {
            // The increment comes first, so the clubs get 18, 19, 20 and so on, and none repeats
            // the 17 passed for the user's club. With no report passed, the retired players are
            // taken from the result below.
            const AgeDevelopResult r = AgeDevelopRetire(f, roster, club, f.seasonIndex, 17 + ++n, 240, nullptr);
            roster.retired.insert(roster.retired.end(), r.retired.begin(), r.retired.end());
        }
        benchmark::DoNotOptimize(f.transactions.size());
    }
}
BENCHMARK(BM_AgeDevelopRetireEveryClub)->Unit(benchmark::kMillisecond);

void BM_MoveLeagues(benchmark::State& state) {
    const Franchise& world = benchworld::MensWorld();
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = world;
        state.ResumeTiming();
        // The Affiliations() call is inside the timed part.
        const MovementSummary s = MoveLeagues(f, benchworld::Affiliations(), 3, 240);
        benchmark::DoNotOptimize(s.moved);
    }
}
BENCHMARK(BM_MoveLeagues)->Unit(benchmark::kMillisecond);

}  // namespace
