// The wait a new user sees before the first franchise (every club of a men's
// world loaded into an empty database) and a warm roster load afterwards.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/basePaths.h"
#include "league/database.h"
#include "league/defaultTeams.h"
#include "league/rosterLoader.h"
#include "league/rosterRepository.h"
#include "quietStderr.h"

namespace {

// The clubs a men's franchise world loads: every men's league but the rest
// of the world and the national teams, less the user's own club.
std::vector<std::string> MensWorldClubs() {
    std::vector<std::string> ids;
    for (const TeamInfo& team : DefaultTeams()) {
        const std::string& league = team.League;
        if (league.rfind("WOMEN_", 0) == 0 || league == "OTHER" || league == "INTL") continue;
        if (team.TeamID == "anaheim") continue;  // the user's club
        ids.push_back(team.TeamID);
    }
    return ids;
}

// A writable base of its own, so the benchmark never touches a real world.
struct ScratchBase {
    ScratchBase() {
        dir = std::filesystem::temp_directory_path() / "velmora-roster-bench";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data" / "db");
        previous = WritableBaseRef();
        WritableBaseRef() = dir.string() + "/";
    }
    ~ScratchBase() {
        WritableBaseRef() = previous;
        std::filesystem::remove_all(dir);
    }
    void EmptyDatabase() const {
        std::filesystem::remove(dir / "data" / "db" / "qel.db");
        std::filesystem::remove(dir / "data" / "db" / "qel.db-journal");
    }
    std::filesystem::path dir;
    std::string previous;
};

void BM_FirstLoadOfAMensWorld(benchmark::State& state) {
    ScratchBase base;
    const std::vector<std::string> clubs = MensWorldClubs();
    const benchquiet::QuietStderr quiet;  // the one generator-version line per run
    for (auto _ : state) {
        state.PauseTiming();
        base.EmptyDatabase();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LoadRosters(clubs, 1));
    }
    state.counters["clubs"] = static_cast<double>(clubs.size());
}
BENCHMARK(BM_FirstLoadOfAMensWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same first load one club per call (a connection and a commit each):
// what a caller pays that does not go through LoadRosters.
void BM_FirstLoadOfAMensWorldClubByClub(benchmark::State& state) {
    ScratchBase base;
    const std::vector<std::string> clubs = MensWorldClubs();
    const benchquiet::QuietStderr quiet;
    for (auto _ : state) {
        state.PauseTiming();
        base.EmptyDatabase();
        state.ResumeTiming();
        for (const std::string& club : clubs) benchmark::DoNotOptimize(LoadRoster(club, 1));
    }
}
BENCHMARK(BM_FirstLoadOfAMensWorldClubByClub)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_WarmLoadRoster(benchmark::State& state) {
    ScratchBase base;
    const std::vector<std::string> clubs = MensWorldClubs();
    {
        const benchquiet::QuietStderr quiet;  // the warm-up's generator-version line
        LoadRosters(clubs, 1);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // Opens the preferred file, checks schema and version, reads one club.
        benchmark::DoNotOptimize(LoadRoster(clubs[i++ % clubs.size()], 1));
    }
}
BENCHMARK(BM_WarmLoadRoster)->Unit(benchmark::kMicrosecond);

void BM_WarmRepositoryLoadRosterOnOpenConnection(benchmark::State& state) {
    ScratchBase base;
    const std::vector<std::string> clubs = MensWorldClubs();
    {
        const benchquiet::QuietStderr quiet;  // the warm-up's generator-version line
        LoadRosters(clubs, 1);
    }
    Database db;
    db.open(ResolvePreferredDbPath());
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RosterRepository::LoadRoster(db, clubs[i++ % clubs.size()]));
    }
}
BENCHMARK(BM_WarmRepositoryLoadRosterOnOpenConnection)->Unit(benchmark::kMicrosecond);

}  // namespace
