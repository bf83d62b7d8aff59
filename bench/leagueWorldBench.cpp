// The longest wait before a new player's first franchise: a whole men's
// league world built and seeded, on a fresh install (no league database yet)
// and with the world's rosters already stored.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/basePaths.h"
#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "league/rosterGenerator.h"
#include "quietStderr.h"

namespace {

// A writable base of its own, so the benchmark never touches a real world.
struct ScratchBase {
    ScratchBase() {
        dir = std::filesystem::temp_directory_path() / "velmora-world-bench";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        previous = WritableBaseRef();
        WritableBaseRef() = dir.string() + "/";
    }
    ~ScratchBase() {
        WritableBaseRef() = previous;
        std::filesystem::remove_all(dir);
    }
    // As on a fresh install: not even the database's folder.
    void FreshInstall() const { std::filesystem::remove_all(dir / "data"); }
    std::filesystem::path dir;
    std::string previous;
};

Franchise NewMensFranchise() {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "anaheim";
    f.startYear = 2031;
    f.roster = FromGameRoster(GenerateRoster("anaheim", TeamTemplate("anaheim"), 1, nullptr));
    return f;
}

void BM_NewMensWorldFromAnEmptyDatabase(benchmark::State& state) {
    ScratchBase base;
    const benchquiet::QuietStderr quiet;  // the generator-version line of each run
    size_t clubs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        base.FreshInstall();
        Franchise f = NewMensFranchise();
        state.ResumeTiming();
        BuildLeagueWorld(f, 1);
        clubs = f.clubRosters.size();
        benchmark::DoNotOptimize(f);
    }
    state.counters["clubs"] = static_cast<double>(clubs);
}
BENCHMARK(BM_NewMensWorldFromAnEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NewMensWorldFromASeededDatabase(benchmark::State& state) {
    ScratchBase base;
    {
        Franchise warm = NewMensFranchise();
        BuildLeagueWorld(warm, 1);
    }
    size_t clubs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Franchise f = NewMensFranchise();
        state.ResumeTiming();
        BuildLeagueWorld(f, 1);
        clubs = f.clubRosters.size();
        benchmark::DoNotOptimize(f);
    }
    state.counters["clubs"] = static_cast<double>(clubs);
}
BENCHMARK(BM_NewMensWorldFromASeededDatabase)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
