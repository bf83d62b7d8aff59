// Cost of loading the club list from a seeded world database and of the
// club look-ups that nearly every screen and the season code call in loops.
#include "league/database.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/teamRepository.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the benchmark body inside a fresh temporary working folder holding a
// seeded world database, and puts everything back afterwards.
class SeededFolder {
public:
    SeededFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        dir_ = pattern;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        std::filesystem::create_directories("data/db");
        LoadTeams();  // first load seeds the table; every later one is warm
    }
    ~SeededFolder() {
        if (dir_.empty()) return;
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    bool ok() const { return !dir_.empty(); }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

// The look-ups build their process-wide indexes on first use, from a load of
// their own; doing that inside a seeded folder keeps the working folder clean.
void WarmIndexes() {
    static const bool warmed = [] {
        SeededFolder folder;
        ClubNameFor("anaheim");
        ClubLabelFor("anaheim");
        LeagueForTeam("anaheim");
        return true;
    }();
    (void)warmed;
}

std::vector<std::string> AllClubIds() {
    WarmIndexes();
    std::vector<std::string> ids;
    for (const TeamInfo& t : DefaultTeams()) ids.push_back(t.TeamID);
    return ids;
}

}  // namespace

static void BM_LoadTeamsWarm(benchmark::State& state) {
    SeededFolder folder;
    if (!folder.ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state) {
        std::vector<TeamInfo> teams = LoadTeams();
        benchmark::DoNotOptimize(teams.data());
    }
}
BENCHMARK(BM_LoadTeamsWarm)->Unit(benchmark::kMillisecond);

static void BM_ClubNameFor(benchmark::State& state) {
    const std::vector<std::string> ids = AllClubIds();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClubNameFor(ids[i]).size());
        if (++i == ids.size()) i = 0;
    }
}
BENCHMARK(BM_ClubNameFor);

static void BM_ClubAbbrAndLeagueFor(benchmark::State& state) {
    const std::vector<std::string> ids = AllClubIds();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClubAbbrFor(ids[i]).size() + ClubLeagueFor(ids[i]).size());
        if (++i == ids.size()) i = 0;
    }
}
BENCHMARK(BM_ClubAbbrAndLeagueFor);

static void BM_ClubLabelFor(benchmark::State& state) {
    const std::vector<std::string> ids = AllClubIds();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClubLabelFor(ids[i]).size());
        if (++i == ids.size()) i = 0;
    }
}
BENCHMARK(BM_ClubLabelFor);

static void BM_LeagueForTeam(benchmark::State& state) {
    const std::vector<std::string> ids = AllClubIds();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LeagueForTeam(ids[i]));
        if (++i == ids.size()) i = 0;
    }
}
BENCHMARK(BM_LeagueForTeam);

static void BM_ClubNameForUnknown(benchmark::State& state) {
    WarmIndexes();
    const std::string id = "no_such_club";
    for (auto _ : state) benchmark::DoNotOptimize(ClubNameFor(id).size());
}
BENCHMARK(BM_ClubNameForUnknown);
