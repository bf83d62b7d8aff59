// The claims, loans and recruiting screens' lists on generated worlds: the
// waiver board with the players who may go down (a men's world with three
// players on waivers), the loan pool of a tier-3 club, and the recruiting
// table over a college world's candidates.
#include <benchmark/benchmark.h>

#include "../tests/franchise/collegeWorld.h"
#include "franchise/development/loanPools.h"
#include "franchise/development/recruiting.h"
#include "franchise/market/waiverBoard.h"
#include "league/teamRepository.h"
#include "mensWorld.h"
#include "ui/recruitRows.h"

namespace {

void BM_WaiverBoardWithDemotions(benchmark::State& state) {
    const Franchise& f = benchworld::MensWorld();
    size_t rows = 0;
    for (auto _ : state) {
        const auto board = WaiverBoardFor(f, f.playerTeam);
        const auto down = DemotionCandidatesFor(f, f.playerTeam);
        rows = board.size() + down.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_WaiverBoardWithDemotions)->Unit(benchmark::kMicrosecond);

void BM_BorrowableLoansTierThree(benchmark::State& state) {
    static const Franchise f = collegeworld::WorldAround("FARM_LEAGUE_TIER_3");
    size_t rows = 0;
    for (auto _ : state) {
        const auto pool = BorrowableLoansFor(f, f.league, CapSwitch::On);
        rows = pool.size();
        benchmark::DoNotOptimize(pool.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_BorrowableLoansTierThree)->Unit(benchmark::kMillisecond);

void BM_RecruitRowsCollege(benchmark::State& state) {
    static const Franchise f = collegeworld::CollegeWorld();
    static const std::vector<Recruit> candidates = RecruitCandidates(f);
    size_t rows = 0;
    for (auto _ : state) {
        const auto table =
            ui::RecruitRowsFor(candidates, 50, [](const std::string& club) { return ClubAbbrFor(club); }, 40);
        rows = table.size();
        benchmark::DoNotOptimize(table.data());
    }
    state.counters["candidates"] = static_cast<double>(candidates.size());
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RecruitRowsCollege)->Unit(benchmark::kMillisecond);

}  // namespace
