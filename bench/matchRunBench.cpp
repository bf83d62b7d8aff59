// A whole computer-versus-computer match simulated headless at the main
// loop's fixed step: the figure is match time over wall time (real time =
// the sum of the match's steps), reported as the counter "x_real_time".
#include <benchmark/benchmark.h>

#include <chrono>

#include "match/matchRunner.h"

namespace {

void BM_FullComputerMatch(benchmark::State& state) {
    double sim = 0.0, wall = 0.0;
    std::uint64_t start = 1000;
    for (auto _ : state) {
        const ExhibitionConfig cfg = rink::ComputerMatch("carolina", "florida");
        rink::RunnerOptions opt;
        opt.clockStartMs = start;
        start += 7919;
        const auto t0 = std::chrono::steady_clock::now();
        const rink::MatchRun run = rink::RunMatch(cfg, opt);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        sim += run.simSeconds;
        benchmark::DoNotOptimize(run.digest);
    }
    state.counters["x_real_time"] = wall > 0.0 ? sim / wall : 0.0;
}
BENCHMARK(BM_FullComputerMatch)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
