// The online draft's computer run on a generated men's world (a class of
// about 5,000): every pick of a draft with no GM seated made in one frame,
// each committed through the league reducer as the host's lobby would.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "franchise/franchise.h"
#include "franchise/online/leagueEvent.h"
#include "franchise/online/leagueReducer.h"
#include "league/defaultTeams.h"
#include "mensWorld.h"
#include "screens/online/onlineDraftModel.h"

namespace {

void BM_OnlineDraftComputerRun(benchmark::State& state) {
    const Franchise& world = benchworld::MensWorld();
    size_t picks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<Franchise>(world);
        f->gmSeats.clear();
        // Every club of the draft league sits in the online league.
        for (const TeamInfo& t : DefaultTeams()) {
            if (t.League != "TOP_LEAGUE") continue;
            auto& teams = f->season.alignment.teams;
            if (std::none_of(teams.begin(), teams.end(), [&](const TeamAlignment& a) { return a.club == t.TeamID; }))
                teams.push_back(TeamAlignment{t.TeamID});
        }
        picks = 0;
        Franchise& franchise = *f;
        auto model = std::make_unique<OnlineDraftModel>(
            franchise,
            [&franchise, &picks](const LeagueEvent& event, std::string* reason) {
                if (!ReduceLeagueEvent(franchise, event, reason)) return false;
                if (event.type == LeagueEvent::DraftPicked) ++picks;
                return true;
            },
            [] {}, nullptr);
        state.ResumeTiming();
        model->Update(0);
        benchmark::DoNotOptimize(model->closed());
        state.PauseTiming();
        model.reset();
        f.reset();
        state.ResumeTiming();
    }
    state.counters["picks"] = static_cast<double>(picks);
}
BENCHMARK(BM_OnlineDraftComputerRun)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
