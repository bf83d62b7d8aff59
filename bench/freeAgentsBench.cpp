// The free-agent market screen's rows on a generated men's world (about
// 13,000 players): every candidate with its ask of the user's club, the
// filters and the sort, as the screen builds them on opening and after a
// signing.
#include <benchmark/benchmark.h>

#include "franchise/franchise.h"
#include "mensWorld.h"
#include "screens/market/freeAgentsModel.h"

namespace {

using benchworld::MensWorld;

void BM_FreeAgentsBuildRows(benchmark::State& state) {
    Franchise f = MensWorld();
    FreeAgentsModel market(f, &f, true, CapSwitch::On);
    for (auto _ : state) {
        market.BuildRows();
        benchmark::DoNotOptimize(market.shown().data());
    }
    state.counters["rows"] = static_cast<double>(market.rows().size());
    state.counters["shown"] = static_cast<double>(market.shown().size());
}
BENCHMARK(BM_FreeAgentsBuildRows)->Unit(benchmark::kMillisecond);

}  // namespace
