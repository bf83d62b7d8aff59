// Whole-run summaries per player: feeder-league totals, the seasons and clubs
// a player appeared for, and his international-cup appearances.
#include "franchise/countMath.h"
#include "history/historyRepository.h"
#include "league/leagueTable.h"

namespace honours {

// The test runs on rows already fetched, so a player whose rows all come from college or junior
// leagues gets no entry in LoadRunFeederTotals at all, not an entry of zeros.
bool CountsForHallOfFame(const std::string& leagueCode) {
    return !IsCollegeLeague(leagueCode) && !IsJuniorLeague(leagueCode);
}

// Key 42 with name "X" gives "42|X", and key 0 gives "|X". Two keyed players of one name therefore
// stay apart, while unkeyed players of one name share an identity.
std::string IdentityText(uint64_t key, const std::string& name) {
    return (key == 0 ? std::string() : std::to_string(key)) + "|" + name;
}

}  // namespace honours

namespace {

// The run id, then the clause's keys.
std::vector<SqlValue> RunAnd(int32_t runId, const history::KeyClause& players) {
    // Placeholders are bound by position, so each query that uses this must have RunID = ? first
    // and the clause's own placeholders after it. A further ? placed between them would shift the
    // keys.
    std::vector<SqlValue> values{runId};
    values.insert(values.end(), players.values.begin(), players.values.end());
    return values;
}

}  // namespace

std::map<uint64_t, FeederTotals> HistoryRepository::LoadRunFeederTotals(Database& db, int32_t runId,
                                                                        const std::vector<uint64_t>* keys) {
    std::map<uint64_t, FeederTotals> totals;
    // An invalid run id and unreadable lines both give an empty map, the same answer as a run
    // without rows.
    if (runId <= 0 || !history::EnsureLinesReadable(db)) return totals;
    DbRows rows;
    for (const history::KeyClause& players : history::KeyClauses(keys)) {
        DbRows some = db.queryBound(
            "SELECT PlayerKey, Position, LeagueID, SUM(GP), SUM(Goals + Assists), SUM(Wins) FROM HistoryPlayerSeasons "
            "WHERE RunID = ?" + players.sql + history::kNotRepeatingGameLines + " GROUP BY PlayerKey, Position, LeagueID;",
            RunAnd(runId, players));
        rows.insert(rows.end(), some.begin(), some.end());
    }
    for (const DbRow& row : rows) {
        if (row.size() < 6) continue;
        const uint64_t key = history::LeadingKey(row[0]);
        // Key 0 names no player, so such a row can be credited to nobody.
        if (key == 0 || !honours::CountsForHallOfFame(row[2])) continue;
        // A player has one row for each position and league, and they add up here: 40 games in one
        // league and 30 in another make 70.
        FeederTotals& t = totals[key];
        // Position 1 marks a goalie row. It adds wins and no points, other rows add points and no
        // wins, and both kinds add games below. One goalie row is enough to set the flag for good.
        if (history::LeadingInt32(row[1]) == 1) {
            t.goalie = true;
            AddToCount(t.wins, history::LeadingInt32(row[5]));
        } else {
            AddToCount(t.points, history::LeadingInt32(row[4]));
        }
        AddToCount(t.gamesPlayed, history::LeadingInt32(row[3]));
    }
    return totals;
}

std::map<uint64_t, std::vector<honours::SeasonClub>> HistoryRepository::LoadRunSeasonClubs(
    Database& db, int32_t runId, const std::vector<uint64_t>* keys) {
    std::map<uint64_t, std::vector<honours::SeasonClub>> clubs;
    if (runId <= 0 || !history::EnsureLinesReadable(db)) return clubs;
    const std::vector<history::KeyClause> groups = history::KeyClauses(keys);
    // Each table is grouped on its own and the results are appended, so a season and club found in
    // two tables is listed twice. No league filter applies here.
    for (const char* table : {"HistorySkaterLines", "HistoryGoalieLines", "HistoryPlayerSeasons"}) {
        DbRows rows;
        for (const history::KeyClause& players : groups) {
            DbRows some = db.queryBound(std::string("SELECT PlayerKey, SeasonYear, TeamID FROM ") + table +
                                            " WHERE RunID = ?" + players.sql + " GROUP BY PlayerKey, SeasonYear, TeamID;",
                                        RunAnd(runId, players));
            rows.insert(rows.end(), some.begin(), some.end());
        }
        for (const DbRow& row : rows) {
            if (row.size() < 3) continue;
            const uint64_t key = history::LeadingKey(row[0]);
            if (key == 0) continue;
            clubs[key].push_back({history::LeadingInt32(row[1]), row[2]});
        }
    }
    return clubs;
}

std::map<std::string, std::vector<honours::CupAppearance>> HistoryRepository::LoadRunCupAppearances(
    Database& db, int32_t runId, const std::vector<uint64_t>* keys) {
    std::map<std::string, std::vector<honours::CupAppearance>> appearances;
    if (runId <= 0 || !history::EnsureLinesReadable(db)) return appearances;
    const std::vector<history::KeyClause> groups = history::KeyClauses(keys);
    for (const char* table : {"HistorySkaterLines", "HistoryGoalieLines"}) {
        DbRows rows;
        for (const history::KeyClause& players : groups) {
            DbRows some = db.queryBound(std::string("SELECT Name, SeasonYear, TeamID, PlayerKey FROM ") + table +
                                            " WHERE RunID = ? AND Playoff = 2" + players.sql +
                                            " GROUP BY PlayerKey, Name, SeasonYear, TeamID;",
                                        RunAnd(runId, players));
            rows.insert(rows.end(), some.begin(), some.end());
        }
        for (const DbRow& row : rows) {
            // The name is required even when the row has a key. A row with key 0 is kept, unlike
            // in the two loaders above, because the name alone can form the identity.
            if (row.size() < 4 || row[0].empty()) continue;
            appearances[honours::IdentityText(history::LeadingKey(row[3]), row[0])].push_back(
                {history::LeadingInt32(row[1]), row[2]});
        }
    }
    return appearances;
}
