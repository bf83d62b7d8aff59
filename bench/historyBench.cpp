// The history archive's two hot writes: a men's world's year-end player
// seasons (target 250 ms) and one archived game of about 40 lines with its
// schema check (target 5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../tests/franchise/franchiseWorldFixture.h"
#include "benchScratch.h"
#include "engine/basePaths.h"
#include "history/historyRepository.h"

namespace {

// The other leagues of a men's world: every league table but the user's.
const LeagueSeasonTables& OtherLeagues() {
    static const LeagueSeasonTables tables = [] {
        const Franchise world = fixture::MakeWorld();
        LeagueSeasonTables out = world.worldStats;
        out.erase(world.league);
        return out;
    }();
    return tables;
}

// The same, topped up to `rows` lines with copies of its lines under other
// clubs (the fixture holds main squads only; a real world has more lines).
LeagueSeasonTables YearEndTables(size_t rows) {
    LeagueSeasonTables tables = OtherLeagues();
    size_t have = 0;
    for (const auto& [league, table] : tables) have += table.skaters.size() + table.goalies.size();
    SeasonStatTable& extra = tables["OTHER"];
    for (int copy = 0; have < rows; ++copy) {
        for (const auto& [league, table] : OtherLeagues()) {
            for (SeasonSkaterLine line : table.skaters) {
                if (have >= rows) break;
                line.club += "_" + std::to_string(copy);
                extra.skaters.push_back(std::move(line));
                ++have;
            }
        }
    }
    return tables;
}

size_t RowCount(const LeagueSeasonTables& tables) {
    size_t rows = 0;
    for (const auto& [league, table] : tables) rows += table.skaters.size() + table.goalies.size();
    return rows;
}

// A scratch writable base, so the archive lands under its data/custom/.
struct ScratchBase : benchscratch::ScratchBase {
    ScratchBase() : benchscratch::ScratchBase("velmora-history-bench") {}
    void RemoveArchive() const {
        std::error_code ec;
        std::filesystem::remove(folder / "data/custom/history.db", ec);
    }
};

// Argument: the rows to write; 0 writes the fixture world's other leagues as
// they are.
void BM_YearEndPlayerSeasons(benchmark::State& state) {
    const LeagueSeasonTables tables = YearEndTables(static_cast<size_t>(state.range(0)));
    ScratchBase scratch;
    for (auto _ : state) {
        state.PauseTiming();
        scratch.RemoveArchive();
        Database db;
        const bool ready = OpenHistoryArchive(db) &&
                           HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "boston", 2030) == 1;
        state.ResumeTiming();
        if (!ready || !HistoryRepository::RecordPlayerSeasons(db, 1, 2031, tables)) {
            state.SkipWithError("the year-end archive was not written");
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(RowCount(tables));
    state.counters["leagues"] = static_cast<double>(tables.size());
}
BENCHMARK(BM_YearEndPlayerSeasons)->Arg(0)->Arg(13000)->Unit(benchmark::kMillisecond);

// One game's lines: two clubs of 18 skaters and 2 goalies.
SeasonStatTable FortyLines() {
    SeasonStatTable t;
    for (const char* club : {"boston", "toronto"}) {
        for (int i = 0; i < 18; ++i) {
            SeasonSkaterLine s;
            s.club = club;
            s.number = i + 2;
            s.name = std::string(club) + " skater " + std::to_string(i);
            s.key = 1000 + static_cast<uint64_t>(i) + (club[0] == 't' ? 100 : 0);
            s.gamesPlayed = 1;
            s.goals = i % 3 == 0;
            s.assists = i % 4 == 0;
            s.shots = i % 5;
            s.timeOnIce = 900.5f + static_cast<float>(i);
            t.skaters.push_back(s);
        }
        for (int i = 0; i < 2; ++i) {
            SeasonGoalieLine g;
            g.club = club;
            g.number = 30 + i;
            g.name = std::string(club) + " goalie " + std::to_string(i);
            g.key = 2000 + static_cast<uint64_t>(i) + (club[0] == 't' ? 100 : 0);
            g.gamesPlayed = 1;
            g.saves = 25;
            g.shotsAgainst = 27;
            g.minutesPlayed = i == 0 ? 60.0f : 0.0f;
            t.goalies.push_back(g);
        }
    }
    return t;
}

// The archive holds a season's worth of games already; each iteration
// archives the next one on the open connection.
void BM_RecordGame(benchmark::State& state) {
    ScratchBase scratch;
    Database db;
    const SeasonStatTable lines = FortyLines();
    if (!OpenHistoryArchive(db) || HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", "boston", 2030) != 1) {
        state.SkipWithError("the archive did not open");
        return;
    }
    int32_t index = 0;
    for (; index < 82; ++index)
        HistoryRepository::RecordGame(db, 1, 2030, index, false, "boston", "toronto", 3, 2, false, lines);
    for (auto _ : state) {
        if (!HistoryRepository::RecordGame(db, 1, 2031, index++, false, "boston", "toronto", 3, 2, false, lines)) {
            state.SkipWithError("the game was not archived");
            break;
        }
    }
    state.counters["lines"] = static_cast<double>(lines.skaters.size() + lines.goalies.size());
}
BENCHMARK(BM_RecordGame)->Unit(benchmark::kMillisecond);

// The same with the connection opened for the task, as the season hub does.
void BM_RecordGameOpeningTheArchive(benchmark::State& state) {
    ScratchBase scratch;
    const SeasonStatTable lines = FortyLines();
    int32_t index = 0;
    for (auto _ : state) {
        Database db;
        if (!OpenHistoryArchive(db) ||
            !HistoryRepository::RecordGame(db, 1, 2031, index++, false, "boston", "toronto", 3, 2, false, lines)) {
            state.SkipWithError("the game was not archived");
            break;
        }
    }
}
BENCHMARK(BM_RecordGameOpeningTheArchive)->Unit(benchmark::kMillisecond);

}  // namespace
