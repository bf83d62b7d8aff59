// The core of the history archive: its schema, the runs, the archived games
// with their skater and goalie lines, the player seasons of the leagues
// simulated without game lines, and the readers that turn them back into
// careers and season tables.
//
// Every operation takes the caller's open Database (see OpenHistoryArchive),
// runs EnsureSchema first (HasGame excepted) and reports failure as false, -1
// or an empty result. Writers of several rows commit them together or roll
// back. Player keys are stored as INTEGER holding the key's 64 bits.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "franchise/season/archivedGame.h"
#include "franchise/seasonStats.h"
#include "history/historyArchive.h"
#include "history/historyRecords.h"
#include "history/honoursRecords.h"

// The archive layout EnsureSchema brings every file to.
inline constexpr int32_t kHistorySchemaVersion = 12;

// Columns later layouts added; exactly the columns with a DEFAULT clause.
extern const AddedColumn kSkaterAddedColumns[13];
extern const AddedColumn kGoalieAddedColumns[1];
extern const AddedColumn kPlayerSeasonAddedColumns[3];

// League tables of one season by league code, in code order.
using LeagueSeasonTables = std::map<std::string, SeasonStatTable>;

class HistoryRepository {
public:
    HistoryRepository() = delete;

    // Brings the file to layout 12: six tables, seven indexes, the meta row,
    // and the two pending line tables (created together, for older files too).
    // Every step runs even after a failed one; true when all succeeded. An
    // archive below layout 11 first has its old club ids renamed, in one
    // transaction that is rolled back whole on any failure, keeping the old
    // layout number so that the next call tries again.
    static bool EnsureSchema(Database& db);

    // Runs. CreateRun gives the new id, or -1.
    static int32_t CreateRun(Database& db, const std::string& mode, const std::string& league,
                             const std::string& playerTeam, int32_t startYear);
    // Deletes every row of the run from every archive table, or nothing.
    // False at once for run ids of 0 or less.
    static bool DeleteRun(Database& db, int32_t runId);
    static std::vector<int32_t> ListRunIds(Database& db);   // ascending
    static std::vector<HistoryRun> ListRuns(Database& db);  // newest first

    // Games. The lines are one game's: a SeasonStatTable folded from that
    // game alone. A game already archived returns true and writes nothing.
    static bool RecordGame(Database& db, int32_t runId, int32_t seasonYear, int32_t gameIndex, bool playoff,
                           const std::string& homeClub, const std::string& awayClub, int32_t homeGoals,
                           int32_t awayGoals, bool overtime, const SeasonStatTable& lines);
    static bool RecordCupGame(Database& db, int32_t runId, int32_t seasonYear, int32_t gameIndex,
                              const std::string& homeClub, const std::string& awayClub, int32_t homeGoals,
                              int32_t awayGoals, bool overtime, const SeasonStatTable& lines);
    // Several games in one transaction, each written as RecordGame or
    // RecordCupGame writes it (the kind by its phase); games already archived
    // and games without lines are skipped. False, with nothing written, when
    // any of them fails.
    static bool RecordGames(Database& db, int32_t runId, int32_t seasonYear, const std::vector<ArchivedGame>& games);
    // Whether a league game (kind 0 or 1) is archived; runs no EnsureSchema.
    static bool HasGame(Database& db, int32_t runId, int32_t seasonYear, int32_t gameIndex, bool playoff);
    static bool HasPlayoffGames(Database& db, int32_t runId, int32_t seasonYear);
    // Seasons of the run whose year-end player seasons are stored, ascending.
    static std::vector<int32_t> ListArchivedSeasons(Database& db, int32_t runId);

    // The year-end archive of the leagues without game lines: one row per
    // skater and goalie line, all leagues in one transaction. Skater times in
    // seconds, goalie minutes in minutes, as the season lines hold them.
    static bool RecordPlayerSeasons(Database& db, int32_t runId, int32_t seasonYear,
                                    const LeagueSeasonTables& tables);

    // One player's seasons. `name` filters by exact name when not empty.
    static std::vector<CareerSkaterSeason> LoadCareerSkaterSeasons(Database& db, uint64_t key, CareerContext context,
                                                                   int32_t runId, const std::string& name);
    static std::vector<CareerGoalieSeason> LoadCareerGoalieSeasons(Database& db, uint64_t key, CareerContext context,
                                                                   int32_t runId, const std::string& name);
    // One record per season, club and game kind: regular, playoff, cup.
    static std::vector<CareerSkaterSeason> LoadSkaterSeasonRows(Database& db, uint64_t key, int32_t runId,
                                                                const std::string& name);
    static std::vector<CareerGoalieSeason> LoadGoalieSeasonRows(Database& db, uint64_t key, int32_t runId,
                                                                const std::string& name);
    // The player-season rows of the leagues without game lines.
    static std::vector<CareerSkaterSeason> LoadFeederSkaterSeasons(Database& db, uint64_t key, int32_t runId,
                                                                   const std::string& name);
    static std::vector<CareerGoalieSeason> LoadFeederGoalieSeasons(Database& db, uint64_t key, int32_t runId,
                                                                   const std::string& name);
    // All-time totals of every keyed player of the run, in database order.
    static CareerTable LoadCareerTable(Database& db, CareerContext context, int32_t runId);
    // The same totals without the name and club each player last played
    // under, of every keyed player or of the given keys only.
    static CareerTable LoadCareerTotals(Database& db, CareerContext context, int32_t runId,
                                        const std::vector<uint64_t>* keys = nullptr);
    // The same totals over the player seasons of the leagues kept without
    // game lines, every league included; a season that repeats the user's
    // own game lines is left out. Added to the table above, a career read
    // for the whole world counts each season once.
    static CareerTable LoadFeederCareerTotals(Database& db, int32_t runId);
    // Regular-season skater games before the season: the user's game lines
    // when `league` is the user's league, plus that league's player seasons.
    static GamesBeforeMap CareerGamesBefore(Database& db, int32_t runId, int32_t seasonYear,
                                            const std::string& league, const std::string& userLeague);

    // Season tables rebuilt from the game lines (club, number, name order,
    // with the last ten games) or from a league's player seasons.
    static SeasonStatTable LoadSeasonTable(Database& db, int32_t runId, int32_t seasonYear, bool playoffs);
    static SeasonStatTable LoadCupSeasonTable(Database& db, int32_t runId, int32_t seasonYear);
    static SeasonStatTable LoadLeagueSeasonTable(Database& db, int32_t runId, int32_t seasonYear,
                                                 const std::string& league);
    static std::vector<std::string> ListSeasonLeagues(Database& db, int32_t runId, int32_t seasonYear);
    static LastMeeting LoadLastMeeting(Database& db, int32_t runId, int32_t seasonYear, const std::string& clubA,
                                       const std::string& clubB);

    // Summaries of a whole run, for the hall-of-fame board, of every player
    // or of the given keys only; empty for run ids of 0 or less. Feeder
    // totals skip college and junior leagues.
    static std::map<uint64_t, FeederTotals> LoadRunFeederTotals(Database& db, int32_t runId,
                                                                const std::vector<uint64_t>* keys = nullptr);
    // Skater-line seasons first, then goalie lines, then player seasons; not
    // de-duplicated, cup seasons included.
    static std::map<uint64_t, std::vector<honours::SeasonClub>> LoadRunSeasonClubs(
        Database& db, int32_t runId, const std::vector<uint64_t>* keys = nullptr);
    // By identity text (honours::IdentityText of the line's key and name).
    static std::map<std::string, std::vector<honours::CupAppearance>> LoadRunCupAppearances(
        Database& db, int32_t runId, const std::vector<uint64_t>* keys = nullptr);
};

// The writer behind RecordGame and RecordCupGame; refuses run ids of 0 or
// less, a table with no lines, and writes the game whole or not at all.
bool RecordGameLines(Database& db, int32_t runId, int32_t seasonYear, int32_t gameIndex, int32_t gameKind,
                     const std::string& homeClub, const std::string& awayClub, int32_t homeGoals, int32_t awayGoals,
                     bool overtime, const SeasonStatTable& lines);
bool HasGameCtx(Database& db, int32_t runId, int32_t seasonYear, int32_t gameIndex, int32_t gameKind);

namespace history {

// A game's skater and goalie lines are written here first, beside its
// HistoryGames row: appending to tables without the per-player indexes keeps
// an action's writes to what it adds. The readers of the line tables fold
// them into the indexed tables first, in one pass over many days.
inline constexpr const char* kPendingSkaterLines = "HistoryPendingSkaterLines";
inline constexpr const char* kPendingGoalieLines = "HistoryPendingGoalieLines";

// Moves every pending line into its indexed table in write order, in one
// transaction, so the indexed tables hold exactly what writing them directly
// would have left. True when nothing was pending or all moved; on failure
// nothing moves, the lines stay pending and one line is logged.
bool FoldPendingLines(Database& db);

// EnsureSchema, then FoldPendingLines: what a reader of the line tables runs
// first. A failed fold still lets the reader answer from the folded lines.
bool EnsureLinesReadable(Database& db);

}  // namespace history

// The SQL condition of a career context, beginning with " AND ", for a line
// table whose Playoff and RunID columns are in scope.
std::string ContextWhere(CareerContext context);

// Result rows (PlayerKey, Name, TeamID): each key's line of the latest
// archived game in that context. `table` is one of the two line tables.
DbRows LatestIdentity(Database& db, const std::string& table, CareerContext context, int32_t runId);

// The reader behind LoadSeasonTable and LoadCupSeasonTable.
SeasonStatTable LoadSeasonTableCtx(Database& db, int32_t runId, int32_t seasonYear, int32_t gameKind);
