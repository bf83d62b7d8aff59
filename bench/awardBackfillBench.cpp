// The award backfill over a three-season men's franchise archive: every game
// of the user's top league with its lines (regular season and playoffs) and
// every other league's year-end player seasons. The first call decides and
// stores every season and league; the second, which the awards screen makes
// each time it opens, finds everything stored (target 20 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "awardArchive.h"
#include "benchScratch.h"
#include "engine/basePaths.h"
#include "history/awardsArchive.h"
#include "history/historyRepository.h"
#include "league/leagueRules.h"

namespace {

namespace fs = std::filesystem;
using awardarchive::Template;

struct Scratch : benchscratch::ScratchBase {
    Scratch() : benchscratch::ScratchBase("velmora-award-backfill-bench", "data/custom") {}
    bool Fresh() const {
        std::error_code ec;
        fs::copy_file(Template(), folder / "data/custom/history.db", fs::copy_options::overwrite_existing, ec);
        return !ec;
    }
};

void Describe(benchmark::State& state, Database& db) {
    const DbRows lines = db.query("SELECT COUNT(*) FROM HistorySkaterLines;");
    const DbRows seasons = db.query("SELECT COUNT(*) FROM HistoryPlayerSeasons;");
    const DbRows awards = db.query("SELECT COUNT(*) FROM HistoryAwards;");
    if (!lines.empty()) state.counters["skaterLines"] = std::stod(lines[0][0]);
    if (!seasons.empty()) state.counters["playerSeasons"] = std::stod(seasons[0][0]);
    if (!awards.empty()) state.counters["awardRows"] = std::stod(awards[0][0]);
}

void BM_AwardBackfillFirstCall(benchmark::State& state) {
    if (Template().empty()) {
        state.SkipWithError("the archive could not be built");
        return;
    }
    Scratch scratch;
    for (auto _ : state) {
        state.PauseTiming();
        Database db;
        const bool ready = scratch.Fresh() && OpenHistoryArchive(db);
        state.ResumeTiming();
        if (!ready || !AwardsRepository::BackfillFromArchive(db, 1, "TOP_LEAGUE")) {
            state.SkipWithError("the backfill failed");
            break;
        }
        state.PauseTiming();
        Describe(state, db);
        db.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AwardBackfillFirstCall)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AwardBackfillSecondCall(benchmark::State& state) {
    if (Template().empty()) {
        state.SkipWithError("the archive could not be built");
        return;
    }
    Scratch scratch;
    Database db;
    if (!scratch.Fresh() || !OpenHistoryArchive(db) || !AwardsRepository::BackfillFromArchive(db, 1, "TOP_LEAGUE")) {
        state.SkipWithError("the first backfill failed");
        return;
    }
    for (auto _ : state) {
        if (!AwardsRepository::BackfillFromArchive(db, 1, "TOP_LEAGUE")) {
            state.SkipWithError("the backfill failed");
            break;
        }
    }
    Describe(state, db);
}
BENCHMARK(BM_AwardBackfillSecondCall)->Unit(benchmark::kMillisecond);

// The same as the awards screen runs it: the archive opened for the task.
void BM_AwardBackfillSecondCallOpeningTheArchive(benchmark::State& state) {
    if (Template().empty()) {
        state.SkipWithError("the archive could not be built");
        return;
    }
    Scratch scratch;
    {
        Database db;
        if (!scratch.Fresh() || !OpenHistoryArchive(db) ||
            !AwardsRepository::BackfillFromArchive(db, 1, "TOP_LEAGUE")) {
            state.SkipWithError("the first backfill failed");
            return;
        }
    }
    for (auto _ : state) {
        Database db;
        if (!OpenHistoryArchive(db) || !AwardsRepository::BackfillFromArchive(db, 1, "TOP_LEAGUE")) {
            state.SkipWithError("the backfill failed");
            break;
        }
    }
}
BENCHMARK(BM_AwardBackfillSecondCallOpeningTheArchive)->Unit(benchmark::kMillisecond);

}  // namespace
