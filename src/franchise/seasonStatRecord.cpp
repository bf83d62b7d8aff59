// Folding one game's box score into a league's season statistics.
#include "franchise/seasonStats.h"

#include "franchise/countMath.h"
#include "franchise/statCounters.h"
#include "league/roster.h"

namespace {

const Player* SkaterWithId(const Roster& roster, int32_t id) {
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(roster, i);
        if (p.id == id) return &p;
    }
    return nullptr;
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
    for (const PlayerStatLine& g : stats.skaters) {
        if (g.id < 0) continue;
        const Roster& roster = g.home ? homeRoster : awayRoster;
        const std::string& club = g.home ? homeClub : awayClub;
        const Player* p = SkaterWithId(roster, g.id);
        if (!p) continue;
        SeasonSkaterLine& s = skaters[skaterIndex.FindOrAppend(skaters, p->jersey, club, p->name)];
        AddToCount(s.gamesPlayed, 1);  // lines read from a save may hold any count
        s.key = p->key;
        for (const auto& counter : kSkaterCounters) AddToCount(s.*counter.season, g.*counter.game);
        for (const auto& time : kSkaterTimes) s.*time.season += g.*time.game;
        PushRecent(s.recentGames, RecentSkaterGame{PointsOf(g), g.plusMinus});
    }
    for (const GoalieStatLine& g : stats.goalies) {
        if (g.id < 0) continue;
        const Roster& roster = g.home ? homeRoster : awayRoster;
        const std::string& club = g.home ? homeClub : awayClub;
        const Goalie* goalie = nullptr;
        for (const Goalie& candidate : roster.goalies)
            if (candidate.id == g.id) {
                goalie = &candidate;
                break;
            }
        if (!goalie) continue;
        SeasonGoalieLine& s = goalies[goalieIndex.FindOrAppend(goalies, goalie->jersey, club, goalie->name)];
        AddToCount(s.gamesPlayed, 1);
        s.key = goalie->key;
        for (const auto& counter : kGoalieCounters) AddToCount(s.*counter.season, g.*counter.game);
        for (const auto& time : kGoalieTimes) s.*time.season += g.*time.game;
        PushRecent(s.recentGames, RecentGoalieGame{g.saves, g.shotsAgainst});
    }
}
