// Season start of a whole men's world: every league's schedule, and its
// regular seasons decided by quick simulation alone (no stat lines).
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "franchise/season.h"
#include "franchise/season/quickGame.h"
#include "franchise/season/seasonStart.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"

namespace {

// The men's leagues a franchise world plays, with their clubs.
std::map<std::string, std::vector<std::string>> MensWorld() {
    std::map<std::string, std::vector<std::string>> leagues;
    for (const TeamInfo& club : DefaultTeams()) {
        // A skipped club never creates its league's key, so every league in the map has at least
        // one club.
        if (IsWomenLeague(club.League) || club.League == "OTHER" || club.League == "INTL") continue;
        leagues[club.League].push_back(club.TeamID);
    }
    return leagues;
}

std::vector<Season> StartMensWorld(const std::map<std::string, std::vector<std::string>>& leagues, uint32_t seed) {
    std::vector<Season> seasons;
    // The map iterates in key order, so the seasons come out in the same order for the same clubs;
    // all leagues share one seed.
    for (const auto& [league, clubs] : leagues)
        seasons.push_back(StartSeason(league, "", clubs, LeagueSeasonGames(league), seed, 2031, 0));
    return seasons;
}

void BM_MensWorldSchedules(benchmark::State& state) {
    const auto leagues = MensWorld();
    size_t games = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        // The seed moves on each pass, so the time averages over different schedules instead of
        // repeating one. The seasons are also destroyed inside the timed pass.
        const std::vector<Season> seasons = StartMensWorld(leagues, seed++);
        // Reset so that the counter reports one world's games, not the sum over all passes.
        games = 0;
        for (const Season& s : seasons) games += s.schedule.size();
        benchmark::DoNotOptimize(seasons);
    }
    state.counters["leagues"] = static_cast<double>(leagues.size());
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_MensWorldSchedules)->Unit(benchmark::kMillisecond);

void BM_MensWorldRegularSeasonsByQuickGames(benchmark::State& state) {
    // Built once, outside the timing and from a fixed seed, so every pass plays identical
    // schedules.
    const std::vector<Season> seasons = StartMensWorld(MensWorld(), 20310917);
    size_t games = 0;
    for (auto _ : state) {
        games = 0;
        int goals = 0;
        for (const Season& s : seasons) {
            for (const ScheduledGame& g : s.schedule) {
                // The product wraps at 32 bits, and the running game index separates games of one
                // day in the same season. Before the season's seed is mixed in, day 1 with index 5
                // gives 0x9E3779B9 ^ 5 = 0x9E3779BC. As the index restarts each pass, every pass
                // simulates with the same seeds.
                const uint32_t seed =
                    (static_cast<uint32_t>(g.day) * 0x9E3779B9u) ^ s.seed ^ static_cast<uint32_t>(games);
                // Both clubs' ratings are fetched anew for every game, so the look-ups count in
                // the measured time.
                const TeamRatings home = ClubRatingsNow(nullptr, g.home);
                const TeamRatings away = ClubRatingsNow(nullptr, g.away);
                const GameResult r = SimulateGame(g.home, home, g.away, away, seed);
                goals += r.homeGoals + r.awayGoals;
                ++games;
            }
        }
        // The goal total exists only to keep the simulated results in use, so the compiler cannot
        // drop the work.
        benchmark::DoNotOptimize(goals);
    }
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_MensWorldRegularSeasonsByQuickGames)->Unit(benchmark::kMillisecond);

}  // namespace
