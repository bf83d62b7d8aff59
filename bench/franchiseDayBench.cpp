// The franchise day advance on a generated men's world (about 13,000
// players): one game day of the top league, its results recorded, with
// injuries at the hub's default rate; without a memo and with one.
#include <benchmark/benchmark.h>

#include "../tests/franchise/upkeepWorld.h"
#include "franchise/development/rosterUpkeepMemo.h"
#include "franchise/season/dayAdvance.h"

namespace {

// The world after one repair pass, its top-league season's first ten game
// days played 3-2.
const Franchise& PlayedWorld() {
    static const Franchise world = upkeep::PlayedMensWorld(10);
    return world;
}

void BM_AdvanceFranchiseDay(benchmark::State& state) {
    const Franchise& played = PlayedWorld();
    DayAdvanceParams params;
    params.injuryRate = (2 * 35 + 50) / 100;
    int32_t day = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = played;
        params.firstDay = day;
        params.lastDay = day;
        day = (day + 1) % 10;
        state.ResumeTiming();
        const DayAdvanceResult r = AdvanceFranchiseDays(f, played.season, upkeep::Affiliations(), params);
        benchmark::DoNotOptimize(r.newMailCount);
    }
}
BENCHMARK(BM_AdvanceFranchiseDay)->Unit(benchmark::kMillisecond);

// The same day with the memo the season runner keeps, taught by the day before.
void BM_AdvanceFranchiseDayRemembered(benchmark::State& state) {
    struct Warm {
        Franchise world;
        RosterUpkeepMemo memo;
    };
    static const Warm warm = [] {
        Warm w{PlayedWorld(), {}};
        DayAdvanceParams params;
        params.injuryRate = (2 * 35 + 50) / 100;
        params.firstDay = 0;
        params.lastDay = 0;
        params.upkeep = &w.memo;
        AdvanceFranchiseDays(w.world, w.world.season, upkeep::Affiliations(), params);
        return w;
    }();
    DayAdvanceParams params;
    params.injuryRate = (2 * 35 + 50) / 100;
    params.firstDay = 1;
    params.lastDay = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = warm.world;
        RosterUpkeepMemo memo = warm.memo;
        params.upkeep = &memo;
        state.ResumeTiming();
        const DayAdvanceResult r = AdvanceFranchiseDays(f, f.season, upkeep::Affiliations(), params);
        benchmark::DoNotOptimize(r.newMailCount);
    }
}
BENCHMARK(BM_AdvanceFranchiseDayRemembered)->Unit(benchmark::kMillisecond);

}  // namespace
