// The stand-alone playoffs on the built-in club table: a 16-club top-league
// bracket seeded and simulated from the first game to the champion (up to
// 105 games, as SIM SERIES and SIM TO THE CHAMPION run them in one frame),
// and the club board of the 34 top-league clubs laid out afresh, as a
// league switch does. Target: each well inside one frame (16 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "league/defaultTeams.h"
#include "screens/setup/playoffsSetupModel.h"

namespace {

PlayoffsSeams MeasuredSeams() {
    PlayoffsSeams seams;
    seams.measure = [](const std::string& text, int pt) { return static_cast<int>(text.size()) * pt / 2; };
    return seams;
}

void BM_PlayoffsBracketToChampion(benchmark::State& state) {
    int games = 0;
    for (auto _ : state) {
        PlayoffsSetupModel m(PlayoffsMode::Playoffs, DefaultTeams(), 1920, 1080, MeasuredSeams());
        m.ConfirmSelection();  // TOP_LEAGUE: 4, 8 or 16, 16 preselected
        m.ConfirmSelection();
        m.ConfirmSelection();  // the user on seed 1
        games = m.SimGames(128, false);
        benchmark::DoNotOptimize(m.bracket().gameLog.data());
    }
    state.SetLabel(std::to_string(games) + " games");
}
BENCHMARK(BM_PlayoffsBracketToChampion)->Unit(benchmark::kMicrosecond);

void BM_PlayoffsBoardOnALeagueSwitch(benchmark::State& state) {
    PlayoffsSetupModel m(PlayoffsMode::BestOfSeven, DefaultTeams(), 1920, 1080, MeasuredSeams());
    FrameButtons rb;
    rb.rb = true;
    FrameButtons lb;
    lb.lb = true;
    bool forth = true;
    for (auto _ : state) {
        m.ProcessInput(forth ? rb : lb);
        forth = !forth;
        benchmark::DoNotOptimize(m.BoardView().cards.data());
    }
    state.SetLabel(std::to_string(m.boardBuilds()) + " boards built");
}
BENCHMARK(BM_PlayoffsBoardOnALeagueSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
