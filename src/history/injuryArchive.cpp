// Storing and reading the franchise's injury events.
#include "history/injuryArchive.h"

#include "history/historyArchive.h"

namespace {

bool HasColumn(const DbRows& info, const char* name) {
    for (const DbRow& row : info)
        if (row.size() >= 2 && row[1] == name) return true;
    return false;
}

}  // namespace

bool InjuryEventRepository::EnsureSchema(Database& db) {
    // IF NOT EXISTS leaves an existing table exactly as it is, whatever its columns, so a column
    // added to this statement also needs an ALTER step below to reach older databases.
    if (!db.exec("CREATE TABLE IF NOT EXISTS HistoryInjuries (RunID INTEGER, SeasonYear INTEGER, SimDay INTEGER, "
                 "PlayerKey TEXT, PlayerName TEXT, InjuryName TEXT, DaysOut INTEGER, Illness INTEGER, "
                 "TeamID TEXT);"))
        return false;
    if (!db.exec("CREATE INDEX IF NOT EXISTS IndexHistoryInjuriesRun ON HistoryInjuries (RunID, SeasonYear, "
                 "SimDay);"))
        return false;
    const DbRows info = db.query("PRAGMA table_info(HistoryInjuries);");
    if (!HasColumn(info, "PlayerName") && !db.exec("ALTER TABLE HistoryInjuries ADD COLUMN PlayerName TEXT;"))
        return false;
    if (HasColumn(info, "TeamID")) return true;
    return db.exec("ALTER TABLE HistoryInjuries ADD COLUMN TeamID TEXT;");
}

bool InjuryEventRepository::RecordInjuryEvents(Database& db, int32_t runId, const std::vector<InjuryEvent>& events) {
    // A run id of 0 or less fails even for an empty list, because this test comes before the one
    // for no events.
    if (!EnsureSchema(db) || runId <= 0) return false;
    if (events.empty()) return true;
    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    DbStatement insert = db.prepare(
        "INSERT INTO HistoryInjuries (RunID, SeasonYear, SimDay, PlayerKey, PlayerName, InjuryName, DaysOut, "
        "Illness, TeamID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);");
    for (const InjuryEvent& e : events) {
        // The values are bound by position and must follow the column list above. A failed row
        // returns before the commit, so the events already inserted are not kept on their own.
        if (!insert.run({runId, e.seasonYear, e.day, history::SignedKeyText(e.playerKey), e.playerName, e.injuryName,
                         e.daysOut, e.illness ? 1 : 0, e.club}))
            return false;
    }
    return transaction.commit();
}

// An empty result can mean no events, a run id below 1 or a schema that could not be prepared.
std::vector<InjuryEvent> InjuryEventRepository::LoadInjuryEvents(Database& db, int32_t runId, int32_t seasonYear) {
    std::vector<InjuryEvent> events;
    if (!EnsureSchema(db) || runId <= 0) return events;
    std::string sql =
        "SELECT SeasonYear, SimDay, PlayerKey, PlayerName, InjuryName, DaysOut, Illness, TeamID FROM "
        "HistoryInjuries WHERE RunID = ?";
    std::vector<SqlValue> values{runId};
    // The extra placeholder and its bound value are added together, so the counts always match.
    // ORDER BY has to be appended after this optional condition.
    if (seasonYear != 0) {
        sql += " AND SeasonYear = ?";
        values.emplace_back(seasonYear);
    }
    sql += " ORDER BY SeasonYear DESC, SimDay DESC;";
    for (const DbRow& row : db.queryBound(sql, values)) {
        // Indexes 0 to 6 are read directly and need this guard; the club at index 7 goes through
        // Cell instead.
        if (row.size() < 7) continue;
        InjuryEvent e;
        e.seasonYear = history::LeadingInt32(row[0]);
        e.day = history::LeadingInt32(row[1]);
        e.playerKey = history::LeadingKey(row[2]);
        e.playerName = row[3];
        e.injuryName = row[4];
        e.daysOut = history::LeadingInt32(row[5]);
        e.illness = history::LeadingInt64(row[6]) != 0;
        e.club = Cell(row, 7);
        events.push_back(std::move(e));
    }
    return events;
}

std::vector<int32_t> InjuryEventRepository::LoadSeasons(Database& db, int32_t runId) {
    std::vector<int32_t> seasons;
    if (!EnsureSchema(db) || runId <= 0) return seasons;
    for (const DbRow& row : db.queryBound(
             "SELECT DISTINCT SeasonYear FROM HistoryInjuries WHERE RunID = ? ORDER BY SeasonYear ASC;", {runId})) {
        if (!row.empty()) seasons.push_back(history::LeadingInt32(row[0]));
    }
    return seasons;
}
