// Archiving the user's league and cup games with one line per skater and
// goalie, and the questions asked about which games are archived.
#include "history/historyRepository.h"
#include "history/statColumns.h"

namespace {

// Writes finished games to the archive as one HistoryGames row plus one row per skater and goalie,
// and answers which games and seasons are stored. Single games go through RecordGameLines and
// batches through RecordGames; both open a transaction, prepare the statements once and hand each
// game to InsertGame, which commits nothing itself. A game is identified by run, season, index and
// kind, and the kind is stored in the Playoff column, which therefore holds more than a yes or no.
constexpr const char* kInsertGame =
    "INSERT INTO HistoryGames (RunID, SeasonYear, GameIndex, Playoff, HomeTeamID, AwayTeamID, HomeGoals, "
    "AwayGoals, Overtime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);";

// The line tables' statistic columns follow the identity and key columns in
// counter-table order; binding by name leaves the stored table as it is. The
// lines go to the pending tables, which readers fold in (pendingLines.cpp).
std::string InsertLineSql(const char* table, const std::string& statColumns, std::size_t statCount) {
    // The eight fixed columns get eight placeholders and each statistic one more, so 3 statistics
    // would make 11. The fixed columns must stay in the order in which InsertLineRows binds its
    // values.
    std::string sql = std::string("INSERT INTO ") + table +
                      " (GameID, RunID, SeasonYear, Playoff, TeamID, Number, Name, PlayerKey, " + statColumns +
                      ") VALUES (?, ?, ?, ?, ?, ?, ?, ?";
    for (std::size_t i = 0; i < statCount; ++i) sql += ", ?";
    return sql + ");";
}

template <class Line, class AppendStats>
bool InsertLineRows(DbStatement& insert, const std::vector<Line>& lines, int32_t gameId, int32_t runId,
                    int32_t seasonYear, int32_t gameKind, AppendStats appendStats) {
    std::vector<SqlValue> values;
    for (const Line& line : lines) {
        // assign replaces the whole content, so no statistics of the previous line remain, while
        // the vector's storage is reused. These eight values match the fixed columns of
        // InsertLineSql; appendStats must add exactly as many values as there are statistic
        // columns.
        values.assign({gameId, runId, seasonYear, gameKind, line.club, line.number, line.name, line.key});
        appendStats(values, line);
        // A failure stops at once with earlier lines already inserted, so the caller must not
        // commit after a false.
        if (!insert.run(values)) return false;
    }
    return true;
}

constexpr const char* kHasGame =
    "SELECT 1 FROM HistoryGames WHERE RunID = ? AND SeasonYear = ? AND GameIndex = ? AND Playoff = ? LIMIT 1;";

// The statements of one connection, compiled once for all the games of a write.
struct LineInserts {
    explicit LineInserts(Database& db) {
        // The SQL texts are built once per process, while the statements are prepared anew for
        // each connection passed in.
        static const std::string kInsertSkaterLine =
            InsertLineSql(history::kPendingSkaterLines, history::SkaterStatColumns(), history::kSkaterStatColumnCount);
        static const std::string kInsertGoalieLine =
            InsertLineSql(history::kPendingGoalieLines, history::GoalieStatColumns(), history::kGoalieStatColumnCount);
        has = db.prepare(kHasGame);
        game = db.prepare(kInsertGame);
        skater = db.prepare(kInsertSkaterLine);
        goalie = db.prepare(kInsertGoalieLine);
    }
    DbStatement has;
    DbStatement game;
    DbStatement skater;
    DbStatement goalie;
};

// One game's row and lines inside the caller's transaction; a game already
// archived counts as written.
bool InsertGame(Database& db, LineInserts& inserts, int32_t runId, int32_t seasonYear, int32_t gameIndex,
                int32_t gameKind, const std::string& homeClub, const std::string& awayClub, int32_t homeGoals,
                int32_t awayGoals, bool overtime, const SeasonStatTable& lines) {
    // This runs on the same connection as the inserts, so it also finds games added earlier in the
    // same batch. The first version of a game is kept; the lines of a repeat are neither compared
    // nor merged.
    if (!inserts.has.rows({runId, seasonYear, gameIndex, gameKind}).empty()) return true;
    if (!inserts.game.run({runId, seasonYear, gameIndex, gameKind, homeClub, awayClub, homeGoals, awayGoals,
                           overtime ? 1 : 0}))
        return false;
    // Has to be read straight after the game's insert, before the line inserts add rows of their
    // own; every line carries this id.
    const int32_t gameId = LastRowId(db);
    if (gameId < 0) return false;
    if (!InsertLineRows(inserts.skater, lines.skaters, gameId, runId, seasonYear, gameKind,
                        history::AppendSkaterStats))
        return false;
    return InsertLineRows(inserts.goalie, lines.goalies, gameId, runId, seasonYear, gameKind,
                          history::AppendGoalieStats);
}

int32_t KindOf(GamePhase phase) {
    switch (phase) {
        case GamePhase::Playoff:
            return kGameKindPlayoff;
        case GamePhase::CupPhase:
            return kGameKindCup;
        case GamePhase::Regular:
            // Leaves the switch for the shared return, which also covers a value outside the enum.
            break;
    }
    return kGameKindRegular;
}

}  // namespace

bool RecordGameLines(Database& db, int32_t runId, int32_t seasonYear, int32_t gameIndex, int32_t gameKind,
                     const std::string& homeClub, const std::string& awayClub, int32_t homeGoals, int32_t awayGoals,
                     bool overtime, const SeasonStatTable& lines) {
    // The schema has to be in place first, because HasGameCtx below queries HistoryGames without
    // ensuring it.
    if (!HistoryRepository::EnsureSchema(db)) return false;
    // Run 0 means "no run": rows under it would belong to no run that
    // DeleteRun could ever remove.
    if (runId <= 0) return false;
    // A single game without any lines is refused with false, whereas RecordGames skips such a game
    // and carries on.
    if (lines.skaters.empty() && lines.goalies.empty()) return false;
    // Asking before the transaction opens spares an already archived game the transaction and the
    // four prepared statements.
    if (HasGameCtx(db, runId, seasonYear, gameIndex, gameKind)) return true;

    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    LineInserts inserts(db);
    if (!InsertGame(db, inserts, runId, seasonYear, gameIndex, gameKind, homeClub, awayClub, homeGoals, awayGoals,
                    overtime, lines))
        return false;
    return transaction.commit();
}

bool HistoryRepository::RecordGames(Database& db, int32_t runId, int32_t seasonYear,
                                    const std::vector<ArchivedGame>& games) {
    // Nothing to write counts as success before the database or the run id is looked at, so an
    // empty list returns true even for run 0.
    if (games.empty()) return true;
    if (!EnsureSchema(db)) return false;
    if (runId <= 0) return false;
    DbTransaction transaction(db);
    if (!transaction.active()) return false;
    LineInserts inserts(db);
    // All games share one transaction, and a failure in any of them returns before the commit.
    for (const ArchivedGame& game : games) {
        if (game.lines.skaters.empty() && game.lines.goalies.empty()) continue;
        const GameResult& r = game.result;
        if (!InsertGame(db, inserts, runId, seasonYear, game.index, KindOf(game.phase), r.home, r.away, r.homeGoals,
                        r.awayGoals, r.overtime, game.lines))
            return false;
    }
    return transaction.commit();
}

bool HistoryRepository::RecordGame(Database& db, int32_t runId, int32_t seasonYear, int32_t gameIndex, bool playoff,
                                   const std::string& homeClub, const std::string& awayClub, int32_t homeGoals,
                                   int32_t awayGoals, bool overtime, const SeasonStatTable& lines) {
    // The flag can only tell playoff from regular; cup games need RecordCupGame to get their own
    // kind.
    return RecordGameLines(db, runId, seasonYear, gameIndex, playoff ? kGameKindPlayoff : kGameKindRegular, homeClub,
                           awayClub, homeGoals, awayGoals, overtime, lines);
}

bool HistoryRepository::RecordCupGame(Database& db, int32_t runId, int32_t seasonYear, int32_t gameIndex,
                                      const std::string& homeClub, const std::string& awayClub, int32_t homeGoals,
                                      int32_t awayGoals, bool overtime, const SeasonStatTable& lines) {
    return RecordGameLines(db, runId, seasonYear, gameIndex, kGameKindCup, homeClub, awayClub, homeGoals, awayGoals,
                           overtime, lines);
}

// Uses the same query as InsertGame, so both agree on what makes a game the same one. As the kind
// is part of the key, regular game 5 and playoff game 5 of a season are separate games.
bool HasGameCtx(Database& db, int32_t runId, int32_t seasonYear, int32_t gameIndex, int32_t gameKind) {
    return !db.queryBound(kHasGame, {runId, seasonYear, gameIndex, gameKind}).empty();
}

bool HistoryRepository::HasGame(Database& db, int32_t runId, int32_t seasonYear, int32_t gameIndex, bool playoff) {
    return HasGameCtx(db, runId, seasonYear, gameIndex, playoff ? kGameKindPlayoff : kGameKindRegular);
}

bool HistoryRepository::HasPlayoffGames(Database& db, int32_t runId, int32_t seasonYear) {
    // False can therefore also mean that the schema could not be ensured, not just that no playoff
    // game is stored.
    if (!EnsureSchema(db)) return false;
    return !db.queryBound("SELECT 1 FROM HistoryGames WHERE RunID = ? AND SeasonYear = ? AND Playoff = 1 LIMIT 1;",
                          {runId, seasonYear})
                .empty();
}

std::vector<int32_t> HistoryRepository::ListArchivedSeasons(Database& db, int32_t runId) {
    std::vector<int32_t> seasons;
    if (!EnsureSchema(db)) return seasons;
    // Seasons come from HistoryPlayerSeasons, not HistoryGames, so a season that has only game
    // rows is not listed.
    for (const DbRow& row : db.queryBound(
             "SELECT DISTINCT SeasonYear FROM HistoryPlayerSeasons WHERE RunID = ? ORDER BY SeasonYear;", {runId}))
        if (!row.empty()) seasons.push_back(history::LeadingInt32(row[0]));
    return seasons;
}

// The result starts with AND, so it must be appended to a query that already has a WHERE condition
// and offers the Playoff and RunID columns. It adds no placeholders, so the caller's bound values
// stay the same.
std::string ContextWhere(CareerContext context) {
    switch (context) {
        case CareerContext::Regular:
            // LIKE's underscore stands for any one character; the women's
            // college codes begin with WOMEN_ and do not match.
            return " AND (Playoff = 0 OR (Playoff = 1 AND RunID IN (SELECT RunID FROM HistoryRuns WHERE League LIKE "
                   "'COLLEGE_TIER_%')))";
        case CareerContext::Playoff:
            return " AND Playoff = 1";
        case CareerContext::Cup:
            return " AND Playoff = 2";
    }
    // A value outside the enum selects no rows, rather than dropping the filter and selecting
    // every kind.
    return " AND 0";
}
