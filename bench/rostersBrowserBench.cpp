// The rosters browser's list build in a populated men's franchise (about
// 13,000 players): a world club's dressed tab (two runs of the line builder,
// the rights walk and the injury index) and the user's farm tab (the
// affiliates' players whose rights the club holds). Target: 5 ms a build.
#include <benchmark/benchmark.h>

#include <string>

#include "league/teamRepository.h"
#include "mensWorld.h"
#include "screens/roster/rostersBrowserModel.h"

namespace {

// A browser on the world's clubs with the cursor on `club`, its list open
// on `tab`.
RostersBrowserModel BrowserOn(const Franchise& world, const std::string& club, int tab) {
    BrowserSources sources;
    sources.authoredRoster = [](const std::string& id) {
        Roster r;
        r.teamId = id;
        return r;
    };
    sources.affiliations = [] { return benchworld::Affiliations(); };
    RostersBrowserModel m(true, &world, &world.season, world.runId, LoadTeams(), sources);
    FrameButtons down;
    down.down = true;
    for (size_t i = 0; i < m.clubs().size() && m.Highlighted()->TeamID != club; ++i) m.Handle(down, 1);
    FrameButtons confirm;
    confirm.confirm = true;
    m.Handle(confirm, 1);
    FrameButtons rb;
    rb.rb = true;
    for (int t = 0; t < tab; ++t) m.Handle(rb, 1);
    return m;
}

void BM_BuildRosterListDressed(benchmark::State& state) {
    const Franchise& world = benchworld::MensWorld();
    RostersBrowserModel m = BrowserOn(world, "boston", 0);
    for (auto _ : state) {
        m.BuildRosterList();
        benchmark::DoNotOptimize(m.entries().data());
    }
    state.SetLabel(m.selectedClub().TeamID + ": " + std::to_string(m.entries().size()) + " rows, " +
                   std::to_string(world.draftRights.size()) + " rights");
}
BENCHMARK(BM_BuildRosterListDressed)->Unit(benchmark::kMillisecond);

void BM_BuildRosterListFarm(benchmark::State& state) {
    const Franchise& world = benchworld::MensWorld();
    RostersBrowserModel m = BrowserOn(world, world.playerTeam, 2);
    for (auto _ : state) {
        m.BuildRosterList();
        benchmark::DoNotOptimize(m.entries().data());
    }
    state.SetLabel(m.selectedClub().TeamID + " farm tab: " + std::to_string(m.entries().size()) + " rows");
}
BENCHMARK(BM_BuildRosterListFarm)->Unit(benchmark::kMillisecond);

}  // namespace
