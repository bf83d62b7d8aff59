// The men's world's regular season played day by day, as the season runner
// and the season hub's SIM DAY play it: the user league's fixtures, the
// franchise day advance and the other leagues advanced to the date. The
// counters give the seconds of each stage per season.
#include <benchmark/benchmark.h>

#include <chrono>

#include "franchise/seasonRunner.h"
#include "league/defaultTeams.h"
#include "mensWorld.h"

namespace {

// The generated men's world before its first season.
const Franchise& FreshMensWorld() {
    static const Franchise world = upkeep::MensWorld();
    return world;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void BM_MensWorldRegularSeason(benchmark::State& state) {
    SeasonRunSplit split;
    int64_t games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = FreshMensWorld();
        SeasonRun run = StartSeasonRun(f, DefaultTeams(), upkeep::Affiliations(), 20310901u, SeasonRunRules{});
        run.clock = SteadySeconds;
        state.ResumeTiming();
        PlayRegularSeason(f, run);
        state.PauseTiming();
        split.fixtures += run.split.fixtures;
        split.dayAdvance += run.split.dayAdvance;
        split.worldAdvance += run.split.worldAdvance;
        games += run.games;
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["fixtures_s"] = split.fixtures / n;
    state.counters["day_advance_s"] = split.dayAdvance / n;
    state.counters["world_advance_s"] = split.worldAdvance / n;
    state.counters["games"] = static_cast<double>(games) / n;
}
BENCHMARK(BM_MensWorldRegularSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
