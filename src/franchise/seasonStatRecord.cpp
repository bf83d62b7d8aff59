// Folding one game's box score into a league's season statistics.
#include "franchise/seasonStats.h"

#include "franchise/countMath.h"
#include "league/roster.h"

namespace {

const Player* SkaterWithId(const Roster& roster, int32_t id) {
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(roster, i);
        if (p.id == id) return &p;
    }
    return nullptr;
}

template <typename Line>
Line& LineFor(std::vector<Line>& lines, int32_t number, const std::string& club, const std::string& name) {
    for (auto& line : lines)
        if (line.number == number && line.club == club && line.name == name) return line;
    Line line;
    line.number = number;
    line.club = club;
    line.name = name;
    lines.push_back(std::move(line));
    return lines.back();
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

void SeasonStatTable::Record(const GameStats& stats, const std::string& homeClub, const Roster& homeRoster,
                             const std::string& awayClub, const Roster& awayRoster) {
    for (const PlayerStatLine& g : stats.skaters) {
        if (g.id < 0) continue;
        const Roster& roster = g.home ? homeRoster : awayRoster;
        const std::string& club = g.home ? homeClub : awayClub;
        const Player* p = SkaterWithId(roster, g.id);
        if (!p) continue;
        SeasonSkaterLine& s = LineFor(skaters, p->jersey, club, p->name);
        AddToCount(s.gamesPlayed, 1);  // lines read from a save may hold any count
        s.key = p->key;
        AddToCount(s.goals, g.goals);
        AddToCount(s.assists, g.assists);
        AddToCount(s.plusMinus, g.plusMinus);
        AddToCount(s.penaltyMinutes, g.penaltyMinutes);
        AddToCount(s.hits, g.hits);
        AddToCount(s.shots, g.shots);
        AddToCount(s.fights, g.fights);
        AddToCount(s.blockedShots, g.blockedShots);
        AddToCount(s.takeaways, g.takeaways);
        AddToCount(s.giveaways, g.giveaways);
        AddToCount(s.faceoffsTaken, g.faceoffsTaken);
        AddToCount(s.faceoffsWon, g.faceoffsWon);
        AddToCount(s.powerPlayGoals, g.powerPlayGoals);
        AddToCount(s.powerPlayPoints, g.powerPlayPoints);
        AddToCount(s.shortHandedGoals, g.shortHandedGoals);
        AddToCount(s.shortHandedPoints, g.shortHandedPoints);
        AddToCount(s.gameWinningGoals, g.gameWinningGoals);
        AddToCount(s.overtimeGoals, g.overtimeGoals);
        s.timeOnIce += g.timeOnIce;
        s.powerPlayTimeOnIce += g.powerPlayTime;
        s.shortHandedTimeOnIce += g.shortHandedTime;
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
        SeasonGoalieLine& s = LineFor(goalies, goalie->jersey, club, goalie->name);
        AddToCount(s.gamesPlayed, 1);
        s.key = goalie->key;
        AddToCount(s.wins, g.wins);
        AddToCount(s.losses, g.losses);
        AddToCount(s.ties, g.ties);
        AddToCount(s.shutouts, g.shutouts);
        AddToCount(s.saves, g.saves);
        AddToCount(s.shotsAgainst, g.shotsAgainst);
        AddToCount(s.goalsAgainst, g.goalsAgainst);
        s.minutesPlayed += g.minutes;
        PushRecent(s.recentGames, RecentGoalieGame{g.saves, g.shotsAgainst});
    }
}
