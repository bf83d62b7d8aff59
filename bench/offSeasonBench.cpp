// The off-season on a generated men's world (about 13,000 players) whose
// regular season has been played: each half on its own, the second half
// again in the world's tenth year, and a whole year (the next regular season
// and its year end).
#include <benchmark/benchmark.h>

#include "../tests/franchise/upkeepWorld.h"
#include "engine/randomSeam.h"
#include "franchise/development/captaincyArchive.h"
#include "franchise/development/draftClass.h"
#include "franchise/development/franchiseOffSeason.h"
#include "franchise/development/franchiseOffSeasonCompletion.h"
#include "franchise/development/holdDraft.h"
#include "franchise/yearRunner.h"
#include "league/defaultTeams.h"

namespace {

constexpr uint32_t kSeed = 20310901u;

struct PlayedWorld {
    Franchise franchise;
    SeasonRun run;
};

// The world at the end of its first regular season, its draft held.
const PlayedWorld& SeasonPlayed() {
    static const PlayedWorld world = [] {
        PlayedWorld w;
        w.franchise = upkeep::MensWorld();
        w.run = StartSeasonRun(w.franchise, DefaultTeams(), upkeep::Affiliations(), kSeed, SeasonRunRules{});
        PlayRegularSeason(w.franchise, w.run);
        HoldDraft(w.franchise, w.franchise.season.standings, {}, w.run.clubs);
        ArchiveCaptaincySeason(w.franchise, SeasonYear(w.franchise));
        return w;
    }();
    return world;
}

PreparedOffSeason FirstHalf(Franchise& f, const SeasonRun& run, const Season& finished,
                            const std::vector<std::string>& clubs) {
    const int32_t last = finished.LastCompletedDay();
    const OffSeasonContext context{finished, last, OffSeasonSeed(finished.seed, last), run.affiliations, clubs,
                                   prospect::MakeProspectSkater, prospect::MakeProspectGoalie, {}, CapSwitch::On};
    return PrepareFranchiseOffSeason(f, context);
}

void BM_OffSeasonFirstHalf(benchmark::State& state) {
    const PlayedWorld& w = SeasonPlayed();
    const std::vector<std::string> clubs = OffSeasonWorldClubs(w.franchise, w.run.clubs);
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = w.franchise;
        const Season finished = f.season;
        state.ResumeTiming();
        benchmark::DoNotOptimize(FirstHalf(f, w.run, finished, clubs).juniorLeavers.size());
    }
}
BENCHMARK(BM_OffSeasonFirstHalf)->Unit(benchmark::kMillisecond);

void BM_OffSeasonSecondHalf(benchmark::State& state) {
    const PlayedWorld& w = SeasonPlayed();
    const std::vector<std::string> clubs = OffSeasonWorldClubs(w.franchise, w.run.clubs);
    Franchise prepared = w.franchise;
    const Season finished = prepared.season;
    const PreparedOffSeason half = FirstHalf(prepared, w.run, finished, clubs);
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = prepared;
        state.ResumeTiming();
        benchmark::DoNotOptimize(CompleteFranchiseOffSeason(f, half, {}, {}).capTrades);
    }
}
BENCHMARK(BM_OffSeasonSecondHalf)->Unit(benchmark::kMillisecond);

// The world at the end of its tenth regular season, built by the year
// runner (nine whole years, then the tenth season, its draft and the first
// half): the pool, the histories and the lists as the years leave them.
// Building it plays ten seasons (half a minute or more), so it is made only
// when this benchmark runs; `pool` counts the free agents the half starts with.
struct YearTenWorld {
    Franchise franchise;
    PreparedOffSeason half;
};

const YearTenWorld& YearTenPrepared() {
    static const YearTenWorld world = [] {
        YearTenWorld w;
        w.franchise = upkeep::MensWorld();
        SeasonRun run = StartSeasonRun(w.franchise, DefaultTeams(), upkeep::Affiliations(), kSeed, SeasonRunRules{});
        uint32_t stream = kSeed;
        norvik::SetClockSeedSource([&stream] { return stream = stream * 1664525u + 1013904223u; });
        PlayWholeYears(w.franchise, run, 9);
        PlayRegularSeason(w.franchise, run);
        HoldOwedDraft(w.franchise, w.franchise.season.standings, {}, run.clubs);
        w.half = PrepareYearEnd(w.franchise, run, {});
        norvik::SetClockSeedSource({});
        return w;
    }();
    return world;
}

void BM_OffSeasonSecondHalfYearTen(benchmark::State& state) {
    const YearTenWorld& w = YearTenPrepared();
    state.counters["pool"] = static_cast<double>(w.franchise.freeAgentPool.mainSkaters.size() +
                                                 w.franchise.freeAgentPool.mainGoalies.size());
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = w.franchise;
        state.ResumeTiming();
        benchmark::DoNotOptimize(CompleteFranchiseOffSeason(f, w.half, {}, {}).capTrades);
    }
}
BENCHMARK(BM_OffSeasonSecondHalfYearTen)->Unit(benchmark::kMillisecond);

// A whole year from a world whose first year ended: the regular season and its year end.
void BM_WholeYear(benchmark::State& state) {
    static const PlayedWorld start = [] {
        PlayedWorld w = SeasonPlayed();
        norvik::SetClockSeedSource([] { return kSeed; });
        AdvanceFranchiseYearHeadless(w.franchise, w.run);
        norvik::SetClockSeedSource({});
        return w;
    }();
    norvik::SetClockSeedSource([] { return kSeed; });
    for (auto _ : state) {
        state.PauseTiming();
        PlayedWorld w = start;
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlayWholeYears(w.franchise, w.run, 1));
    }
    norvik::SetClockSeedSource({});
}
BENCHMARK(BM_WholeYear)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
