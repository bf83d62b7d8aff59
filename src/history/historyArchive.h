// The history archive file and the small helpers every archive repository
// shares: where the file lives, opening it, column migration, and reading
// numbers back out of result cells.
//
// The archive is one SQLite file of its own that outlives every save. Each
// repository operation takes an open Database, runs its EnsureSchema first and
// reports failure as false, -1 or an empty result; nothing here logs.
// Outside text (names, club ids, league codes) always travels as bound values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/database.h"
#include "league/rosterSchema.h"

// The archive path before ResolveDbPath places it under the writable base.
inline constexpr const char* kHistoryDbPathValue = "./data/custom/history.db";
extern const char* const kHistoryDbPath;

// Resolves kHistoryDbPath, creates its folder and opens it. False (and the
// Database closed) when the path is empty or the file cannot be opened; the
// caller then skips its archive work. Every caller opens the archive this way.
bool OpenHistoryArchive(Database& db);

// A column that later archive layouts added: name and column definition.
struct AddedColumn {
    const char* name;
    const char* definition;
};

// Adds every listed column the table lacks, in list order. True when no ALTER
// failed (also when nothing was missing); later entries are tried after a
// failed one. `table` is one of the archive's own table names.
bool MigrateColumns(Database& db, const std::string& table, const AddedColumn* first, std::size_t count);

// The SQL literal of a text: single quotes around it, inner quotes doubled.
// For the archive's own constants only; outside text is bound, never spliced.
std::string Q(const std::string& text);

// A copy of cell `index` of a result row, or "" when the row is shorter.
std::string Cell(const DbRow& row, int index);

// LastRowId (row id of the last insert, -1 when unreadable or past 32 bits)
// is the league database's own, shared through rosterSchema.h.

namespace history {

// Cell readers of the archive: an optional sign, then the leading decimal
// digits; "" or a cell without digits reads 0. Values past the type's range
// stop at its ends.
int64_t LeadingInt64(std::string_view text);
int32_t LeadingInt32(std::string_view text);
// The player key of a signed decimal cell, kept with the same 64 bits.
inline uint64_t LeadingKey(std::string_view text) { return static_cast<uint64_t>(LeadingInt64(text)); }
// A decimal number read from the start of the cell; 0 when none, or when it
// is not finite.
float LeadingFloat(std::string_view text);
double LeadingDouble(std::string_view text);
// A time sum truncated toward zero, stopping at the ends of the 64-bit range.
int64_t TruncateSeconds(float value);

// The value a REAL column keeps: rounded to six digits after the point, as
// "%f" writes it. A value that is not finite is kept as 0.
double SixDecimals(double value);

// The key's bits as a signed decimal ("%lld"): the form of the key in the
// archive's TEXT key columns.
std::string SignedKeyText(uint64_t key);

// True when the open database has a table of that name.
bool TableExists(Database& db, const std::string& table);

// A statement's " AND PlayerKey IN (?, ...)" over some players, with the
// keys to bind after the statement's own values.
struct KeyClause {
    std::string sql;  // empty: every player
    std::vector<SqlValue> values;
};
// Null keys give one clause for every player; otherwise one clause per group
// of at most kKeysPerClause keys (none for an empty list), so that no
// statement outgrows SQLite's limit on bound values. A key falls in one
// group only, so rows grouped by key never straddle two statements.
inline constexpr size_t kKeysPerClause = 500;
std::vector<KeyClause> KeyClauses(const std::vector<uint64_t>* keys);

// " AND ..." leaving out the player-season rows that repeat game lines: a
// row of the run's own league for a player, season and club that its games
// already hold. Earlier builds stored that league's table at each year end
// beside its games, which would count those seasons twice.
inline constexpr const char* kNotRepeatingGameLines =
    " AND NOT (LeagueID IS (SELECT League FROM HistoryRuns WHERE HistoryRuns.RunID = HistoryPlayerSeasons.RunID)"
    " AND EXISTS (SELECT 1 FROM HistorySkaterLines l WHERE HistoryPlayerSeasons.Position = 0"
    " AND l.RunID = HistoryPlayerSeasons.RunID AND l.PlayerKey = HistoryPlayerSeasons.PlayerKey"
    " AND l.SeasonYear = HistoryPlayerSeasons.SeasonYear AND l.TeamID = HistoryPlayerSeasons.TeamID"
    " UNION ALL SELECT 1 FROM HistoryGoalieLines l WHERE HistoryPlayerSeasons.Position = 1"
    " AND l.RunID = HistoryPlayerSeasons.RunID AND l.PlayerKey = HistoryPlayerSeasons.PlayerKey"
    " AND l.SeasonYear = HistoryPlayerSeasons.SeasonYear AND l.TeamID = HistoryPlayerSeasons.TeamID))";

}  // namespace history
