// The leader tables: the main menu's preview switching league (both made-up
// tables of the top league, about 30 ms at most), and the season leaders'
// rows over a whole played top-league season (about 5 ms at most), with the
// franchise that places every player and without one.
#include <benchmark/benchmark.h>

#include "franchise/seasonRunner.h"
#include "league/defaultTeams.h"
#include "mensWorld.h"
#include "match/overlays/leagueLeaders.h"
#include "screens/reports/seasonLeadersModel.h"

namespace {

void BM_LeagueLeadersSwitch(benchmark::State& state) {
    for (auto _ : state) {
        auto skaters = rink::BuildLeagueLeaders("TOP_LEAGUE");
        auto goalies = rink::BuildGoalieLeaders("TOP_LEAGUE");
        benchmark::DoNotOptimize(skaters);
        benchmark::DoNotOptimize(goalies);
    }
}
BENCHMARK(BM_LeagueLeadersSwitch)->Unit(benchmark::kMillisecond);

// The men's world after a whole regular season played by the season runner.
const Franchise& PlayedSeason() {
    static const Franchise played = [] {
        Franchise f = upkeep::MensWorld();
        SeasonRun run = StartSeasonRun(f, DefaultTeams(), upkeep::Affiliations(), 20310901u, SeasonRunRules{});
        PlayRegularSeason(f, run);
        return f;
    }();
    return played;
}

void SeasonLeadersRows(benchmark::State& state, bool withFranchise) {
    const Franchise& f = PlayedSeason();
    const SeasonStatTable& table = f.worldStats.at(f.league);
    SeasonLeadersModel model(f.season, table, false, withFranchise ? &f : nullptr, false);
    for (auto _ : state) {
        model.BuildRows();
        benchmark::DoNotOptimize(model.allSkaters().data());
    }
    state.counters["skater_lines"] = static_cast<double>(table.skaters.size());
    state.counters["goalie_lines"] = static_cast<double>(table.goalies.size());
}

void BM_SeasonLeadersBuildRows(benchmark::State& state) { SeasonLeadersRows(state, true); }
BENCHMARK(BM_SeasonLeadersBuildRows)->Unit(benchmark::kMillisecond);

void BM_SeasonLeadersBuildRowsWithoutFranchise(benchmark::State& state) { SeasonLeadersRows(state, false); }
BENCHMARK(BM_SeasonLeadersBuildRowsWithoutFranchise)->Unit(benchmark::kMillisecond);

}  // namespace
