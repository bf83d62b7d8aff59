// Folding one game's box score into a league's season statistics.
#include "franchise/seasonStats.h"

#include <array>

#include "franchise/countMath.h"
#include "franchise/statCounters.h"
#include "league/roster.h"

namespace {

// A roster's skater ids by place, read once per game: every stat line finds
// its player's place in this short list rather than across the players.
struct SkaterIds {
    explicit SkaterIds(const Roster& roster) {
        for (int i = 0; i < kRosterSkaters; ++i) ids[static_cast<size_t>(i)] = SkaterAtPlace(roster, i).id;
    }
    // The place of the first skater with the id, -1 for none.
    int PlaceOf(int32_t id) const {
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) return static_cast<int>(i);
        return -1;
    }
    std::array<int32_t, kRosterSkaters> ids{};
};

int GoaliePlaceWithId(const Roster& roster, int32_t id) {
    for (int i = 0; i < kRosterGoalies; ++i)
        if (roster.goalies[static_cast<size_t>(i)].id == id) return i;
    return -1;
}

// A side's hints made ready for `table`: hints of another table are dropped.
void ReadyHints(StatLineHints& hints, const SeasonStatTable& table) {
    if (hints.table != &table) {
        hints.skaters.clear();
        hints.goalies.clear();
        hints.table = &table;
    }
    hints.skaters.resize(kRosterSkaters);
    hints.goalies.resize(kRosterGoalies);
}

int32_t PointsOf(const PlayerStatLine& g) {
    int32_t points = g.goals;
    AddToCount(points, g.assists);
    return points;
}

template <typename Window, typename Entry>
void PushRecent(Window& window, Entry entry) {
    window.push_back(entry);
    if (window.size() > kRecentGamesKept) window.erase(window.begin());
}

// One game folded into the table; with hints, each side's lines are first
// looked for where its hints say.
void RecordLines(SeasonStatTable& table, const GameStats& stats, const std::string& homeClub,
                 const Roster& homeRoster, const std::string& awayClub, const Roster& awayRoster,
                 StatLineHints* homeHints, StatLineHints* awayHints) {
    const SkaterIds homeIds(homeRoster), awayIds(awayRoster);
    for (const PlayerStatLine& g : stats.skaters) {
        if (g.id < 0) continue;
        const Roster& roster = g.home ? homeRoster : awayRoster;
        const std::string& club = g.home ? homeClub : awayClub;
        const int place = (g.home ? homeIds : awayIds).PlaceOf(g.id);
        if (place < 0) continue;
        const Player& p = SkaterAtPlace(roster, place);
        StatLineHints* hints = g.home ? homeHints : awayHints;
        season::StatLineHint none;
        season::StatLineHint& hint = hints != nullptr ? hints->skaters[static_cast<size_t>(place)] : none;
        const size_t at = table.skaterIndex.FindOrAppend(table.skaters, p.jersey, club, p.name, hint);
        SeasonSkaterLine& s = table.skaters[at];
        AddToCount(s.gamesPlayed, 1);  // lines read from a save may hold any count
        s.key = p.key;
        for (const auto& counter : kSkaterCounters) AddToCount(s.*counter.season, g.*counter.game);
        for (const auto& time : kSkaterTimes) s.*time.season += g.*time.game;
        PushRecent(s.recentGames, RecentSkaterGame{PointsOf(g), g.plusMinus});
    }
    for (const GoalieStatLine& g : stats.goalies) {
        if (g.id < 0) continue;
        const Roster& roster = g.home ? homeRoster : awayRoster;
        const std::string& club = g.home ? homeClub : awayClub;
        const int place = GoaliePlaceWithId(roster, g.id);
        if (place < 0) continue;
        const Goalie& goalie = roster.goalies[static_cast<size_t>(place)];
        StatLineHints* hints = g.home ? homeHints : awayHints;
        season::StatLineHint none;
        season::StatLineHint& hint = hints != nullptr ? hints->goalies[static_cast<size_t>(place)] : none;
        const size_t at = table.goalieIndex.FindOrAppend(table.goalies, goalie.jersey, club, goalie.name, hint);
        SeasonGoalieLine& s = table.goalies[at];
        AddToCount(s.gamesPlayed, 1);
        s.key = goalie.key;
        for (const auto& counter : kGoalieCounters) AddToCount(s.*counter.season, g.*counter.game);
        for (const auto& time : kGoalieTimes) s.*time.season += g.*time.game;
        PushRecent(s.recentGames, RecentGoalieGame{g.saves, g.shotsAgainst});
    }
}

}  // namespace

SeasonSkaterLine MergeSkaterGame(const SeasonSkaterLine* season, const PlayerStatLine& game) {
    SeasonSkaterLine out = season != nullptr ? *season : SeasonSkaterLine{};
    if (game.timeOnIce > 0.0f) AddToCount(out.gamesPlayed, 1);
    for (const auto& counter : kSkaterCounters) AddToCount(out.*counter.season, game.*counter.game);
    for (const auto& time : kSkaterTimes) out.*time.season += game.*time.game;
    // The panels that show a merged line list no fights; the season keeps its own.
    out.fights = season != nullptr ? season->fights : 0;
    return out;
}

void SeasonStatTable::Record(const GameStats& stats, const std::string& homeClub, const Roster& homeRoster,
                             const std::string& awayClub, const Roster& awayRoster) {
    RecordLines(*this, stats, homeClub, homeRoster, awayClub, awayRoster, nullptr, nullptr);
}

void SeasonStatTable::Record(const GameStats& stats, const std::string& homeClub, const Roster& homeRoster,
                             const std::string& awayClub, const Roster& awayRoster, StatLineHints& homeHints,
                             StatLineHints& awayHints) {
    ReadyHints(homeHints, *this);
    ReadyHints(awayHints, *this);
    RecordLines(*this, stats, homeClub, homeRoster, awayClub, awayRoster, &homeHints, &awayHints);
}
