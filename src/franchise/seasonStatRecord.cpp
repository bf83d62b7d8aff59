// Folding one game's box score into a league's season statistics.
#include "franchise/seasonStats.h"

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
        ++s.gamesPlayed;
        s.key = p->key;
        s.goals += g.goals;
        s.assists += g.assists;
        s.plusMinus += g.plusMinus;
        s.penaltyMinutes += g.penaltyMinutes;
        s.hits += g.hits;
        s.shots += g.shots;
        s.fights += g.fights;
        s.blockedShots += g.blockedShots;
        s.takeaways += g.takeaways;
        s.giveaways += g.giveaways;
        s.faceoffsTaken += g.faceoffsTaken;
        s.faceoffsWon += g.faceoffsWon;
        s.powerPlayGoals += g.powerPlayGoals;
        s.powerPlayPoints += g.powerPlayPoints;
        s.shortHandedGoals += g.shortHandedGoals;
        s.shortHandedPoints += g.shortHandedPoints;
        s.gameWinningGoals += g.gameWinningGoals;
        s.overtimeGoals += g.overtimeGoals;
        s.timeOnIce += g.timeOnIce;
        s.powerPlayTimeOnIce += g.powerPlayTime;
        s.shortHandedTimeOnIce += g.shortHandedTime;
        PushRecent(s.recentGames, RecentSkaterGame{g.goals + g.assists, g.plusMinus});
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
        ++s.gamesPlayed;
        s.key = goalie->key;
        s.wins += g.wins;
        s.losses += g.losses;
        s.ties += g.ties;
        s.shutouts += g.shutouts;
        s.saves += g.saves;
        s.shotsAgainst += g.shotsAgainst;
        s.goalsAgainst += g.goalsAgainst;
        s.minutesPlayed += g.minutes;
        PushRecent(s.recentGames, RecentGoalieGame{g.saves, g.shotsAgainst});
    }
}
