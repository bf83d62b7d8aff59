// Storing and reading the franchise's transaction log.
#include "history/transactionArchive.h"

#include "history/historyArchive.h"

namespace {

// Keeps a run's transactions in one table and turns its rows back into Transaction records. The
// public writers and readers first make sure the schema exists and refuse a run id of 0 or below,
// so a new database reads as an empty log. Writing sends the whole list through one prepared
// insert inside one transaction. The loaders select their columns in a fixed order and convert
// them by position through ReadRecord, so a select list, its size check and the offset passed must
// change together.
std::vector<int32_t> SeasonList(Database& db, const std::string& sql, const std::vector<SqlValue>& values) {
    std::vector<int32_t> seasons;
    for (const DbRow& row : db.queryBound(sql, values)) {
        if (!row.empty()) seasons.push_back(history::LeadingInt32(row[0]));
    }
    return seasons;
}

// Cells from the season year on: SeasonYear, SimDay, then (from `from`)
// PlayerName, Pos, FromTeamID, ToTeamID, Type, TradeID, ContractID, Notes.
Transaction ReadRecord(const DbRow& row, size_t from) {
    // Needs at least from + 8 cells, which both callers check first. The player key is not set
    // here; each caller fills it in.
    Transaction t;
    t.seasonYear = history::LeadingInt32(row[0]);
    t.day = history::LeadingInt32(row[1]);
    t.playerName = row[from];
    t.position = row[from + 1];
    t.fromClub = row[from + 2];
    t.toClub = row[from + 3];
    // The number is the enum value that RecordTransactions stored, so renumbering TransactionType
    // would change the meaning of saved rows.
    t.type = static_cast<TransactionType>(history::LeadingInt32(row[from + 4]));
    t.tradeId = history::LeadingInt32(row[from + 5]);
    t.contractId = history::LeadingInt32(row[from + 6]);
    t.notes = row[from + 7];
    return t;
}

}  // namespace

// IF NOT EXISTS makes repeated calls harmless, but it also means that a column added to this text
// does not reach a table that already exists.
bool TransactionRepository::EnsureSchema(Database& db) {
    return db.exec("CREATE TABLE IF NOT EXISTS HistoryTransactions (TransactionID INTEGER PRIMARY KEY "
                   "AUTOINCREMENT, RunID INTEGER, SeasonYear INTEGER, SimDay INTEGER, PlayerKey TEXT, "
                   "PlayerName TEXT, Pos TEXT, FromTeamID TEXT, ToTeamID TEXT, Type INTEGER, TradeID INTEGER, "
                   "ContractID INTEGER, Notes TEXT);") &&
           db.exec("CREATE INDEX IF NOT EXISTS IdxHistoryTransactionsRun ON HistoryTransactions (RunID, "
                   "SeasonYear);") &&
           db.exec("CREATE INDEX IF NOT EXISTS IdxHistoryTransactionsPlayer ON HistoryTransactions (RunID, "
                   "PlayerKey);") &&
           // The log is read newest first; with the day in the index (and the
           // row id after it) a season's rows come in that order without a sort.
           db.exec("CREATE INDEX IF NOT EXISTS IdxHistoryTransactionsDay ON HistoryTransactions (RunID, "
                   "SeasonYear, SimDay);");
}

bool TransactionRepository::RecordTransactions(Database& db, int32_t runId, const std::vector<Transaction>& records) {
    // Checked before the empty list, so a bad run id gives false even when there is nothing to
    // store.
    if (!EnsureSchema(db) || runId <= 0) return false;
    if (records.empty()) return true;
    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    // Prepared once and run for each record. If preparing fails, the statement is empty and the
    // first run returns false.
    DbStatement insert = db.prepare(
        "INSERT INTO HistoryTransactions (RunID, SeasonYear, SimDay, PlayerKey, PlayerName, Pos, FromTeamID, "
        "ToTeamID, Type, TradeID, ContractID, Notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    for (const Transaction& t : records) {
        // Twelve values for twelve placeholders, in column order; a differing count makes run
        // fail. Returning early lets the transaction's destructor undo the records already
        // inserted, so the list is stored whole or not at all.
        if (!insert.run({runId, t.seasonYear, t.day, history::SignedKeyText(t.playerKey), t.playerName, t.position,
                         t.fromClub, t.toClub, static_cast<int32_t>(t.type), t.tradeId, t.contractId, t.notes}))
            return false;
    }
    return transaction.commit();
}

std::vector<int32_t> TransactionRepository::LoadSeasonsWithType(Database& db, int32_t runId, TransactionType type) {
    if (!EnsureSchema(db) || runId <= 0) return {};
    return SeasonList(db,
                      "SELECT DISTINCT SeasonYear FROM HistoryTransactions WHERE RunID = ? AND Type = ? ORDER BY "
                      "SeasonYear ASC;",
                      {runId, static_cast<int32_t>(type)});
}

std::vector<int32_t> TransactionRepository::LoadSeasons(Database& db, int32_t runId) {
    if (!EnsureSchema(db) || runId <= 0) return {};
    return SeasonList(db,
                      "SELECT DISTINCT SeasonYear FROM HistoryTransactions WHERE RunID = ? ORDER BY SeasonYear ASC;",
                      {runId});
}

std::vector<Transaction> TransactionRepository::LoadPlayerTransactions(Database& db, int32_t runId, uint64_t key,
                                                                       const std::string& name) {
    std::vector<Transaction> records;
    if (!EnsureSchema(db) || runId <= 0) return records;
    // The key must go through the same SignedKeyText as in the insert, because the column is
    // compared as text. TransactionID settles the order of moves made on one day.
    const DbRows rows = db.queryBound(
        "SELECT SeasonYear, SimDay, PlayerName, Pos, FromTeamID, ToTeamID, Type, TradeID, ContractID, Notes FROM "
        "HistoryTransactions WHERE RunID = ? AND PlayerKey = ? ORDER BY SeasonYear ASC, SimDay ASC, "
        "TransactionID ASC;",
        {runId, history::SignedKeyText(key)});
    for (const DbRow& row : rows) {
        if (row.size() < 10) continue;
        // With no key column selected, the name sits at cell 2 and the notes at cell 9, hence the
        // ten cells required.
        Transaction t = ReadRecord(row, 2);
        t.playerKey = key;
        // A record stored without a name is the key's whatever the name.
        if (!name.empty() && !t.playerName.empty() && t.playerName != name) continue;
        records.push_back(std::move(t));
    }
    return records;
}

std::vector<Transaction> TransactionRepository::LoadTransactions(Database& db, int32_t runId, int32_t seasonYear) {
    std::vector<Transaction> records;
    if (!EnsureSchema(db) || runId <= 0) return records;
    std::string sql =
        "SELECT SeasonYear, SimDay, PlayerKey, PlayerName, Pos, FromTeamID, ToTeamID, Type, TradeID, ContractID, "
        "Notes FROM HistoryTransactions WHERE RunID = ?";
    std::vector<SqlValue> values{runId};
    // The condition and its value are added together, since a placeholder count that differs from
    // the values would return no rows.
    if (seasonYear != 0) {
        sql += " AND SeasonYear = ?";
        values.emplace_back(seasonYear);
    }
    // All three keys run downwards, so the day index can be walked backwards; mixed directions
    // would need a sort.
    sql += " ORDER BY SeasonYear DESC, SimDay DESC, TransactionID DESC;";
    for (const DbRow& row : db.queryBound(sql, values)) {
        if (row.size() < 11) continue;
        // The key at cell 2 moves the name to cell 3 and the notes to cell 10.
        Transaction t = ReadRecord(row, 3);
        t.playerKey = history::LeadingKey(row[2]);
        records.push_back(std::move(t));
    }
    return records;
}
