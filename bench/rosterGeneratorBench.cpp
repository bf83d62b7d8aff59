// Building a league world generates every club's roster at once; the whole
// table of clubs should take well under 50 ms.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "league/defaultTeams.h"
#include "league/rosterGenerator.h"

// Every club, one shared set of used names, as a new franchise world does.
static void BM_GenerateAllClubRosters(benchmark::State& state) {
    const auto& teams = DefaultTeams();
    for (auto _ : state) {
        std::set<std::string> used;
        int firstId = 1;
        for (const TeamInfo& team : teams) {
            Roster r = GenerateRoster(team.TeamID, TeamTemplate(team.TeamID), firstId, &used);
            benchmark::DoNotOptimize(r);
            firstId += 20;
        }
    }
    state.counters["clubs"] = static_cast<double>(teams.size());
}
BENCHMARK(BM_GenerateAllClubRosters)->Unit(benchmark::kMillisecond);

// The same without a name set (names may repeat across clubs).
static void BM_GenerateAllClubRostersNoNameSet(benchmark::State& state) {
    const auto& teams = DefaultTeams();
    for (auto _ : state) {
        for (const TeamInfo& team : teams) {
            Roster r = GenerateRoster(team.TeamID, TeamTemplate(team.TeamID), 0, nullptr);
            benchmark::DoNotOptimize(r);
        }
    }
}
BENCHMARK(BM_GenerateAllClubRostersNoNameSet)->Unit(benchmark::kMillisecond);

static void BM_GenerateOneRoster(benchmark::State& state) {
    const TeamRosterTemplate t = TeamTemplate("carolina");
    for (auto _ : state) {
        Roster r = GenerateRoster("carolina", t, 1, nullptr);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_GenerateOneRoster)->Unit(benchmark::kMicrosecond);
