// The archive's core tables, the pending line tables beside them, their
// migration from older layouts and the one-time rename of old club ids.
#include <iterator>

#include "history/historyRepository.h"
#include "league/teamIdRenames.h"

const AddedColumn kSkaterAddedColumns[13] = {
    {"Takeaways", "INTEGER DEFAULT 0"},     {"Giveaways", "INTEGER DEFAULT 0"},
    {"FaceoffsTaken", "INTEGER DEFAULT 0"}, {"FaceoffsWon", "INTEGER DEFAULT 0"},
    {"PpPoints", "INTEGER DEFAULT 0"},      {"BlockedShots", "INTEGER DEFAULT 0"},
    {"GwGoals", "INTEGER DEFAULT 0"},       {"OtGoals", "INTEGER DEFAULT 0"},
    {"PlayerKey", "INTEGER DEFAULT 0"},     {"PpToi", "REAL DEFAULT 0"},
    {"PkToi", "REAL DEFAULT 0"},            {"ShPts", "INTEGER DEFAULT 0"},
    {"Fights", "INTEGER DEFAULT 0"},
};

const AddedColumn kGoalieAddedColumns[1] = {
    {"PlayerKey", "INTEGER DEFAULT 0"},
};

const AddedColumn kPlayerSeasonAddedColumns[3] = {
    {"Name", "TEXT DEFAULT ''"},
    {"Number", "INTEGER DEFAULT 0"},
    {"Fights", "INTEGER DEFAULT 0"},
};

namespace {

constexpr const char* kCreateMeta = "CREATE TABLE IF NOT EXISTS HistoryMeta (SchemaVersion INTEGER);";

constexpr const char* kCreateRuns =
    "CREATE TABLE IF NOT EXISTS HistoryRuns (RunID INTEGER PRIMARY KEY AUTOINCREMENT, Mode TEXT, League TEXT, "
    "PlayerTeam TEXT, StartYear INTEGER);";

constexpr const char* kCreateGames =
    "CREATE TABLE IF NOT EXISTS HistoryGames (GameID INTEGER PRIMARY KEY AUTOINCREMENT, RunID INTEGER, "
    "SeasonYear INTEGER, GameIndex INTEGER, Playoff INTEGER, HomeTeamID TEXT, AwayTeamID TEXT, "
    "HomeGoals INTEGER, AwayGoals INTEGER, Overtime INTEGER);";

// The line tables' columns, shared by the indexed tables and the pending ones
// a day's games are written to, so that a fold copies like for like.
constexpr const char* kSkaterLineColumns =
    " (GameID INTEGER, RunID INTEGER, SeasonYear INTEGER, "
    "Playoff INTEGER, TeamID TEXT, Number INTEGER, Name TEXT, Goals INTEGER, Assists INTEGER, "
    "PlusMinus INTEGER, Pim INTEGER, Hits INTEGER, Shots INTEGER, PpGoals INTEGER, ShGoals INTEGER, "
    "Toi REAL, Takeaways INTEGER DEFAULT 0, Giveaways INTEGER DEFAULT 0, FaceoffsTaken INTEGER DEFAULT 0, "
    "FaceoffsWon INTEGER DEFAULT 0, PpPoints INTEGER DEFAULT 0, BlockedShots INTEGER DEFAULT 0, "
    "GwGoals INTEGER DEFAULT 0, OtGoals INTEGER DEFAULT 0, PlayerKey INTEGER DEFAULT 0, "
    "PpToi REAL DEFAULT 0, PkToi REAL DEFAULT 0, ShPts INTEGER DEFAULT 0, Fights INTEGER DEFAULT 0);";

constexpr const char* kGoalieLineColumns =
    " (GameID INTEGER, RunID INTEGER, SeasonYear INTEGER, "
    "Playoff INTEGER, TeamID TEXT, Number INTEGER, Name TEXT, Wins INTEGER, Losses INTEGER, Ties INTEGER, "
    "Shutouts INTEGER, Saves INTEGER, ShotsAgainst INTEGER, GoalsAgainst INTEGER, Minutes REAL, "
    "PlayerKey INTEGER DEFAULT 0);";

std::string CreateTable(const char* table, const char* columns) {
    return std::string("CREATE TABLE IF NOT EXISTS ") + table + columns;
}

constexpr const char* kCreatePlayerSeasons =
    "CREATE TABLE IF NOT EXISTS HistoryPlayerSeasons (RunID INTEGER, SeasonYear INTEGER, PlayerKey INTEGER, "
    "TeamID TEXT, LeagueID TEXT, Position INTEGER, GP INTEGER, Goals INTEGER, Assists INTEGER, "
    "PlusMinus INTEGER, Pim INTEGER, Hits INTEGER, Shots INTEGER, BlockedShots INTEGER, Takeaways INTEGER, "
    "Giveaways INTEGER, FaceoffsTaken INTEGER, FaceoffsWon INTEGER, PpGoals INTEGER, PpPoints INTEGER, "
    "ShGoals INTEGER, ShPts INTEGER, GwGoals INTEGER, OtGoals INTEGER, Toi REAL, PpToi REAL, PkToi REAL, "
    "Wins INTEGER, Losses INTEGER, Ties INTEGER, Shutouts INTEGER, Saves INTEGER, ShotsAgainst INTEGER, "
    "GoalsAgainst INTEGER, Minutes REAL, Name TEXT DEFAULT '', Number INTEGER DEFAULT 0, "
    "Fights INTEGER DEFAULT 0);";

constexpr const char* kCreateIndexes[] = {
    "CREATE INDEX IF NOT EXISTS IdxHistoryPlayerSeasonsRun ON HistoryPlayerSeasons (RunID, SeasonYear, LeagueID);",
    "CREATE INDEX IF NOT EXISTS IdxHistoryGamesRun ON HistoryGames (RunID, SeasonYear, Playoff, GameIndex);",
    "CREATE INDEX IF NOT EXISTS IdxHistorySkatersRun ON HistorySkaterLines (RunID, SeasonYear, Playoff);",
    "CREATE INDEX IF NOT EXISTS IdxHistoryGoaliesRun ON HistoryGoalieLines (RunID, SeasonYear, Playoff);",
    // One player's career of a run (the player card) without a walk of the run's lines.
    "CREATE INDEX IF NOT EXISTS IdxHistorySkatersPlayer ON HistorySkaterLines (RunID, PlayerKey, SeasonYear, TeamID);",
    "CREATE INDEX IF NOT EXISTS IdxHistoryGoaliesPlayer ON HistoryGoalieLines (RunID, PlayerKey, SeasonYear, TeamID);",
    "CREATE INDEX IF NOT EXISTS IdxHistoryPlayerSeasonsPlayer ON HistoryPlayerSeasons (RunID, PlayerKey, SeasonYear);",
};

struct TeamIdColumn {
    const char* table;
    const char* column;
};

// Every archive column that holds a club id, companion tables included.
constexpr TeamIdColumn kTeamIdColumns[] = {
    {"HistoryRuns", "PlayerTeam"},         {"HistoryGames", "HomeTeamID"},
    {"HistoryGames", "AwayTeamID"},        {"HistorySkaterLines", "TeamID"},
    {"HistoryGoalieLines", "TeamID"},      {"HistoryPlayerSeasons", "TeamID"},
    {"HistoryTransactions", "FromTeamID"}, {"HistoryTransactions", "ToTeamID"},
    {"HistoryAwards", "TeamID"},           {history::kPendingSkaterLines, "TeamID"},
    {history::kPendingGoalieLines, "TeamID"},
};

// The archives of layouts below 11 still carry the former club ids. All
// renames and the new layout number go in one transaction: a failure part-way
// leaves the file exactly as it was, still below 11, so the next EnsureSchema
// tries again instead of marking a half-renamed file as done.
bool RenameOldClubIds(Database& db) {
    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    for (const TeamIdColumn& pair : kTeamIdColumns) {
        // A companion table that this file never had holds nothing to rename.
        if (!history::TableExists(db, pair.table)) continue;
        const std::string table = pair.table;
        const std::string column = pair.column;
        DbStatement update = db.prepare("UPDATE " + table + " SET " + column + " = ? WHERE " + column + " = ?;");
        if (!update.ok()) return false;
        for (const TeamIdRename& rename : kTeamIdRenames) {
            if (!update.run({rename.newId, rename.oldId})) return false;
        }
    }
    if (!db.execBound("UPDATE HistoryMeta SET SchemaVersion = ?;", {kHistorySchemaVersion})) return false;
    return transaction.commit();
}

bool VersionStep(Database& db) {
    const DbRows rows = db.query("SELECT SchemaVersion FROM HistoryMeta LIMIT 1;");
    if (rows.empty()) {
        // A new file, or one from before the meta table: nothing to rename.
        return db.execBound("INSERT INTO HistoryMeta (SchemaVersion) VALUES (?);", {kHistorySchemaVersion});
    }
    const int64_t stored = history::LeadingInt64(Cell(rows.front(), 0));
    if (stored < 11) return RenameOldClubIds(db);
    if (stored == kHistorySchemaVersion) return true;
    // 11, or a layout number from a later program: set to the one we write.
    return db.execBound("UPDATE HistoryMeta SET SchemaVersion = ?;", {kHistorySchemaVersion});
}

// The tables a day's lines wait in until a reader folds them in: both or
// neither, so that a file never holds one without the other.
bool CreatePendingTables(Database& db) {
    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    if (!db.exec(CreateTable(history::kPendingSkaterLines, kSkaterLineColumns))) return false;
    if (!db.exec(CreateTable(history::kPendingGoalieLines, kGoalieLineColumns))) return false;
    return transaction.commit();
}

}  // namespace

bool HistoryRepository::EnsureSchema(Database& db) {
    bool ok = db.exec(kCreateMeta);
    ok = db.exec(kCreateRuns) && ok;
    ok = db.exec(kCreateGames) && ok;
    ok = db.exec(CreateTable("HistorySkaterLines", kSkaterLineColumns)) && ok;
    ok = MigrateColumns(db, "HistorySkaterLines", kSkaterAddedColumns, std::size(kSkaterAddedColumns)) && ok;
    ok = db.exec(CreateTable("HistoryGoalieLines", kGoalieLineColumns)) && ok;
    ok = MigrateColumns(db, "HistoryGoalieLines", kGoalieAddedColumns, std::size(kGoalieAddedColumns)) && ok;
    ok = db.exec(kCreatePlayerSeasons) && ok;
    ok = MigrateColumns(db, "HistoryPlayerSeasons", kPlayerSeasonAddedColumns, std::size(kPlayerSeasonAddedColumns)) &&
         ok;
    for (const char* index : kCreateIndexes) ok = db.exec(index) && ok;
    ok = CreatePendingTables(db) && ok;
    ok = VersionStep(db) && ok;
    return ok;
}
