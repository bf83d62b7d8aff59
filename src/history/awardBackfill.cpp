// Reconstructed awards for archived seasons and leagues that hold none: the
// season statistics rebuilt from the archive, the facts the award rules need
// derived from the archived lines, the awards decided and stored as Source 1.
#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <utility>

#include "history/awardCandidates.h"
#include "history/awardsArchive.h"
#include "history/historyArchive.h"
#include "history/historyRepository.h"
#include "history/seasonAwards.h"
#include "league/leagueRules.h"

namespace {

using awards::AwardId;

// Reconstructed facts: no ratings and no ages in the archive, so overall is 0
// and the age is above every rookie limit; the position comes from the key.
std::vector<awards::PlayerFacts> ArchivedFacts(Database& db, int32_t runId, int32_t seasonYear,
                                               const std::string& league, const std::string& userLeague,
                                               const SeasonStatTable& regular) {
    std::vector<awards::PlayerFacts> facts;
    facts.reserve(regular.skaters.size());
    // Fetched at the first skater line and shared by the rest.
    GamesBeforeMap gamesBefore;
    bool fetched = false;
    for (const SeasonSkaterLine& line : regular.skaters) {
        if (!fetched) {
            gamesBefore = HistoryRepository::CareerGamesBefore(db, runId, seasonYear, league, userLeague);
            fetched = true;
        }
        const auto it = gamesBefore.find(line.key);
        const awards::KeyGroup group = awards::KeyGroupOf(line.key);
        awards::PlayerFacts f{line.club,
                              line.number,
                              line.name,
                              /*overall=*/0,
                              /*age=*/99,
                              it == gamesBefore.end() ? 0 : it->second,
                              /*isDefenseman=*/group == awards::KeyGroup::Defence,
                              /*positionKnown=*/group != awards::KeyGroup::Undetermined};
        facts.push_back(std::move(f));
    }
    return facts;
}

// The winner of the season's last playoff game (highest game index); equal
// goals give the away club. Empty without a playoff game.
std::string LastPlayoffWinner(Database& db, int32_t runId, int32_t seasonYear) {
    const DbRows rows = db.queryBound(
        "SELECT HomeTeamID, AwayTeamID, HomeGoals, AwayGoals FROM HistoryGames WHERE RunID = ? AND SeasonYear = ? "
        "AND Playoff = 1 ORDER BY GameIndex DESC LIMIT 1;",
        {runId, seasonYear});
    if (rows.empty() || rows.front().size() < 4) return std::string();
    const DbRow& game = rows.front();
    return history::LeadingInt32(game[2]) > history::LeadingInt32(game[3]) ? game[0] : game[1];
}

enum class StepResult { Done, Failed };

// What a (season, league) holds already, read for the whole run at once: the
// awards screen runs the backfill every time it opens, and one indexed read
// of the run's rows costs less than a read per league. The call's own writes
// each touch one pair it never visits again, so the snapshot stays exact.
struct StoredSummary {
    bool any = false;
    bool anyLive = false;
    bool hasTitle = false;
};
using StoredMap = std::map<std::pair<int32_t, std::string>, StoredSummary>;

StoredMap StoredAwardsOf(Database& db, int32_t runId) {
    StoredMap stored;
    for (const DbRow& row :
         db.queryBound("SELECT SeasonYear, LeagueID, AwardID, Source FROM HistoryAwards WHERE RunID = ?;", {runId})) {
        if (row.size() < 4) continue;
        StoredSummary& s = stored[{history::LeadingInt32(row[0]), row[1]}];
        s.any = true;
        s.anyLive = s.anyLive || history::LeadingInt64(row[3]) == 0;
        s.hasTitle = s.hasTitle || history::LeadingInt32(row[2]) == static_cast<int32_t>(AwardId::LeagueChampion);
    }
    return stored;
}

// The run's seasons in one table, ascending, one index seek each instead of
// a scan of every row. Each seek starts past the cell the last one found, as
// the database holds it, so an odd cell (a fraction, a text) neither repeats
// nor hides the seasons after it.
void AddSeasons(Database& db, const char* table, int32_t runId, std::set<int32_t>& seasons) {
    const std::string sql = std::string("SELECT SeasonYear FROM ") + table +
                            " WHERE RunID = ? AND SeasonYear > ? ORDER BY SeasonYear LIMIT 1;";
    SqlValue after(static_cast<long long>(INT64_MIN));
    std::string last;
    for (bool first = true;; first = false) {
        const DbRows rows = db.queryBound(sql, {runId, after});
        if (rows.empty() || rows.front().empty() || (!first && rows.front()[0] == last)) return;
        last = rows.front()[0];
        seasons.insert(history::LeadingInt32(last));
        after = SqlValue(last);
    }
}

// The leagues with player seasons in a season, ascending, one seek each.
std::vector<std::string> SeasonLeagues(Database& db, int32_t runId, int32_t seasonYear) {
    std::vector<std::string> leagues;
    const DbRows first = db.queryBound("SELECT LeagueID FROM HistoryPlayerSeasons WHERE RunID = ? AND SeasonYear = ? "
                                       "AND LeagueID IS NOT NULL ORDER BY LeagueID LIMIT 1;",
                                       {runId, seasonYear});
    if (first.empty() || first.front().empty()) return leagues;
    leagues.push_back(first.front()[0]);
    for (;;) {
        const DbRows rows = db.queryBound("SELECT LeagueID FROM HistoryPlayerSeasons WHERE RunID = ? AND SeasonYear = "
                                          "? AND LeagueID > ? ORDER BY LeagueID LIMIT 1;",
                                          {runId, seasonYear, leagues.back()});
        if (rows.empty() || rows.front().empty() || !(leagues.back() < rows.front()[0])) return leagues;
        leagues.push_back(rows.front()[0]);
    }
}

StepResult BackfillLeague(Database& db, int32_t runId, int32_t seasonYear, const std::string& league,
                          const std::string& userLeague, const StoredMap& storedAwards) {
    const bool isUser = league == userLeague;
    // The user's league is decided only once its playoffs are in the archive.
    if (isUser && !HistoryRepository::HasPlayoffGames(db, runId, seasonYear)) return StepResult::Done;

    const auto it = storedAwards.find({seasonYear, league});
    const bool replace = it != storedAwards.end() && it->second.any;
    // Only the user's league holding nothing but a reconstructed set without
    // its champion is built again; everything else stored stays.
    if (replace && (!isUser || it->second.anyLive || it->second.hasTitle)) return StepResult::Done;

    const SeasonStatTable regular = isUser ? HistoryRepository::LoadSeasonTable(db, runId, seasonYear, false)
                                           : HistoryRepository::LoadLeagueSeasonTable(db, runId, seasonYear, league);
    const SeasonStatTable playoffs =
        isUser ? HistoryRepository::LoadSeasonTable(db, runId, seasonYear, true) : SeasonStatTable{};
    if (regular.skaters.empty() && regular.goalies.empty()) return StepResult::Done;

    if (replace && !db.execBound("DELETE FROM HistoryAwards WHERE Source = 1 AND RunID = ? AND SeasonYear = ? AND "
                                 "LeagueID = ?;",
                                 {runId, seasonYear, league}))
        return StepResult::Failed;

    const std::vector<awards::PlayerFacts> facts = ArchivedFacts(db, runId, seasonYear, league, userLeague, regular);
    const std::string champion = isUser ? LastPlayoffWinner(db, runId, seasonYear) : std::string();
    std::vector<awards::AwardWinner> result = awards::DecideSeasonAwards(
        regular, playoffs, facts, LeagueSeasonGames(league), std::string(), champion, std::string());
    // Nobody voted in a season the archive reconstructs.
    result[static_cast<size_t>(AwardId::PlayersChoice)] = awards::AwardWinner{};
    result[static_cast<size_t>(AwardId::PlayersChoice)].id = AwardId::PlayersChoice;

    if (!WriteAwards(db, runId, seasonYear, league, result, kAwardSourceReconstructed)) return StepResult::Failed;
    return StepResult::Done;
}

}  // namespace

bool AwardsRepository::BackfillFromArchive(Database& db, int32_t runId, const std::string& userLeague,
                                           std::optional<int32_t> seasonUnderWay) {
    if (runId <= 0 || !EnsureSchema(db) || !HistoryRepository::EnsureSchema(db)) return false;

    // The seasons with archived games or player seasons.
    std::set<int32_t> seasons;
    AddSeasons(db, "HistoryGames", runId, seasons);
    AddSeasons(db, "HistoryPlayerSeasons", runId, seasons);
    const StoredMap stored = StoredAwardsOf(db, runId);

    for (const int32_t season : seasons) {
        std::vector<std::string> leagues = SeasonLeagues(db, runId, season);
        if (!userLeague.empty() && std::find(leagues.begin(), leagues.end(), userLeague) == leagues.end())
            leagues.push_back(userLeague);
        for (const std::string& league : leagues) {
            if (league == userLeague && seasonUnderWay == season) continue;
            if (BackfillLeague(db, runId, season, league, userLeague, stored) == StepResult::Failed) return false;
        }
    }
    return true;
}
