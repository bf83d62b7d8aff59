// Careers read back from the archive: one player's seasons from the game
// lines or the player seasons, the all-time table of a run, and the games
// each skater played before a season.
#include <algorithm>
#include <cstdint>

#include "history/historyRepository.h"
#include "history/statColumns.h"

namespace {

using history::LeadingInt32;

// The columns a career reader selects before games played and the summed
// statistic columns of statColumns.h.
enum class Place { Year, Club, Kind, League, Key, Seasons };

// Each list mirrors the leading columns of the SELECT it is used with, in the same order. Its
// length also tells ReadRecord where the games column and the statistics begin, so a column added
// to a query needs its entry here.
constexpr Place kSeasonPlaces[] = {Place::Year, Place::Club};
constexpr Place kKindPlaces[] = {Place::Year, Place::Club, Place::Kind};
constexpr Place kFeederPlaces[] = {Place::Year, Place::Club, Place::League};
constexpr Place kLinePlaces[] = {Place::Key, Place::Seasons};

// Whether a reader keeps the power-play and short-handed times.
enum class SpecialTimes { Dropped, Kept };

// Subtracts in 64 bits so that extreme stored values cannot overflow, then clamps to the 32-bit
// range. 20 taken and 12 won give 8; more won than taken gives a negative number, which is kept.
int32_t FaceoffsLost(int32_t taken, int32_t won) {
    const int64_t lost = static_cast<int64_t>(taken) - won;
    return static_cast<int32_t>(std::clamp<int64_t>(lost, INT32_MIN, INT32_MAX));
}

// Stores one leading cell in a season record. The record's base type selects between this overload
// and the one for career lines, and a place that does not belong to the record is ignored.
void ReadPlace(CareerSeasonPlace& p, Place place, const std::string& c) {
    switch (place) {
        case Place::Year: p.seasonYear = LeadingInt32(c); break;
        case Place::Club: p.club = c; break;
        case Place::Kind: {
            const int32_t kind = LeadingInt32(c);
            // Both flags are set from the same cell, so at most one is true as long as the two
            // kinds differ. Any other kind leaves both false.
            p.playoff = kind == kGameKindPlayoff;
            p.cup = kind == kGameKindCup;
            break;
        }
        case Place::League: p.league = c; break;
        default: break;
    }
}

// The counterpart for career lines, which are identified by key and carry a season count instead
// of a year and club.
void ReadPlace(CareerIdentity& p, Place place, const std::string& c) {
    switch (place) {
        case Place::Key: p.key = history::LeadingKey(c); break;
        case Place::Seasons: p.seasons = LeadingInt32(c); break;
        default: break;
    }
}

// The career totals of a summed season line: faceoffs lost instead of taken,
// times in whole seconds.
CareerSkaterTotals TotalsOf(const SeasonSkaterLine& s) {
    CareerSkaterTotals t;
    t.gamesPlayed = s.gamesPlayed;
    t.goals = s.goals;
    t.assists = s.assists;
    t.plusMinus = s.plusMinus;
    t.penaltyMinutes = s.penaltyMinutes;
    t.shots = s.shots;
    t.hits = s.hits;
    t.blockedShots = s.blockedShots;
    t.takeaways = s.takeaways;
    t.giveaways = s.giveaways;
    t.faceoffsWon = s.faceoffsWon;
    t.faceoffsLost = FaceoffsLost(s.faceoffsTaken, s.faceoffsWon);
    t.powerPlayGoals = s.powerPlayGoals;
    t.powerPlayPoints = s.powerPlayPoints;
    t.shortHandedGoals = s.shortHandedGoals;
    t.shortHandedPoints = s.shortHandedPoints;
    t.gameWinningGoals = s.gameWinningGoals;
    t.overtimeGoals = s.overtimeGoals;
    // The fraction is cut after the games have been summed, so parts of a second from single games
    // still add up.
    t.timeOnIce = history::TruncateSeconds(s.timeOnIce);
    return t;
}

CareerGoalieTotals TotalsOf(const SeasonGoalieLine& g) {
    CareerGoalieTotals t;
    t.gamesPlayed = g.gamesPlayed;
    t.wins = g.wins;
    t.losses = g.losses;
    t.ties = g.ties;
    t.shutouts = g.shutouts;
    t.saves = g.saves;
    t.shotsAgainst = g.shotsAgainst;
    t.goalsAgainst = g.goalsAgainst;
    // The archive holds goalie time in minutes while the totals use seconds: 59.5 minutes become
    // 3570.
    t.secondsPlayed = history::TruncateSeconds(g.minutesPlayed * 60.0f);
    return t;
}

// Only season records of skaters have room for these two times. The empty overloads below let
// ReadRecord make the same call for every record type, so asking for Kept with a goalie changes
// nothing.
void KeepSpecialTimes(CareerSkaterSeason& record, const SeasonSkaterLine& s) {
    record.powerPlayTimeOnIce = history::TruncateSeconds(s.powerPlayTimeOnIce);
    record.shortHandedTimeOnIce = history::TruncateSeconds(s.shortHandedTimeOnIce);
}
void KeepSpecialTimes(CareerSkaterLine&, const SeasonSkaterLine&) {}
void KeepSpecialTimes(CareerGoalieSeason&, const SeasonGoalieLine&) {}
void KeepSpecialTimes(CareerGoalieLine&, const SeasonGoalieLine&) {}

// These overloads pick the reader that fits the line type, and the pair below picks the matching
// column count, so ReadRecord can serve skaters and goalies with one body.
void ReadStats(const DbRow& row, size_t first, SeasonSkaterLine& line) { history::ReadSkaterStats(row, first, line); }
void ReadStats(const DbRow& row, size_t first, SeasonGoalieLine& line) { history::ReadGoalieStats(row, first, line); }

size_t StatColumnCount(const SeasonSkaterLine&) { return history::kSkaterStatColumnCount; }
size_t StatColumnCount(const SeasonGoalieLine&) { return history::kGoalieStatColumnCount; }

// One record from a row of its places, games played and the statistic
// columns; a row narrower than that gives none.
template <typename Record, typename SeasonLine, size_t N>
bool ReadRecord(const DbRow& row, const Place (&places)[N], SpecialTimes times, Record& record) {
    SeasonLine line;
    // The full width is checked before any cell is read. With three places a row needs 3 + 1 cells
    // plus the statistic columns, and a narrower one leaves the record untouched.
    if (row.size() < N + 1 + StatColumnCount(line)) return false;
    for (size_t i = 0; i < N; ++i) ReadPlace(record, places[i], row[i]);
    // Games played sits right after the places, at index N, and the statistics start at N + 1.
    line.gamesPlayed = LeadingInt32(row[N]);
    ReadStats(row, N + 1, line);
    using Totals = decltype(TotalsOf(line));
    // Assigns only the totals part of the record through its base type. The year, club or key read
    // above would be lost if the whole record were replaced.
    static_cast<Totals&>(record) = TotalsOf(line);
    if (times == SpecialTimes::Kept) KeepSpecialTimes(record, line);
    return true;
}

// The per-player filter: key, (context), run, (name), with its bound values.
struct PlayerFilter {
    std::string sql;
    std::vector<SqlValue> values;
};

// Builds the WHERE clause and its values together, so the placeholders and the values stay in the
// same order: key, run, then name. An empty name leaves the key and run to decide.
PlayerFilter FilterFor(uint64_t key, const std::string* context, int32_t runId, const std::string& name) {
    PlayerFilter f;
    f.sql = " WHERE PlayerKey = ?";
    f.values.emplace_back(key);
    // The context text carries no bound values and must bring its own leading AND. A null pointer
    // means no restriction by kind of game.
    if (context != nullptr) f.sql += *context;
    f.sql += " AND RunID = ?";
    f.values.emplace_back(runId);
    if (!name.empty()) {
        f.sql += " AND Name = ?";
        f.values.emplace_back(name);
    }
    return f;
}

// Keeps the order of the query. Rows that ReadRecord refuses are left out without an error, so the
// result can be shorter than the rows given.
template <typename Record, typename SeasonLine, size_t N>
std::vector<Record> ReadRecords(const DbRows& rows, const Place (&places)[N], SpecialTimes times) {
    std::vector<Record> out;
    for (const DbRow& row : rows) {
        Record record;
        if (ReadRecord<Record, SeasonLine>(row, places, times, record)) out.push_back(std::move(record));
    }
    return out;
}

// A player's rows: the places, then games and the statistic columns.
template <typename Record, typename SeasonLine, size_t N>
std::vector<Record> ReadPlayerRows(Database& db, const std::string& select, const PlayerFilter& filter,
                                   const std::string& tail, const Place (&places)[N], SpecialTimes times) {
    // The filter ends in a condition, so the tail may either continue with another AND, as the
    // feeder readers do, or go straight to GROUP BY.
    return ReadRecords<Record, SeasonLine>(db.queryBound(select + filter.sql + tail, filter.values), places, times);
}

const std::string& SkaterSums() {
    // Built on the first call and then reused. The column list and the reader of the statistics
    // both come from the history helpers, and their order has to agree.
    static const std::string sums = history::SkaterStatColumns("SUM(", ")");
    return sums;
}
const std::string& GoalieSums() {
    static const std::string sums = history::GoalieStatColumns("SUM(", ")");
    return sums;
}

// Grouping by club as well as year gives a player who changed clubs during a season one record for
// each club.
constexpr const char* kGroupedTail = " GROUP BY RunID, SeasonYear, TeamID ORDER BY SeasonYear, TeamID;";
// Also splits by kind of game, so regular season and playoff games with the same club stay in
// separate records.
constexpr const char* kKindTail = " GROUP BY RunID, SeasonYear, TeamID, Playoff ORDER BY SeasonYear, Playoff, TeamID;";

}  // namespace

// Sums the game lines of one kind of game into one record per season and club. Each line is one
// game, so COUNT(*) is the number of games played. A bad run id or unreadable lines give an empty
// list, the same as a player without games.
std::vector<CareerSkaterSeason> HistoryRepository::LoadCareerSkaterSeasons(Database& db, uint64_t key,
                                                                           CareerContext context, int32_t runId,
                                                                           const std::string& name) {
    if (runId <= 0 || !history::EnsureLinesReadable(db)) return {};
    // FilterFor receives a pointer to this string, so it has to be a named local. The text is
    // copied into the filter before the query runs.
    const std::string where = ContextWhere(context);
    return ReadPlayerRows<CareerSkaterSeason, SeasonSkaterLine>(
        db, "SELECT SeasonYear, TeamID, COUNT(*), " + SkaterSums() + " FROM HistorySkaterLines",
        FilterFor(key, &where, runId, name), kGroupedTail, kSeasonPlaces, SpecialTimes::Dropped);
}

std::vector<CareerGoalieSeason> HistoryRepository::LoadCareerGoalieSeasons(Database& db, uint64_t key,
                                                                           CareerContext context, int32_t runId,
                                                                           const std::string& name) {
    if (runId <= 0 || !history::EnsureLinesReadable(db)) return {};
    const std::string where = ContextWhere(context);
    return ReadPlayerRows<CareerGoalieSeason, SeasonGoalieLine>(
        db, "SELECT SeasonYear, TeamID, COUNT(*), " + GoalieSums() + " FROM HistoryGoalieLines",
        FilterFor(key, &where, runId, name), kGroupedTail, kSeasonPlaces, SpecialTimes::Dropped);
}

std::vector<CareerSkaterSeason> HistoryRepository::LoadSkaterSeasonRows(Database& db, uint64_t key, int32_t runId,
                                                                        const std::string& name) {
    if (runId <= 0 || !history::EnsureLinesReadable(db)) return {};
    // No context is passed, so all kinds of games come back, and the playoff and cup flags of each
    // record tell them apart. The Playoff column must stay third to match kKindPlaces.
    return ReadPlayerRows<CareerSkaterSeason, SeasonSkaterLine>(
        db, "SELECT SeasonYear, TeamID, Playoff, COUNT(*), " + SkaterSums() + " FROM HistorySkaterLines",
        FilterFor(key, nullptr, runId, name), kKindTail, kKindPlaces, SpecialTimes::Kept);
}

std::vector<CareerGoalieSeason> HistoryRepository::LoadGoalieSeasonRows(Database& db, uint64_t key, int32_t runId,
                                                                        const std::string& name) {
    if (runId <= 0 || !history::EnsureLinesReadable(db)) return {};
    return ReadPlayerRows<CareerGoalieSeason, SeasonGoalieLine>(
        db, "SELECT SeasonYear, TeamID, Playoff, COUNT(*), " + GoalieSums() + " FROM HistoryGoalieLines",
        FilterFor(key, nullptr, runId, name), kKindTail, kKindPlaces, SpecialTimes::Kept);
}

std::vector<CareerSkaterSeason> HistoryRepository::LoadFeederSkaterSeasons(Database& db, uint64_t key, int32_t runId,
                                                                           const std::string& name) {
    if (runId <= 0 || !history::EnsureLinesReadable(db)) return {};
    // Reads player seasons, which are already totals. GP is therefore taken as stored, and there
    // is neither a SUM nor a GROUP BY. Position 0 selects the skaters here and 1 the goalies in
    // the next reader.
    return ReadPlayerRows<CareerSkaterSeason, SeasonSkaterLine>(
        db, "SELECT SeasonYear, TeamID, LeagueID, GP, " + history::SkaterStatColumns() + " FROM HistoryPlayerSeasons",
        FilterFor(key, nullptr, runId, name), std::string(" AND Position = 0") + history::kNotRepeatingGameLines + " ORDER BY SeasonYear;", kFeederPlaces,
        SpecialTimes::Kept);
}

std::vector<CareerGoalieSeason> HistoryRepository::LoadFeederGoalieSeasons(Database& db, uint64_t key, int32_t runId,
                                                                           const std::string& name) {
    if (runId <= 0 || !history::EnsureLinesReadable(db)) return {};
    return ReadPlayerRows<CareerGoalieSeason, SeasonGoalieLine>(
        db, "SELECT SeasonYear, TeamID, LeagueID, GP, " + history::GoalieStatColumns() + " FROM HistoryPlayerSeasons",
        FilterFor(key, nullptr, runId, name), std::string(" AND Position = 1") + history::kNotRepeatingGameLines + " ORDER BY SeasonYear;", kFeederPlaces,
        SpecialTimes::Kept);
}

// Finds the newest row of each key by its highest RowID and returns the name and club stored
// there. The context applies inside the subquery, so the identity comes from the same kind of
// games as the totals. The table name becomes part of the SQL, because an identifier cannot be
// bound.
DbRows LatestIdentity(Database& db, const std::string& table, CareerContext context, int32_t runId) {
    return db.queryBound("SELECT PlayerKey, Name, TeamID FROM " + table + " WHERE RowID IN (SELECT MAX(RowID) FROM " +
                             table + " WHERE PlayerKey <> 0" + ContextWhere(context) +
                             " AND RunID = ? GROUP BY PlayerKey);",
                         {runId});
}

namespace {

// The name and club each key last played under, given to the first line of
// that key.
template <typename Line>
void ApplyIdentity(std::vector<Line>& lines, const DbRows& identity) {
    // A line whose key has no identity row keeps its name and club as they were. Each identity row
    // scans the lines from the start, so the cost grows with the product of both lists.
    for (const DbRow& row : identity) {
        if (row.size() < 3) continue;
        const uint64_t key = history::LeadingKey(row[0]);
        for (Line& line : lines) {
            if (line.key != key) continue;
            line.name = row[1];
            line.club = row[2];
            break;
        }
    }
}

}  // namespace

CareerTable HistoryRepository::LoadCareerTotals(Database& db, CareerContext context, int32_t runId,
                                                const std::vector<uint64_t>* keys) {
    CareerTable table;
    if (runId <= 0 || !history::EnsureLinesReadable(db)) return table;
    // Counts seasons and games side by side: 82 lines in 2030 and 10 in 2031 give 2 seasons and 92
    // games. The order of the three columns matches kLinePlaces followed by games played.
    const std::string totals = "SELECT PlayerKey, COUNT(DISTINCT RunID || ':' || SeasonYear), COUNT(*), ";
    // The key filter can come as several clauses, and both queries run once for each. The results
    // are appended without merging, so a key gets a single line only if it appears in one clause.
    for (const history::KeyClause& players : history::KeyClauses(keys)) {
        const std::string filter =
            " WHERE PlayerKey <> 0" + ContextWhere(context) + " AND RunID = ?" + players.sql + " GROUP BY PlayerKey;";
        // The run id goes first because its placeholder stands before those of the key clause.
        std::vector<SqlValue> values{runId};
        values.insert(values.end(), players.values.begin(), players.values.end());
        const std::vector<CareerSkaterLine> skaters = ReadRecords<CareerSkaterLine, SeasonSkaterLine>(
            db.queryBound(totals + SkaterSums() + " FROM HistorySkaterLines" + filter, values), kLinePlaces,
            SpecialTimes::Dropped);
        table.skaters.insert(table.skaters.end(), skaters.begin(), skaters.end());
        const std::vector<CareerGoalieLine> goalies = ReadRecords<CareerGoalieLine, SeasonGoalieLine>(
            db.queryBound(totals + GoalieSums() + " FROM HistoryGoalieLines" + filter, values), kLinePlaces,
            SpecialTimes::Dropped);
        table.goalies.insert(table.goalies.end(), goalies.begin(), goalies.end());
    }
    return table;
}

CareerTable HistoryRepository::LoadFeederCareerTotals(Database& db, int32_t runId) {
    CareerTable table;
    if (runId <= 0 || !history::EnsureLinesReadable(db)) return table;
    // A row here is a whole season, so the games are SUM(GP); COUNT(*) would give the number of
    // season rows.
    const std::string totals = "SELECT PlayerKey, COUNT(DISTINCT RunID || ':' || SeasonYear), SUM(GP), ";
    // Skaters and goalies share one table, so the position passed in has to fit the statistic
    // columns selected: 0 with the skater sums, 1 with the goalie sums.
    const auto filter = [](int position) {
        return " FROM HistoryPlayerSeasons WHERE PlayerKey <> 0 AND RunID = ? AND Position = " +
               std::to_string(position) + history::kNotRepeatingGameLines + " GROUP BY PlayerKey;";
    };
    table.skaters = ReadRecords<CareerSkaterLine, SeasonSkaterLine>(
        db.queryBound(totals + SkaterSums() + filter(0), {runId}), kLinePlaces, SpecialTimes::Dropped);
    table.goalies = ReadRecords<CareerGoalieLine, SeasonGoalieLine>(
        db.queryBound(totals + GoalieSums() + filter(1), {runId}), kLinePlaces, SpecialTimes::Dropped);
    return table;
}

CareerTable HistoryRepository::LoadCareerTable(Database& db, CareerContext context, int32_t runId) {
    CareerTable table = LoadCareerTotals(db, context, runId);
    // LoadCareerTotals has already refused such a run, but LatestIdentity makes no check of its
    // own.
    if (runId <= 0) return table;
    // The totals must be loaded first, since the identity is written into lines that already
    // exist. Skaters and goalies take theirs from separate tables.
    ApplyIdentity(table.skaters, LatestIdentity(db, "HistorySkaterLines", context, runId));
    ApplyIdentity(table.goalies, LatestIdentity(db, "HistoryGoalieLines", context, runId));
    return table;
}

GamesBeforeMap HistoryRepository::CareerGamesBefore(Database& db, int32_t runId, int32_t seasonYear,
                                                    const std::string& league, const std::string& userLeague) {
    GamesBeforeMap games;
    if (!history::EnsureLinesReadable(db)) return games;
    // The outer SUM adds up the partial counts of a key, so the map receives one number per player
    // whichever sources take part.
    std::string sql = "SELECT PlayerKey, SUM(g) FROM (";
    std::vector<SqlValue> values;
    // The user's own league has game lines; every league has player seasons.
    if (league == userLeague) {
        // Counts regular season lines only, from seasons strictly before the given one. UNION ALL
        // is needed because a plain UNION would merge two equal rows, turning 40 and 40 games into
        // 40 instead of 80.
        sql += "  SELECT PlayerKey, COUNT(*) AS g FROM HistorySkaterLines   WHERE RunID = ? AND SeasonYear < ?     AND "
               "Playoff = 0 AND PlayerKey <> 0 GROUP BY PlayerKey  UNION ALL";
        // Values are added in the order in which the placeholders enter the text. The user's
        // league binds five, any other league only the three below.
        values.emplace_back(runId);
        values.emplace_back(seasonYear);
    }
    sql += "  SELECT PlayerKey, SUM(GP) AS g FROM HistoryPlayerSeasons   WHERE RunID = ? AND SeasonYear < ?     AND "
           "Position = 0 AND PlayerKey <> 0     AND LeagueID = ? GROUP BY PlayerKey) GROUP BY PlayerKey;";
    values.emplace_back(runId);
    values.emplace_back(seasonYear);
    values.emplace_back(league);
    for (const DbRow& row : db.queryBound(sql, values)) {
        if (row.size() < 2) continue;
        const uint64_t key = history::LeadingKey(row[0]);
        // Players without earlier games are missing from the map, so a caller has to read a
        // missing key as 0.
        if (key != 0) games[key] = LeadingInt32(row[1]);
    }
    return games;
}
