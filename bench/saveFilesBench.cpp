// Saving and loading a full men's-world franchise: the text alone and the
// whole slot file on disk (targets: save under 20 ms, load under 30 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/franchise/franchiseWorldFixture.h"
#include "benchScratch.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/save/saveSlots.h"

namespace {

// Times four paths over one shared world: text out, text in, slot file written and slot file read.
// The world is built on first request and stays const, and each benchmark asks for it before its
// loop, so that cost never lands in a timed pass. The two slot benchmarks hold a scratch folder
// for their whole run, and all four finish by reporting text size and club count.
const Franchise& MensWorld() {
    static const Franchise world = fixture::MakeWorld();
    return world;
}

void Counters(benchmark::State& state, const std::string& text) {
    state.counters["bytes"] = static_cast<double>(text.size());
    // The user's club keeps its players in the franchise's own roster, apart from clubRosters,
    // hence the one added.
    state.counters["clubs"] = static_cast<double>(MensWorld().clubRosters.size() + 1);
}

void BM_SerializeMensWorld(benchmark::State& state) {
    const Franchise& world = MensWorld();
    std::string text;
    for (auto _ : state) {
        text = SerializeFranchise(world);
        benchmark::DoNotOptimize(text.data());
    }
    Counters(state, text);
}
BENCHMARK(BM_SerializeMensWorld)->Unit(benchmark::kMillisecond);

void BM_ParseMensWorld(benchmark::State& state) {
    const std::string text = SerializeFranchise(MensWorld());
    for (auto _ : state) {
        // A new Franchise each pass keeps one parse from filling what another left; building and
        // destroying it is timed too.
        Franchise f;
        if (!ParseFranchise(text, f)) state.SkipWithError("the franchise text did not read");
        benchmark::DoNotOptimize(f.clubRosters.size());
    }
    Counters(state, text);
}
BENCHMARK(BM_ParseMensWorld)->Unit(benchmark::kMillisecond);

void BM_SaveMensWorldSlot(benchmark::State& state) {
    benchscratch::ScratchFolder scratch("velmora-save-bench");
    const Franchise& world = MensWorld();
    for (auto _ : state) {
        if (!SaveFranchiseFile(world, 1)) state.SkipWithError("the save failed");
    }
    // Saving returns only success or failure, so the text is made again here, after timing, for
    // its size.
    Counters(state, SerializeFranchise(world));
}
BENCHMARK(BM_SaveMensWorldSlot)->Unit(benchmark::kMillisecond);

void BM_LoadMensWorldSlot(benchmark::State& state) {
    benchscratch::ScratchFolder scratch("velmora-save-bench");
    // Slot 1 must be written before the loop, since every pass reads that same file.
    if (!SaveFranchiseFile(MensWorld(), 1)) state.SkipWithError("the save failed");
    for (auto _ : state) {
        Franchise f;
        if (!LoadFranchiseFile(f, FranchiseSlotPath(1))) state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(f.clubRosters.size());
    }
    Counters(state, SerializeFranchise(MensWorld()));
}
BENCHMARK(BM_LoadMensWorldSlot)->Unit(benchmark::kMillisecond);

}  // namespace
