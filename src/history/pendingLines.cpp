// Folding the pending game lines into the indexed line tables.
#include <string>

#include "engine/logger.h"
#include "history/historyRepository.h"
#include "history/statColumns.h"

namespace {

bool HasRows(Database& db, const char* table) {
    return !db.query(std::string("SELECT 1 FROM ") + table + " LIMIT 1;").empty();
}

// Every column the writer fills, named, so that a table whose columns an
// older layout added in another order still gets each value in its place.
std::string MoveSql(const char* from, const char* to, const std::string& statColumns) {
    const std::string columns = "GameID, RunID, SeasonYear, Playoff, TeamID, Number, Name, PlayerKey, " + statColumns;
    // Row-id order is write order: the indexed table's row ids come out as
    // they would have had the lines been written there.
    return std::string("INSERT INTO ") + to + " (" + columns + ") SELECT " + columns + " FROM " + from +
           " ORDER BY rowid; DELETE FROM " + from + ";";
}

// The page cache a fold works in: a season's lines land on most pages of the
// per-player indexes, and each page should be written once, at the commit.
constexpr const char* kFoldCacheKib = "-65536";

bool Move(Database& db) {
    static const std::string kSkaters =
        MoveSql(history::kPendingSkaterLines, "HistorySkaterLines", history::SkaterStatColumns());
    static const std::string kGoalies =
        MoveSql(history::kPendingGoalieLines, "HistoryGoalieLines", history::GoalieStatColumns());
    DbTransaction fold(db);
    if (!fold.active()) return false;
    if (!db.exec(kSkaters) || !db.exec(kGoalies)) return false;
    return fold.commit();
}

}  // namespace

namespace history {

bool FoldPendingLines(Database& db) {
    if (!HasRows(db, kPendingSkaterLines) && !HasRows(db, kPendingGoalieLines)) return true;
    const DbRows cache = db.query("PRAGMA cache_size;");
    const std::string before = cache.empty() || cache[0].empty() ? std::string("-2000") : cache[0][0];
    db.exec(std::string("PRAGMA cache_size = ") + kFoldCacheKib + ";");
    const bool moved = Move(db);
    db.exec("PRAGMA cache_size = " + std::to_string(LeadingInt64(before)) + ";");
    // Every reader tries again; one line until a fold of that file succeeds.
    thread_local std::string failedPath;
    if (moved) {
        failedPath.clear();
    } else if (failedPath != db.path()) {
        failedPath = db.path();
        norvik::Logger().Err("HistoryRepository: could not fold the pending game lines of " + db.path() +
                             " - they stay pending and readers see the folded ones");
    }
    return moved;
}

bool EnsureLinesReadable(Database& db) {
    if (!HistoryRepository::EnsureSchema(db)) return false;
    FoldPendingLines(db);
    return true;
}

}  // namespace history
