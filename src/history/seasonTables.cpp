// Season statistics rebuilt from the archive: the user's league and cup from
// their game lines, the other leagues from their player seasons, and the last
// meeting of two clubs for the pregame facts.
#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "history/historyRepository.h"
#include "history/statColumns.h"

namespace {

using history::LeadingInt32;
using history::LeadingKey;

// Lines of a rebuilt table by (club, number, name), the way the game lines
// are grouped.
using LineKey = std::tuple<std::string, int32_t, std::string>;

// The index holds positions and not pointers, because the vector may move its lines when it grows.
// For the same reason the returned reference is good only until the next append.
template <typename Line>
Line& FindOrAppend(std::vector<Line>& lines, std::map<LineKey, size_t>& index, const std::string& club,
                   int32_t number, const std::string& name) {
    // lines.size() is the position the new line will take, so the push below must follow whenever
    // the key was added. For a known key try_emplace leaves the stored position alone.
    const auto [it, added] = index.try_emplace(LineKey{club, number, name}, lines.size());
    if (added) {
        Line line;
        line.club = club;
        line.name = name;
        line.number = number;
        lines.push_back(std::move(line));
    }
    return lines[it->second];
}

// Never adds a line. The pointer is good only while the vector does not grow, which holds for the
// recent-game passes because they run after all lines have been appended.
template <typename Line>
Line* Find(std::vector<Line>& lines, const std::map<LineKey, size_t>& index, const std::string& club, int32_t number,
           const std::string& name) {
    const auto it = index.find(LineKey{club, number, name});
    return it == index.end() ? nullptr : &lines[it->second];
}

// Drops the oldest entry from the front once the window is over its limit, so games must be pushed
// from oldest to newest.
template <typename Window, typename Entry>
void PushRecent(Window& window, Entry entry) {
    window.push_back(entry);
    if (window.size() > kRecentGamesKept) window.erase(window.begin());
}

// A cell of one of the later columns counts only when the row has it and it
// holds something.
bool Present(const DbRow& row, size_t i) { return i < row.size() && !row[i].empty(); }

}  // namespace

SeasonStatTable LoadSeasonTableCtx(Database& db, int32_t runId, int32_t seasonYear, int32_t gameKind) {
    SeasonStatTable table;
    // On failure the caller gets an empty table, the same as for a season without games.
    if (!history::EnsureLinesReadable(db)) return table;
    const std::string filter = " WHERE RunID = ? AND SeasonYear = ? AND Playoff = ?";
    // The order follows the three placeholders of the filter. All four queries below share both,
    // so a change to one must be made to the other.
    const std::vector<SqlValue> values{runId, seasonYear, gameKind};
    // The number is part of the group, so a player who wore two numbers for one club has two
    // lines, each with its own games.
    const std::string grouped = " GROUP BY TeamID, Number, Name ORDER BY TeamID, Number, Name;";
    std::map<LineKey, size_t> skaterIndex;
    std::map<LineKey, size_t> goalieIndex;

    // Identity and games, then the summed statistic columns from cell 5.
    const DbRows skaters = db.queryBound("SELECT TeamID, Number, MAX(Name), MAX(PlayerKey), COUNT(*), " +
                                             history::SkaterStatColumns("SUM(", ")") + " FROM HistorySkaterLines" +
                                             filter + grouped,
                                         values);
    for (const DbRow& r : skaters) {
        // Cells 0 to 4 are identity and games, and the statistics start at 5. A row too short to
        // hold them all is skipped whole, before any line is made for it.
        if (r.size() < 5 + history::kSkaterStatColumnCount) continue;
        SeasonSkaterLine& s = FindOrAppend(table.skaters, skaterIndex, r[0], LeadingInt32(r[1]), r[2]);
        // MAX passes over NULL, so one game line with a key is enough to give the whole group its
        // key. An empty cell leaves the line's key at its default.
        if (Present(r, 3)) s.key = LeadingKey(r[3]);
        // COUNT(*) counts the game lines of the group, so games played is the number of lines
        // archived.
        s.gamesPlayed = LeadingInt32(r[4]);
        history::ReadSkaterStats(r, 5, s);
    }

    const DbRows goalies = db.queryBound("SELECT TeamID, Number, MAX(Name), MAX(PlayerKey), COUNT(*), " +
                                             history::GoalieStatColumns("SUM(", ")") + " FROM HistoryGoalieLines" +
                                             filter + grouped,
                                         values);
    for (const DbRow& r : goalies) {
        if (r.size() < 5 + history::kGoalieStatColumnCount) continue;
        SeasonGoalieLine& g = FindOrAppend(table.goalies, goalieIndex, r[0], LeadingInt32(r[1]), r[2]);
        if (Present(r, 3)) g.key = LeadingKey(r[3]);
        g.gamesPlayed = LeadingInt32(r[4]);
        history::ReadGoalieStats(r, 5, g);
    }

    // Game-id order is archive order, so each list ends with the latest games.
    for (const DbRow& r : db.queryBound("SELECT TeamID, Number, Name, Goals, Assists, PlusMinus FROM "
                                        "HistorySkaterLines" +
                                            filter + " ORDER BY GameID;",
                                        values)) {
        if (r.size() < 6) continue;
        // Lines are looked up by the same club, number and name they were filed under above. A
        // game whose group produced no line is passed over and does not create one without totals.
        SeasonSkaterLine* s = Find(table.skaters, skaterIndex, r[0], LeadingInt32(r[1]), r[2]);
        if (s == nullptr) continue;
        // Added in 64 bits because two 32-bit counts can exceed the range of one; the clamp then
        // brings the sum back within it. 2 goals and 1 assist are stored as 3.
        const int64_t points = static_cast<int64_t>(LeadingInt32(r[3])) + LeadingInt32(r[4]);
        PushRecent(s->recentGames,
                   RecentSkaterGame{static_cast<int32_t>(std::clamp<int64_t>(points, INT32_MIN, INT32_MAX)),
                                    LeadingInt32(r[5])});
    }
    // Saves and shots against are kept as two counts per game, with no percentage worked out here.
    for (const DbRow& r : db.queryBound("SELECT TeamID, Number, Name, Saves, ShotsAgainst FROM HistoryGoalieLines" +
                                            filter + " ORDER BY GameID;",
                                        values)) {
        if (r.size() < 5) continue;
        SeasonGoalieLine* g = Find(table.goalies, goalieIndex, r[0], LeadingInt32(r[1]), r[2]);
        if (g == nullptr) continue;
        PushRecent(g->recentGames, RecentGoalieGame{LeadingInt32(r[3]), LeadingInt32(r[4])});
    }
    return table;
}

// Regular-season, playoff and cup lines share the same tables and differ in the Playoff column, so
// the game kind is all that separates these two loaders.
SeasonStatTable HistoryRepository::LoadSeasonTable(Database& db, int32_t runId, int32_t seasonYear, bool playoffs) {
    return LoadSeasonTableCtx(db, runId, seasonYear, playoffs ? kGameKindPlayoff : kGameKindRegular);
}

SeasonStatTable HistoryRepository::LoadCupSeasonTable(Database& db, int32_t runId, int32_t seasonYear) {
    return LoadSeasonTableCtx(db, runId, seasonYear, kGameKindCup);
}

namespace {

// A player-season row's line: same number, club and name; an unnamed row
// with a key also needs the same key, so that unnamed players stay apart.
template <typename Line>
Line& FeederLine(std::vector<Line>& lines, const std::string& club, int32_t number, const std::string& name,
                 uint64_t key) {
    // The first match wins. Two unnamed rows of one club and number with keys 7 and 9 become two
    // lines, while an unnamed row with key 0 joins the first unnamed line there.
    for (Line& line : lines) {
        if (line.number != number || line.club != club || line.name != name) continue;
        if (name.empty() && key != 0 && line.key != key) continue;
        return line;
    }
    Line line;
    line.club = club;
    line.name = name;
    line.number = number;
    // The key is set only when the line is created; a row that matches an existing line does not
    // change it.
    line.key = key;
    lines.push_back(std::move(line));
    // The reference is good until the next append, so each caller fills the line before asking for
    // another.
    return lines.back();
}

}  // namespace

SeasonStatTable HistoryRepository::LoadLeagueSeasonTable(Database& db, int32_t runId, int32_t seasonYear,
                                                         const std::string& league) {
    SeasonStatTable table;
    // Everything here comes from HistoryPlayerSeasons, so the schema is checked and the game lines
    // need not be readable.
    if (!EnsureSchema(db)) return table;
    const std::string filter = " WHERE RunID = ? AND SeasonYear = ? AND LeagueID = ?";
    const std::vector<SqlValue> values{runId, seasonYear, league};

    // Identity, key and games, then the statistic columns from cell 5.
    const DbRows skaters = db.queryBound("SELECT TeamID, Number, Name, PlayerKey, GP, " + history::SkaterStatColumns() +
                                             " FROM HistoryPlayerSeasons" + filter + " AND Position = 0;",
                                         values);
    // Each row already holds season totals, so GP and the statistics are read without SUM or
    // COUNT. With no game lines behind them, recentGames stays empty on these lines.
    for (const DbRow& r : skaters) {
        if (r.size() < 5 + history::kSkaterStatColumnCount) continue;
        SeasonSkaterLine& s = FeederLine(table.skaters, r[0], LeadingInt32(r[1]), r[2], LeadingKey(r[3]));
        s.gamesPlayed = LeadingInt32(r[4]);
        history::ReadSkaterStats(r, 5, s);
    }

    // Position 1 selects the goalies, as 0 selected the skaters above; the two kinds read
    // different statistic columns after the same five cells.
    const DbRows goalies = db.queryBound("SELECT TeamID, Number, Name, PlayerKey, GP, " + history::GoalieStatColumns() +
                                             " FROM HistoryPlayerSeasons" + filter + " AND Position = 1;",
                                         values);
    for (const DbRow& r : goalies) {
        if (r.size() < 5 + history::kGoalieStatColumnCount) continue;
        SeasonGoalieLine& g = FeederLine(table.goalies, r[0], LeadingInt32(r[1]), r[2], LeadingKey(r[3]));
        g.gamesPlayed = LeadingInt32(r[4]);
        history::ReadGoalieStats(r, 5, g);
    }
    return table;
}

std::vector<std::string> HistoryRepository::ListSeasonLeagues(Database& db, int32_t runId, int32_t seasonYear) {
    std::vector<std::string> leagues;
    // An unavailable schema gives an empty list, as does a season without player rows. The order
    // is that of LeagueID, so it is stable between calls.
    if (!EnsureSchema(db)) return leagues;
    for (const DbRow& row : db.queryBound("SELECT DISTINCT LeagueID FROM HistoryPlayerSeasons WHERE RunID = ? AND "
                                          "SeasonYear = ? ORDER BY LeagueID;",
                                          {runId, seasonYear}))
        if (!row.empty()) leagues.push_back(row[0]);
    return leagues;
}

LastMeeting HistoryRepository::LoadLastMeeting(Database& db, int32_t runId, int32_t seasonYear,
                                               const std::string& clubA, const std::string& clubB) {
    LastMeeting meeting;
    // A club cannot have met itself, and an empty id names no club, so such requests are answered
    // without a query.
    if (runId <= 0 || clubA.empty() || clubB.empty() || clubA == clubB) return meeting;
    if (!EnsureSchema(db)) return meeting;
    // Either club may have been at home, so the pair is bound both ways round, A-B and then B-A.
    // The highest GameID is the latest game, and Playoff = 0 leaves out playoff and cup meetings.
    const DbRows games = db.queryBound(
        "SELECT GameID, HomeTeamID, AwayTeamID, HomeGoals, AwayGoals FROM HistoryGames WHERE RunID = ? AND "
        "SeasonYear = ? AND Playoff = 0 AND ((HomeTeamID = ? AND AwayTeamID = ?) OR (HomeTeamID = ? AND "
        "AwayTeamID = ?)) ORDER BY GameID DESC LIMIT 1;",
        {runId, seasonYear, clubA, clubB, clubB, clubA});
    // found stays false here, which is how the caller learns that the clubs have not met.
    if (games.empty() || games.front().size() < 5) return meeting;
    const DbRow& game = games.front();
    meeting.found = true;
    // Home and away are those of the game itself, so clubA may turn up on either side and the
    // goals must be read with these ids.
    meeting.homeClub = game[1];
    meeting.awayClub = game[2];
    meeting.homeGoals = LeadingInt32(game[3]);
    meeting.awayGoals = LeadingInt32(game[4]);
    // The game id goes back as the text the database gave; the column's
    // integer affinity compares it as the number. A game's lines are all
    // pending or all folded, so the sums are the same wherever they are; the
    // hub asks before every match, which need not wait for a fold.
    const DbRows top = db.queryBound(
        "SELECT Name, SUM(Goals + Assists) FROM (SELECT Name, Goals, Assists FROM HistorySkaterLines WHERE GameID = ? "
        "UNION ALL SELECT Name, Goals, Assists FROM " + std::string(history::kPendingSkaterLines) +
            " WHERE GameID = ?) WHERE Name <> '' GROUP BY Name ORDER BY 2 DESC, 1 ASC LIMIT 1;",
        {game[0], game[0]});
    // Points decide and the alphabet breaks a tie, so two players on 3 points give the first by
    // name. When no line has a name, found remains true and the scorer stays at his default. In a
    // game without goals the player returned has 0 points.
    if (!top.empty() && top.front().size() >= 2) {
        meeting.topScorer = top.front()[0];
        meeting.topScorerPoints = LeadingInt32(top.front()[1]);
    }
    return meeting;
}
