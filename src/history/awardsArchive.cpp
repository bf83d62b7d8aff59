// Storing season awards and reading them back for the awards screen, the
// hall-of-fame board and the player card.
#include "history/awardsArchive.h"

#include <iterator>
#include <set>

#include "history/historyArchive.h"

namespace {

using awards::AwardId;
using awards::AwardWinner;

// The columns of every full award read, in this order.
constexpr const char* kRunAwardColumns =
    "SELECT SeasonYear, LeagueID, AwardID, WinnerName, TeamID, Number, Value, Source, TiedNames, PlayerKey, "
    "TiedKeys, Figure FROM HistoryAwards WHERE RunID = ?";

// Tests the range before the cast, so a stored 36 stays PlayerOfTheTournament while 37 or -1
// becomes kUnknownAward. The row itself is kept by the readers, with an id for which AwardLabel
// gives "UNKNOWN AWARD" and IsClubAward gives false.
AwardId AwardIdOf(const std::string& cell) {
    const int32_t id = history::LeadingInt32(cell);
    if (id < 0 || id >= awards::kAwardCount) return awards::kUnknownAward;
    return static_cast<AwardId>(id);
}

// A figure cell of an older row (NULL, the column's default 0) or an unknown
// number reads as the award's own figure.
awards::AwardFigure FigureOf(const std::string& cell) {
    const int32_t figure = history::LeadingInt32(cell);
    if (figure < 0 || figure >= awards::kAwardFigureCount) return awards::AwardFigure::AsAwarded;
    return static_cast<awards::AwardFigure>(figure);
}

// Names and keys are filled independently, so one list can be present without the other, or be
// shorter. Code that pairs them by index has to check both sizes, as NamesPlayer does.
void ReadTied(StoredAward& award, const std::string& names, const std::string& keys) {
    if (!names.empty()) award.tiedNames = SplitOn(names);
    if (!keys.empty()) award.tiedKeys = SplitKeys(keys);
}

// A row of kRunAwardColumns with at least seven cells; the later cells are
// read only when the row reaches them.
StoredAward ReadRunRow(const DbRow& row) {
    StoredAward a;
    a.seasonYear = history::LeadingInt32(row[0]);
    a.leagueId = row[1];
    a.awardId = AwardIdOf(row[2]);
    a.winnerName = row[3];
    a.clubId = row[4];
    a.number = history::LeadingInt32(row[5]);
    a.value = history::LeadingDouble(row[6]);
    if (row.size() > 7) a.reconstructed = history::LeadingInt64(row[7]) != 0;
    if (row.size() > 8 && !row[8].empty()) a.tiedNames = SplitOn(row[8]);
    if (row.size() > 9) a.playerKey = history::LeadingKey(row[9]);
    if (row.size() > 10 && !row[10].empty()) a.tiedKeys = SplitKeys(row[10]);
    if (row.size() > 11) a.figure = FigureOf(row[11]);
    return a;
}

// Source is not part of the test, so a single reconstructed row is enough to make the season count
// as stored. WriteAwards relies on this to choose between a plain insert and the replacing path.
bool StoredRowsExist(Database& db, int32_t runId, int32_t seasonYear, const std::string& league) {
    return !db.queryBound("SELECT 1 FROM HistoryAwards WHERE RunID = ? AND SeasonYear = ? AND LeagueID = ? LIMIT 1;",
                          {runId, seasonYear, league})
                .empty();
}

bool NamesSomeone(const AwardWinner& w) {
    if (!w.awarded) return false;
    // The field that must be filled depends on the kind: LeagueChampion passes on its clubId
    // alone, while BestGoalie needs a winnerName even if its club is known.
    return awards::IsClubAward(w.id) ? !w.clubId.empty() : !w.winnerName.empty();
}

// Builds the comma list that SplitOn takes apart again. An empty list gives a default SqlValue
// instead of an empty text, and the text callback turns one item into its stored form.
template <typename T, typename Text>
SqlValue JoinedOrNull(const std::vector<T>& items, Text text) {
    if (items.empty()) return SqlValue();
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) {
        // The comma goes before every item but the first, so two items give "A,B" with no comma at
        // the end.
        if (i > 0) joined += ',';
        joined += text(items[i]);
    }
    return SqlValue(std::move(joined));
}

// Runs one prepared statement per winner and stops at the first failure, which can leave earlier
// rows inserted. It opens no transaction itself, so the caller must hold one and commit only when
// this returns true. An empty list succeeds without inserting anything.
bool InsertAwards(Database& db, int32_t runId, int32_t seasonYear, const std::string& league,
                  const std::vector<const AwardWinner*>& winners, int32_t source) {
    DbStatement insert = db.prepare(
        "INSERT INTO HistoryAwards (RunID, SeasonYear, LeagueID, AwardID, WinnerName, TeamID, PlayerKey, Number, "
        "Value, Source, TiedNames, TiedKeys, Figure) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    for (const AwardWinner* w : winners) {
        const SqlValue names = JoinedOrNull(w->tiedNames, [](const std::string& n) { return n; });
        const SqlValue keys = JoinedOrNull(w->tiedKeys, [](uint64_t k) { return history::SignedKeyText(k); });
        // The values follow the column list of the INSERT, so a new column has to be added in both
        // places at the same position. A key with its top bit set is stored as negative text, for
        // example "-1" for the largest 64-bit key. The purge in EnsureSchema recognises such keys
        // by their leading minus sign.
        if (!insert.run({runId, seasonYear, league, static_cast<int32_t>(w->id), w->winnerName, w->clubId,
                         history::SignedKeyText(w->playerKey), w->number, history::SixDecimals(w->value), source,
                         names, keys, static_cast<int32_t>(w->figure)}))
            return false;
    }
    return true;
}

// The winner test, then the tied test, of one row for player (key, name).
// Returns false when the row is not the player's; sets playerTied.
bool NamesPlayer(StoredAward& a, uint64_t key, const std::string& name) {
    // Keys contradict each other only when both are known. With a 0 on either side the name has to
    // decide.
    const bool conflict = key != 0 && a.playerKey != 0 && key != a.playerKey;
    if (!conflict) {
        const bool byName = !a.winnerName.empty() && a.winnerName == name;
        // A nameless row is matched by key. Both keys are non-zero here and no conflict was found,
        // so they are equal. A row that does carry a name needs that name to match, even when the
        // keys agree.
        const bool byKey = a.winnerName.empty() && key != 0 && a.playerKey != 0;
        if (byName || byKey) {
            a.playerTied = false;
            return true;
        }
    }
    // The tied list is searched even after a key conflict with the winner, because the player may
    // share the award with somebody else.
    for (size_t i = 0; i < a.tiedNames.size(); ++i) {
        const std::string& tiedName = a.tiedNames[i];
        bool match = false;
        // Entry i of the keys belongs to entry i of the names. When both keys are known they must
        // be equal, and a stored name must agree too; if the key list is too short or a key is 0,
        // the name alone decides.
        if (i < a.tiedKeys.size() && key != 0 && a.tiedKeys[i] != 0) {
            match = key == a.tiedKeys[i] && (tiedName.empty() || tiedName == name);
        } else {
            match = !tiedName.empty() && tiedName == name;
        }
        if (match) {
            a.playerTied = true;
            return true;
        }
    }
    return false;
}

}  // namespace

// Runs ahead of the reads and writes below, so it has to be cheap and repeatable. The order
// matters: the table comes first, then its added columns, and only then the purges that filter on
// Source. Each result is combined as "step && ok", with the step on the left, so an earlier
// failure does not skip it.
bool AwardsRepository::EnsureSchema(Database& db) {
    // Creates ten columns. TiedNames, TiedKeys and Figure come from the migration below, which
    // brings new and older tables to the same thirteen.
    bool ok = db.exec(
        "CREATE TABLE IF NOT EXISTS HistoryAwards (RunID INTEGER, SeasonYear INTEGER, LeagueID TEXT, AwardID "
        "INTEGER, WinnerName TEXT, TeamID TEXT, PlayerKey TEXT, Number INTEGER, Value REAL, Source INTEGER DEFAULT "
        "0);");
    const DbRows info = db.query("PRAGMA table_info(HistoryAwards);");
    // SQLite returns no rows from table_info when the table does not exist, and then there is
    // nothing to migrate.
    if (!info.empty()) {
        static const AddedColumn kAdded[] = {
            {"Source", "INTEGER DEFAULT 0"},
            {"TiedNames", "TEXT"},
            {"TiedKeys", "TEXT"},
            {"Figure", "INTEGER DEFAULT 0"},
        };
        ok = MigrateColumns(db, "HistoryAwards", kAdded, std::size(kAdded)) && ok;
    }

    // Reconstructed rows that name nobody; team titles keep their empty name.
    const std::string nobody =
        "FROM HistoryAwards WHERE Source = 1 AND (WinnerName IS NULL OR WinnerName = '') AND AwardID NOT IN (9, 10)";
    // Looks for a matching row before deleting, so that a usual call, which finds none, issues no
    // DELETE. Both statements share the same condition text and therefore cannot drift apart.
    if (!db.query("SELECT 1 " + nobody + " LIMIT 1;").empty()) ok = db.exec("DELETE " + nobody + ";") && ok;

    // Reconstructed seasons whose forward awards went to a key of unknown
    // position: the backfill rebuilds them with its current position rules.
    const std::string unknownForward =
        "FROM HistoryAwards p WHERE p.Source = 1 AND p.PlayerKey LIKE '-%' AND p.AwardID IN (20, 11)";
    // One matching row removes all reconstructed rows of its run, season and league. If award 20
    // went to key "-5", the reconstructed scoring awards of that season go as well. The backfill
    // only fills seasons that hold nothing, so any row left behind would block the rebuild.
    if (!db.query("SELECT 1 " + unknownForward + " LIMIT 1;").empty()) {
        ok = db.exec("DELETE FROM HistoryAwards WHERE Source = 1 AND EXISTS (SELECT 1 " + unknownForward +
                     " AND p.RunID = HistoryAwards.RunID AND p.SeasonYear = HistoryAwards.SeasonYear AND "
                     "p.LeagueID = HistoryAwards.LeagueID);") &&
             ok;
    }

    // This index starts with the three columns that season reads filter on; the next one serves
    // the search by run and key in LoadPlayerAwards.
    ok = db.exec("CREATE INDEX IF NOT EXISTS IdxHistoryAwardsRun ON HistoryAwards (RunID, SeasonYear, LeagueID);") &&
         ok;
    ok = db.exec("CREATE INDEX IF NOT EXISTS IdxHistoryAwardsPlayer ON HistoryAwards (RunID, PlayerKey);") && ok;
    return ok;
}

bool AwardsRepository::HasSeasonAwards(Database& db, int32_t runId, int32_t seasonYear, const std::string& league) {
    // False also covers a failed schema step, so it does not prove that the season is empty.
    return EnsureSchema(db) && StoredRowsExist(db, runId, seasonYear, league);
}

bool AwardsRepository::RecordSeasonAwards(Database& db, int32_t runId, int32_t seasonYear, const std::string& league,
                                          const std::vector<AwardWinner>& winners) {
    return WriteAwards(db, runId, seasonYear, league, winners, kAwardSourceLive);
}

// Takes one of three paths: insert into an empty season, leave a filled season alone when the set
// is reconstructed, or merge a live set into what is stored. True means that nothing went wrong,
// not that rows were written.
bool WriteAwards(Database& db, int32_t runId, int32_t seasonYear, const std::string& league,
                 const std::vector<AwardWinner>& winners, int32_t source) {
    if (runId <= 0) return false;
    if (!AwardsRepository::EnsureSchema(db)) return false;
    // Holds pointers into winners instead of copies, so the caller's vector must stay unchanged
    // until the inserts are done.
    std::vector<const AwardWinner*> named;
    for (const AwardWinner& w : winners)
        if (NamesSomeone(w)) named.push_back(&w);

    if (!StoredRowsExist(db, runId, seasonYear, league)) {
        // A set that names nobody counts as a success and needs no transaction.
        if (named.empty()) return true;
        DbTransaction transaction(db);
        if (!transaction.active()) return false;
        // Returning before commit gives up the whole set, including rows that were already
        // inserted.
        if (!InsertAwards(db, runId, seasonYear, league, named, source)) return false;
        return transaction.commit();
    }
    // A reconstructed set never lands on anything stored.
    if (source != kAwardSourceLive) return true;

    // A live set replaces the reconstructed rows. The deletion belongs to the
    // same transaction as the inserts, so a failed insert leaves the season
    // with the awards it had.
    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    if (!db.execBound("DELETE FROM HistoryAwards WHERE Source = 1 AND RunID = ? AND SeasonYear = ? AND LeagueID = ?;",
                      {runId, seasonYear, league}))
        return false;
    // An earlier live set stays as it is; what it could not hold yet (the
    // playoff honours, decided after the regular season's) joins it.
    std::set<int32_t> held;
    // Read after the deletion, so ids held only by reconstructed rows no longer count. If live
    // awards 0 to 7 are stored and the new set brings 0 to 8, only 8 is missing and gets inserted.
    for (const DbRow& row : db.queryBound("SELECT DISTINCT AwardID FROM HistoryAwards WHERE RunID = ? AND SeasonYear = ? "
                                          "AND LeagueID = ?;",
                                          {runId, seasonYear, league}))
        if (!row.empty()) held.insert(history::LeadingInt32(row[0]));
    std::vector<const AwardWinner*> missing;
    for (const AwardWinner* w : named)
        if (held.count(static_cast<int32_t>(w->id)) == 0) missing.push_back(w);
    // With nothing missing this inserts no rows and returns true, and the commit still has to
    // follow to make the deletion last.
    if (!InsertAwards(db, runId, seasonYear, league, missing, source)) return false;
    return transaction.commit();
}

std::vector<int32_t> AwardsRepository::ListAwardSeasons(Database& db, int32_t runId) {
    std::vector<int32_t> seasons;
    if (!EnsureSchema(db)) return seasons;
    for (const DbRow& row :
         db.queryBound("SELECT DISTINCT SeasonYear FROM HistoryAwards WHERE RunID = ? ORDER BY SeasonYear;", {runId}))
        if (!row.empty()) seasons.push_back(history::LeadingInt32(row[0]));
    return seasons;
}

std::vector<std::string> AwardsRepository::ListAwardLeagues(Database& db, int32_t runId) {
    std::vector<std::string> leagues;
    if (!EnsureSchema(db)) return leagues;
    for (const DbRow& row :
         db.queryBound("SELECT DISTINCT LeagueID FROM HistoryAwards WHERE RunID = ? ORDER BY LeagueID;", {runId}))
        if (!row.empty()) leagues.push_back(row[0]);
    return leagues;
}

std::vector<StoredAward> AwardsRepository::LoadRunAwards(Database& db, int32_t runId) {
    std::vector<StoredAward> out;
    if (runId <= 0 || !EnsureSchema(db)) return out;
    // The first seven columns are required, because ReadRunRow reads them without checking the
    // width. Narrower rows are skipped.
    for (const DbRow& row : db.queryBound(std::string(kRunAwardColumns) + " ORDER BY SeasonYear, AwardID;", {runId}))
        if (row.size() >= 7) out.push_back(ReadRunRow(row));
    return out;
}

std::vector<StoredAward> AwardsRepository::LoadSeasonAwards(Database& db, int32_t runId, int32_t seasonYear,
                                                            const std::string& league) {
    std::vector<StoredAward> out;
    if (!EnsureSchema(db)) return out;
    // The column order differs from kRunAwardColumns, with PlayerKey at 3 instead of 9, so
    // ReadRunRow cannot read these rows. Year and league are not selected because the arguments
    // already give them.
    const DbRows rows = db.queryBound(
        "SELECT AwardID, WinnerName, TeamID, PlayerKey, Number, Value, Source, TiedNames, TiedKeys, Figure FROM "
        "HistoryAwards WHERE RunID = ? AND SeasonYear = ? AND LeagueID = ? ORDER BY AwardID;",
        {runId, seasonYear, league});
    for (const DbRow& row : rows) {
        if (row.size() < 6) continue;
        StoredAward a;
        a.seasonYear = seasonYear;
        a.leagueId = league;
        a.awardId = AwardIdOf(row[0]);
        a.winnerName = row[1];
        a.clubId = row[2];
        a.playerKey = history::LeadingKey(row[3]);
        a.number = history::LeadingInt32(row[4]);
        a.value = history::LeadingDouble(row[5]);
        if (row.size() > 6) a.reconstructed = history::LeadingInt64(row[6]) != 0;
        ReadTied(a, Cell(row, 7), Cell(row, 8));
        a.figure = FigureOf(Cell(row, 9));
        out.push_back(std::move(a));
    }
    return out;
}

std::vector<StoredAward> LoadTeamRowsIn(Database& db, int32_t runId, const std::string& awardIdList) {
    std::vector<StoredAward> out;
    if (runId <= 0 || !AwardsRepository::EnsureSchema(db)) return out;
    // The id list becomes part of the statement text, since one bound value cannot stand for
    // several ids. It must be a plain list of numbers; the two callers below pass fixed ones.
    const DbRows rows = db.queryBound("SELECT SeasonYear, LeagueID, AwardID, TeamID, Source FROM HistoryAwards WHERE "
                                      "RunID = ? AND AwardID IN (" +
                                          awardIdList + ") ORDER BY SeasonYear, AwardID;",
                                      {runId});
    for (const DbRow& row : rows) {
        // Only the club columns are read. Winner name, key, number and value keep their defaults
        // in the result.
        if (row.size() < 4 || row[3].empty()) continue;
        StoredAward a;
        a.seasonYear = history::LeadingInt32(row[0]);
        a.leagueId = row[1];
        a.awardId = AwardIdOf(row[2]);
        a.clubId = row[3];
        if (row.size() > 4) a.reconstructed = history::LeadingInt64(row[4]) != 0;
        out.push_back(std::move(a));
    }
    return out;
}

std::vector<StoredAward> AwardsRepository::LoadTeamAwards(Database& db, int32_t runId) {
    // These numbers are RegularSeasonChampion and LeagueChampion in AwardId and must stay in step
    // with it.
    return LoadTeamRowsIn(db, runId, "9, 10");
}

std::vector<StoredAward> AwardsRepository::LoadCupPodium(Database& db, int32_t runId) {
    // GoldMedal, SilverMedal and BronzeMedal in AwardId.
    return LoadTeamRowsIn(db, runId, "30, 31, 32");
}

std::vector<StoredAward> AwardsRepository::LoadPlayerAwards(Database& db, int32_t runId, uint64_t key,
                                                            const std::string& name) {
    std::vector<StoredAward> out;
    if (runId <= 0 || !EnsureSchema(db)) return out;
    // Without a name the database compares the PlayerKey column, which holds the winner. These are
    // awards won, so playerTied keeps its default of false.
    if (name.empty()) {
        const DbRows rows = db.queryBound(
            std::string(kRunAwardColumns) + " AND PlayerKey = ? ORDER BY SeasonYear, AwardID;",
            {runId, history::SignedKeyText(key)});
        for (const DbRow& row : rows)
            if (row.size() >= 7) out.push_back(ReadRunRow(row));
        return out;
    }
    // With a name the whole run is read and tested row by row, because tied players sit inside
    // comma lists and older rows may lack a key.
    for (const DbRow& row : db.queryBound(std::string(kRunAwardColumns) + " ORDER BY SeasonYear, AwardID;", {runId})) {
        if (row.size() < 7) continue;
        StoredAward a = ReadRunRow(row);
        // A row without a key cell gets the key asked for. That rules out a key conflict in
        // NamesPlayer, so a winner's name can still match.
        if (row.size() <= 9) a.playerKey = key;
        if (NamesPlayer(a, key, name)) out.push_back(std::move(a));
    }
    return out;
}

// "A,,B" gives three items with an empty one in the middle, "A," gives one item and an empty text
// gives none.
std::vector<std::string> SplitOn(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    for (char c : text) {
        if (c == ',') {
            items.push_back(std::move(item));
            // A moved-from string has unspecified content, so it must be cleared before the next
            // item is collected.
            item.clear();
        } else {
            item.push_back(c);
        }
    }
    if (!item.empty()) items.push_back(std::move(item));
    return items;
}

std::vector<uint64_t> SplitKeys(const std::string& text) {
    std::vector<uint64_t> keys;
    // Each item yields exactly one key, empty items included, which keeps the positions aligned
    // with the tied names.
    for (const std::string& item : SplitOn(text)) keys.push_back(history::LeadingKey(item));
    return keys;
}
