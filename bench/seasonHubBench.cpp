// The season hub's regular season played through its model, as SIM DAY
// pressed day after day with no prompts, on a new men's franchise (with a
// history run, and without one for comparison), and the one save that follows: the fixtures, the franchise day
// advance, the other leagues, the archive rows (each day's lines folded into
// the indexed tables as the archive is closed) and the save file. The
// counters give the seconds of each stage per season, and (untimed) of any
// fold a later reader still finds to do, which is none now. ADVANCE TO NEXT
// SEASON from the end of the playoffs to the new season's save, by stage.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "benchScratch.h"
#include "engine/gameSettings.h"
#include "franchise/playoffs.h"
#include "franchise/seasonRunner.h"
#include "franchise/session.h"
#include "history/historyRepository.h"
#include "league/defaultTeams.h"
#include "mensWorld.h"
#include "screens/hub/seasonHubModel.h"

namespace {

const Franchise& FreshMensWorld() {
    static const Franchise world = upkeep::MensWorld();
    return world;
}

// The process's CPU time: the split adds up to the CPU column.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_SeasonHubRegularSeason(benchmark::State& state) {
    SeasonRunSplit split;
    double fold = 0.0;
    int64_t days = 0;
    for (auto _ : state) {
        state.PauseTiming();
        benchscratch::ScratchBase base("velmora-bench-season-hub");
        Franchise f = FreshMensWorld();
        SeasonRun run = StartSeasonRun(f, DefaultTeams(), upkeep::Affiliations(), 20310901u, SessionRules(GameSettings()));
        if (state.range(0) != 0) {
            Database archive;
            if (OpenHistoryArchive(archive))
                f.runId = HistoryRepository::CreateRun(archive, "franchise", f.league, f.playerTeam, f.startYear);
        }
        f.season.runId = f.runId;
        f.slot = 1;
        std::unique_ptr<FranchiseSession> session = OpenSession(std::move(f), std::move(run));
        session->run.clock = CpuSeconds;
        SeasonHubModel hub(*session);
        const Season& season = hub.season();
        state.ResumeTiming();
        while (season.nextGame < static_cast<int32_t>(season.schedule.size())) {
            hub.SimOneDay();
            ++days;
        }
        hub.FlushPendingSave();
        state.PauseTiming();
        // Each day folded its own lines; what a reader would still fold is
        // measured to show it stays nothing.
        if (state.range(0) != 0) {
            Database archive;
            const double start = CpuSeconds();
            if (OpenHistoryArchive(archive)) history::FoldPendingLines(archive);
            fold += CpuSeconds() - start;
        }
        const SeasonRunSplit& s = session->run.split;
        split.fixtures += s.fixtures;
        split.dayAdvance += s.dayAdvance;
        split.worldAdvance += s.worldAdvance;
        split.archive += s.archive;
        split.save += s.save;
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["fixtures_s"] = split.fixtures / n;
    state.counters["day_advance_s"] = split.dayAdvance / n;
    state.counters["world_advance_s"] = split.worldAdvance / n;
    state.counters["archive_s"] = split.archive / n;
    state.counters["save_s"] = split.save / n;
    state.counters["later_fold_s"] = fold / n;
    state.counters["days"] = static_cast<double>(days) / n;
}
// Argument 1: with a history run, as a new franchise has; 0: without one, so
// the difference is what the archive costs.
BENCHMARK(BM_SeasonHubRegularSeason)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {

// The user's season played out by fixed results and its playoffs decided,
// the higher seed winning every series: the hub as it offers the advance.
void EndSeason(Season& season) {
    while (season.nextGame < static_cast<int32_t>(season.schedule.size())) {
        const ScheduledGame& g = season.schedule[static_cast<size_t>(season.nextGame)];
        season.Advance(GameResult{g.home, g.away, 3, 1, false, 3});
    }
    season.playoffs = StartPlayoffs(season.standings, 16, BracketRule::Reseed);
    for (auto& round : season.playoffs.rounds)
        for (PlayoffSeries& s : round) s.winsNeeded = 4;
    while (const auto next = NextPlayoffSeries(season.playoffs))
        for (int32_t w = 0; w < next->winsNeeded; ++w) AdvancePlayoffs(season.playoffs, next->higherSeed);
}

// ADVANCE TO NEXT SEASON through the model on a men's franchise with a
// history run, from the entry to the new season's save written. The
// counters give the CPU seconds of each progress stage (wrapping up with the
// draft, the first half, free agency, the cap trading, building the season)
// and of the save; each decision screen is left at once, choosing nothing.
void BM_SeasonHubAdvanceToNextSeason(benchmark::State& state) {
    double stages[5] = {0, 0, 0, 0, 0};
    double save = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        benchscratch::ScratchBase base("velmora-bench-season-hub-advance");
        Franchise f = FreshMensWorld();
        SeasonRun run = StartSeasonRun(f, DefaultTeams(), upkeep::Affiliations(), 20310901u, SessionRules(GameSettings()));
        EndSeason(f.season);
        Database archive;
        if (OpenHistoryArchive(archive))
            f.runId = HistoryRepository::CreateRun(archive, "franchise", f.league, f.playerTeam, f.startYear);
        f.season.runId = f.runId;
        f.slot = 1;
        std::unique_ptr<FranchiseSession> session = OpenSession(std::move(f), std::move(run));
        SeasonHubModel hub(*session);
        int stage = -1;
        double mark = 0.0;
        hub.SetProgressReport([&](int now, int, int) {
            if (now == stage) return;
            const double t = CpuSeconds();
            if (stage >= 0) stages[stage] += t - mark;
            stage = now;
            mark = t;
        });
        for (size_t i = 0; i < hub.items().size(); ++i)
            if (hub.items()[i] == SeasonHubItem::AdvanceSeason) hub.SetCursor(static_cast<int>(i));
        state.ResumeTiming();
        hub.Activate();
        // Each decision screen left at once as finished, choosing nothing.
        for (HubOutcome outcome = hub.TakeOutcome(); outcome.open != HubOutcome::Open::Nothing;
             outcome = hub.TakeOutcome()) {
            if (outcome.open == HubOutcome::Open::Ceremony) break;
            *hub.decisionDoneSlot() = true;
            hub.Resume();
        }
        const double beforeSave = CpuSeconds();
        if (stage >= 0) stages[stage] += beforeSave - mark;
        hub.FlushPendingSave();
        save += CpuSeconds() - beforeSave;
    }
    const auto n = static_cast<double>(state.iterations());
    static const char* kNames[5] = {"wrap_up_s", "first_half_s", "free_agency_s", "cap_trading_s", "new_season_s"};
    for (int i = 0; i < 5; ++i) state.counters[kNames[i]] = stages[i] / n;
    state.counters["save_s"] = save / n;
}
BENCHMARK(BM_SeasonHubAdvanceToNextSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
