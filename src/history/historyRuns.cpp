// Archive runs: creating one when a season or franchise starts, deleting one
// with every row it stamped, and listing them.
#include "history/awardsArchive.h"
#include "history/historyRepository.h"
#include "history/injuryArchive.h"
#include "history/transactionArchive.h"

namespace {

// Every table that carries a RunID, in the order a run is cleared from them.
constexpr const char* kRunTables[] = {
    "HistorySkaterLines",  "HistoryGoalieLines", "HistoryPlayerSeasons", "HistoryGames",
    "HistoryTransactions", "HistoryInjuries",    "HistoryAwards",
    history::kPendingSkaterLines, history::kPendingGoalieLines,
};

}  // namespace

int32_t HistoryRepository::CreateRun(Database& db, const std::string& mode, const std::string& league,
                                     const std::string& playerTeam, int32_t startYear) {
    if (!EnsureSchema(db)) return -1;
    if (!db.execBound("INSERT INTO HistoryRuns (Mode, League, PlayerTeam, StartYear) VALUES (?, ?, ?, ?);",
                      {mode, league, playerTeam, startYear}))
        return -1;
    return LastRowId(db);
}

bool HistoryRepository::DeleteRun(Database& db, int32_t runId) {
    if (runId <= 0) return false;
    // Every table must exist, so that no deletion fails for a missing one.
    if (!EnsureSchema(db)) return false;
    if (!TransactionRepository::EnsureSchema(db)) return false;
    if (!InjuryEventRepository::EnsureSchema(db)) return false;
    if (!AwardsRepository::EnsureSchema(db)) return false;
    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    for (const char* table : kRunTables) {
        if (!db.execBound(std::string("DELETE FROM ") + table + " WHERE RunID = ?;", {runId})) return false;
    }
    if (!db.execBound("DELETE FROM HistoryRuns WHERE RunID = ?;", {runId})) return false;
    return transaction.commit();
}

std::vector<int32_t> HistoryRepository::ListRunIds(Database& db) {
    std::vector<int32_t> ids;
    if (!EnsureSchema(db)) return ids;
    for (const DbRow& row : db.query("SELECT RunID FROM HistoryRuns ORDER BY RunID;")) {
        if (!row.empty()) ids.push_back(history::LeadingInt32(row[0]));
    }
    return ids;
}

std::vector<HistoryRun> HistoryRepository::ListRuns(Database& db) {
    std::vector<HistoryRun> runs;
    if (!EnsureSchema(db)) return runs;
    for (const DbRow& row :
         db.query("SELECT RunID, Mode, League, PlayerTeam, StartYear FROM HistoryRuns ORDER BY RunID DESC;")) {
        if (row.size() < 5) continue;
        HistoryRun run;
        run.runId = history::LeadingInt32(row[0]);
        run.mode = row[1];
        run.league = row[2];
        run.playerTeam = row[3];
        run.startYear = history::LeadingInt32(row[4]);
        runs.push_back(std::move(run));
    }
    return runs;
}
