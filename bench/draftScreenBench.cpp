// The live draft screen's model on a generated men's world (about 13,000
// players, a class of about 5,000): building it (the class, the user's
// board cut to 500 rows, the order with its traded picks, 34 boards and the
// computer picks up to the user's first), and one user pick with the
// computer picks after it up to his next.
#include <benchmark/benchmark.h>

#include <memory>

#include "franchise/franchise.h"
#include "mensWorld.h"
#include "screens/draft/draftModel.h"

namespace {

void BM_LiveDraftBuild(benchmark::State& state) {
    const Franchise& world = benchworld::MensWorld();
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = world;
        state.ResumeTiming();
        DraftModel model(f, true, &f, &f.season.standings);
        benchmark::DoNotOptimize(model.visible().size());
        state.counters["class"] = static_cast<double>(model.classSize());
        state.counters["onClockAt"] = model.liveDraft() != nullptr ? static_cast<double>(model.liveDraft()->next) : -1;
    }
}
// Each run copies the world first, untimed: a fixed count keeps the wall time short.
BENCHMARK(BM_LiveDraftBuild)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LiveDraftUserPick(benchmark::State& state) {
    const Franchise& world = benchworld::MensWorld();
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<Franchise>(world);
        auto model = std::make_unique<DraftModel>(*f, true, f.get(), &f->season.standings);
        state.ResumeTiming();
        benchmark::DoNotOptimize(model->DraftCursorRow());
        state.PauseTiming();
        model.reset();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LiveDraftUserPick)->Unit(benchmark::kMicrosecond)->Iterations(10);

}  // namespace
