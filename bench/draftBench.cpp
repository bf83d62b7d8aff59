// The yearly entry draft on a generated men's world (about 13,000 players):
// the whole held draft (setup, class, order, 34 boards, run, picks recorded,
// ranks archived), and the class with the boards and the run alone.
#include <benchmark/benchmark.h>

#include "franchise/development/draftPicks.h"
#include "franchise/development/draftRun.h"
#include "franchise/development/draftedKeys.h"
#include "franchise/development/holdDraft.h"
#include "franchise/development/prospectSigning.h"
#include "league/defaultTeams.h"
#include "mensWorld.h"

namespace {

// The draft writes its picks into the franchise, so every pass starts from an undrafted copy made
// off the clock. The standings passed in belong to that same copy.
void BM_HoldDraft(benchmark::State& state) {
    const Franchise& world = benchworld::MensWorld();
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = world;
        state.ResumeTiming();
        const HeldDraft held = HoldDraft(f, f.season.standings);
        benchmark::DoNotOptimize(held.picks.size());
        state.counters["class"] = static_cast<double>(held.draftClass.size());
    }
}
BENCHMARK(BM_HoldDraft)->Unit(benchmark::kMillisecond);

// What the draft itself costs once the setup's roster copies exist.
void BM_DraftClassBoardsRunApply(benchmark::State& state) {
    const Franchise& world = benchworld::MensWorld();
    // Built once from the untouched world and reused: each pass starts from an equal copy of that
    // world, so the setup still fits it.
    const DraftSetup setup = BuildDraftSetup(world, world.season.standings);
    const int32_t year = SeasonYear(world);
    std::vector<std::string> clubs;
    // Only clubs of the drafting league get a scouting board.
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == setup.league) clubs.push_back(t.TeamID);
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = world;
        state.ResumeTiming();
        // The drafted keys are read before this pass applies any pick, so they hold only what the
        // world already had.
        const std::vector<DraftProspect> draftClass = BuildDraftClass(setup.rosters, DraftedKeys(f), setup.league);
        Standings table;
        table.rows = setup.standings;
        std::vector<DraftPick> picks = BuildDraftOrder(table, 7);
        std::map<std::string, std::vector<ScoutedProspect>> boards;
        for (const std::string& club : clubs) boards.emplace(club, ScoutBoard(draftClass, club, static_cast<uint32_t>(year)));
        // RunDraft works on the picks in place, so they can be applied only after it returns. The
        // boards are moved into the decider, which leaves the map unusable for another run and is
        // why each pass scouts them again.
        RunDraft(draftClass, picks, ScoutedDecider(std::move(boards)));
        for (const DraftPick& pick : picks) ApplyDraftPick(f, pick, draftClass, year);
        ArchiveDraftClassRanks(f, draftClass, year);
        benchmark::DoNotOptimize(f.draftPicks.size());
    }
}
BENCHMARK(BM_DraftClassBoardsRunApply)->Unit(benchmark::kMillisecond);

void BM_SignDraftedProspects(benchmark::State& state) {
    Franchise drafted = benchworld::MensWorld();
    // One untimed draft supplies the prospects to sign. Its return value is not needed, because
    // the signing works from what the draft stored in the franchise. Each pass then signs from a
    // fresh copy, since a second signing on the same franchise would find prospects already
    // handled.
    HoldDraft(drafted, drafted.season.standings);
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = drafted;
        state.ResumeTiming();
        ProspectSigningResult result;
        SignDraftedProspects(f, benchworld::Affiliations(), SeasonYear(f), 0, &result);
        benchmark::DoNotOptimize(result.placed);
    }
}
BENCHMARK(BM_SignDraftedProspects)->Unit(benchmark::kMillisecond);

}  // namespace
