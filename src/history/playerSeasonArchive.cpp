// The year-end archive of the leagues simulated without game lines: one row
// per player line of each league's season table.
#include "history/historyRepository.h"
#include "history/statColumns.h"

namespace {

constexpr int32_t kPositionSkater = 0;
constexpr int32_t kPositionGoalie = 1;

// The identity columns, then the skater and the goalie statistic columns; a
// row fills its own position's and zeroes the other's.
std::string InsertPlayerSeasonSql() {
    std::string sql =
        "INSERT INTO HistoryPlayerSeasons (RunID, SeasonYear, PlayerKey, TeamID, LeagueID, Position, GP, Name, "
        "Number, " +
        history::SkaterStatColumns() + ", " + history::GoalieStatColumns() + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?";
    for (std::size_t i = 0; i < history::kSkaterStatColumnCount + history::kGoalieStatColumnCount; ++i) sql += ", ?";
    return sql + ");";
}

template <class Line>
void AppendIdentity(std::vector<SqlValue>& values, int32_t runId, int32_t seasonYear, const std::string& league,
                    int32_t position, const Line& line) {
    values.assign({runId, seasonYear, line.key, line.club, league, position, line.gamesPlayed, line.name,
                   line.number});
}

}  // namespace

bool HistoryRepository::RecordPlayerSeasons(Database& db, int32_t runId, int32_t seasonYear,
                                            const LeagueSeasonTables& tables) {
    if (!EnsureSchema(db) || runId <= 0 || tables.empty()) return false;
    // One transaction for the whole year-end: every league's rows are stored
    // together or not at all, and a world's worth of rows costs one commit.
    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    static const std::string kInsertPlayerSeason = InsertPlayerSeasonSql();
    DbStatement insert = db.prepare(kInsertPlayerSeason);
    if (!insert.ok()) return false;
    std::vector<SqlValue> values;
    values.reserve(9 + history::kSkaterStatColumnCount + history::kGoalieStatColumnCount);
    for (const auto& [league, table] : tables) {
        for (const SeasonSkaterLine& s : table.skaters) {
            AppendIdentity(values, runId, seasonYear, league, kPositionSkater, s);
            history::AppendSkaterStats(values, s);
            history::AppendGoalieZeros(values);
            if (!insert.run(values)) return false;
        }
        for (const SeasonGoalieLine& g : table.goalies) {
            AppendIdentity(values, runId, seasonYear, league, kPositionGoalie, g);
            history::AppendSkaterZeros(values);
            history::AppendGoalieStats(values, g);
            if (!insert.run(values)) return false;
        }
    }
    return transaction.commit();
}
