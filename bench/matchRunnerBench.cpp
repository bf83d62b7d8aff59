// One whole computer-versus-computer match played headless at the 60-frame
// step: build, four periods with their intermissions and the post-game, as
// the later match tests and the network checks will run it many times.
#include <benchmark/benchmark.h>

#include "engine/gameSettings.h"
#include "league/rosterGenerator.h"
#include "match/exhibitionConfig.h"
#include "match/matchRunner.h"

static void BM_HeadlessComputerMatch(benchmark::State& state) {
    GameSettings() = RuleSettings{};
    const Roster home = GenerateRoster("carolina", TeamTemplate("carolina"), 1, nullptr);
    const Roster away = GenerateRoster("florida", TeamTemplate("florida"), 1000, nullptr);
    ExhibitionConfig config;
    config.homeControl = kControlCpu;
    config.awayControl = kControlCpu;
    config.suppliedHomeRoster = &home;
    config.suppliedAwayRoster = &away;
    std::uint64_t ticks = 0;
    double simSeconds = 0.0;
    for (auto _ : state) {
        const rink::MatchRun run = rink::RunMatch(config);
        benchmark::DoNotOptimize(run.digest);
        ticks = run.ticks;
        simSeconds = run.simSeconds;
    }
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["sim_s"] = simSeconds;
    const double allTicks = static_cast<double>(ticks) * static_cast<double>(state.iterations());
    state.counters["ticks/s"] = benchmark::Counter(allTicks, benchmark::Counter::kIsRate);
    // Match seconds per second of the run's CPU time: how many times faster
    // than real time the headless match plays.
    state.counters["x_realtime"] =
        benchmark::Counter(simSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessComputerMatch)->Unit(benchmark::kMillisecond);
