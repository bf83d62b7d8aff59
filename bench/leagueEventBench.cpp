// The online league's event path: reading one trade line as every joiner
// reads each EVENT message (target 2 microseconds), and the reducer's day
// advance on the generated men's world with its other leagues, as the host
// and every joiner run it once a session day.
#include <benchmark/benchmark.h>

#include "franchise/online/leagueEvent.h"
#include "franchise/online/leagueReducer.h"
#include "franchise/seasonRunner.h"
#include "league/defaultTeams.h"
#include "mensWorld.h"

namespace {

void BM_DecodeTradeLine(benchmark::State& state) {
    const std::string line =
        "20 1 boston boston carolina 2031 41 p/5521/boston,d/2032/1/boston,p/8812345/boston p/77/carolina";
    for (auto _ : state) {
        LeagueEvent e;
        const bool ok = DecodeEvent(line, e);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(e.trade.firstGives.data());
    }
}
BENCHMARK(BM_DecodeTradeLine)->Unit(benchmark::kMicrosecond);

// The men's world with its season started (the other leagues too) and the
// top league's first game day played.
const Franchise& DayZeroPlayed() {
    static const Franchise world = [] {
        Franchise f = upkeep::MensWorld();
        StartSeasonRun(f, DefaultTeams(), upkeep::Affiliations(), 20310901u, SeasonRunRules{});
        for (const ScheduledGame& game : f.season.schedule)
            if (game.day == 0) f.season.Advance({game.home, game.away, 3, 2, false, 3});
        return f;
    }();
    return world;
}

void BM_ReduceDayAdvanced(benchmark::State& state) {
    const Franchise& played = DayZeroPlayed();
    LeagueEvent day;
    day.type = LeagueEvent::DayAdvanced;
    day.actor = "host";
    day.league = played.season.league;
    day.day = 0;
    day.injuryRate = 35;
    const ReduceContext context = league::DatabaseRosterContext();
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = played;
        state.ResumeTiming();
        const bool ok = ReduceLeagueEvent(f, day, nullptr, &context);
        benchmark::DoNotOptimize(ok);
        state.PauseTiming();
        if (!ok) state.SkipWithError("the day event was refused");
        f = Franchise{};  // freed outside the timing
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReduceDayAdvanced)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
