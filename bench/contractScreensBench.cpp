// The off-season contract screens on a generated men's world (about 13,000
// players): building the targets table over the free-agent pool and one
// re-sort, building the re-sign rows (the organisation's own roster and
// its players on every farm club), and the payroll lines the re-sign,
// qualifying-offer and targets screens compute every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "mensWorld.h"
#include "screens/market/faTargetsModel.h"
#include "screens/market/qualifyModel.h"
#include "screens/market/resignModel.h"

namespace {

using benchworld::MensWorld;

// The world with a fifth of the user's players in their last contract year.
const Franchise& ExpiringWorld() {
    static const Franchise world = [] {
        Franchise f = MensWorld();
        int n = 0;
        for (FranchisePlayer& p : f.roster.mainSkaters)
            if (n++ % 5 == 0) p.contract.years = 1;
        return f;
    }();
    return world;
}

ResignModel::Affiliations WorldMap() {
    return [] { return benchworld::Affiliations(); };
}

void BM_FaTargetsBuild(benchmark::State& state) {
    const Franchise& f = MensWorld();
    FaTargetsModel m(f);
    for (auto _ : state) {
        m.BuildRows();
        benchmark::DoNotOptimize(m.rows().data());
    }
    state.counters["rows"] = static_cast<double>(m.rows().size());
}
BENCHMARK(BM_FaTargetsBuild)->Unit(benchmark::kMillisecond);

// X on the targets table: the direction turned and every row re-sorted.
void BM_FaTargetsResort(benchmark::State& state) {
    const Franchise& f = MensWorld();
    FaTargetsModel m(f);
    m.BuildRows();
    FrameButtons x;
    x.x = true;
    for (auto _ : state) {
        m.Handle(x);
        benchmark::DoNotOptimize(m.rows().data());
    }
    state.counters["rows"] = static_cast<double>(m.rows().size());
}
BENCHMARK(BM_FaTargetsResort)->Unit(benchmark::kMillisecond);

void BM_ResignBuild(benchmark::State& state) {
    Franchise f = ExpiringWorld();
    ResignModel m(f, nullptr, SeasonYear(f), WorldMap());
    for (auto _ : state) {
        m.BuildRows();
        benchmark::DoNotOptimize(m.rows().data());
    }
    state.counters["rows"] = static_cast<double>(m.rows().size());
}
BENCHMARK(BM_ResignBuild)->Unit(benchmark::kMillisecond);

// The texts each screen's frame asks for: subtitle or summary with the
// payroll, and the cap warning.
void BM_ContractPayrollLinesPerFrame(benchmark::State& state) {
    Franchise f = ExpiringWorld();
    ResignModel resign(f, nullptr, SeasonYear(f), WorldMap());
    resign.BuildRows();
    QualifyModel qualify(f, WorldMap());
    qualify.BuildRows();
    FaTargetsModel targets(f);
    targets.BuildRows();
    for (auto _ : state) {
        std::string text = resign.Subtitle();
        benchmark::DoNotOptimize(resign.OverCap());
        text += qualify.Summary();
        benchmark::DoNotOptimize(qualify.OverCap());
        text += targets.Summary();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ContractPayrollLinesPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
