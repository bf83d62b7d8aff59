// Loading a generated men's world franchise text with its repairs (target:
// under 100 ms), as a current save and as a version-1 save that runs every
// upgrade step, and the repairs alone on the read world.
#include <benchmark/benchmark.h>

#include <string>

#include "franchise/franchiseRepairs.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/saveUpgrades.h"
#include "mensWorld.h"

namespace {

// The generated world's clubs, pool, rights and contracts; its user season
// (a table without an alignment, made for the market benchmarks) would not
// read back, so the text carries an empty one.
std::string TextAsVersion(int version) {
    Franchise world = benchworld::MensWorld();
    world.season = Season{};
    std::string text = SerializeFranchise(world);
    text.replace(0, text.find('\n'), "fversion=" + std::to_string(version));
    return text;
}

void BM_LoadWithRepairs(benchmark::State& state) {
    const std::string text = TextAsVersion(static_cast<int>(state.range(0)));
    size_t players = 0;
    for (auto _ : state) {
        Franchise f;
        if (!ParseFranchise(text, f)) state.SkipWithError("the franchise text did not read");
        players = f.freeAgentPool.mainSkaters.size();
        benchmark::DoNotOptimize(players);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadWithRepairs)->Arg(kFranchiseFormatVersion)->Arg(1)->Unit(benchmark::kMillisecond);

// The steps of a current save on a world already read: picks and repairs.
void BM_LoadStepsAlone(benchmark::State& state) {
    Franchise read;
    if (!ParseFranchise(TextAsVersion(kFranchiseFormatVersion), read)) state.SkipWithError("no world");
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = read;
        state.ResumeTiming();
        LoadSteps(f, static_cast<int32_t>(state.range(0)));
        benchmark::DoNotOptimize(f.clubRosters.size());
    }
}
BENCHMARK(BM_LoadStepsAlone)->Arg(kFranchiseFormatVersion)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
