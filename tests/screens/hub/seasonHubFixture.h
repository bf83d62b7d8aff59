// Small seasons and franchises for the season hub's model tests: a single
// season of a few top-league clubs (no franchise needed), a franchise
// session over the same league with generated rosters and nothing else of a
// world, a season played out by fixed results, a playoff bracket, and a
// fixture that gives each test its own folder, a manual clock and the
// settings as they were.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/gameSettings.h"
#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "franchise/season/seasonStart.h"
#include "franchise/session.h"
#include "league/defaultTeams.h"
#include "league/rosterGenerator.h"
#include "screens/hub/seasonHubModel.h"
#include "support/tempBase.h"

namespace hubtest {

inline constexpr uint32_t kSeed = 0xC0FFEEu;
inline constexpr int32_t kYear = 2030;

// The first `count` clubs of the top league in the built-in table, the user's first.
inline std::vector<std::string> TopClubs(size_t count) {
    std::vector<std::string> clubs;
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == "TOP_LEAGUE" && clubs.size() < count) clubs.push_back(t.TeamID);
    return clubs;
}

inline std::vector<TeamInfo> InfoOf(const std::vector<std::string>& ids) {
    std::vector<TeamInfo> infos;
    for (const std::string& id : ids)
        for (const TeamInfo& t : DefaultTeams())
            if (t.TeamID == id) infos.push_back(t);
    return infos;
}

inline Season SeasonOf(const std::vector<std::string>& clubs, int games = 6, const std::string& league = "TOP_LEAGUE") {
    return StartSeason(league, clubs.front(), clubs, games, kSeed, kYear, 0);
}

// A single season of four clubs, ten games a club.
inline Season FourClubSeason() { return SeasonOf(TopClubs(4), 10); }

// Every remaining fixture recorded: the user's club wins each of its games
// 4-0, every other game is a 3-1 home win, so the user's club ends first.
inline void PlayOut(Season& season) {
    while (season.nextGame < static_cast<int32_t>(season.schedule.size())) {
        const ScheduledGame& g = season.schedule[static_cast<size_t>(season.nextGame)];
        if (g.away == season.playerTeam) {
            season.Advance(GameResult{g.home, g.away, 0, 4, false, 3});
        } else {
            season.Advance(GameResult{g.home, g.away, g.home == season.playerTeam ? 4 : 3, g.home == season.playerTeam ? 0 : 1, false, 3});
        }
    }
}

inline FranchiseRoster Generated(const std::string& id) {
    return FromGameRoster(GenerateRoster(id, TeamTemplate(id), 1, nullptr));
}

// A franchise session of the season's league: the user's club and every
// other club with a generated roster, and the club list of that league only,
// so no other league's season is made.
inline std::unique_ptr<FranchiseSession> SessionOf(Season season, int slot = 1) {
    Franchise f;
    f.league = season.league;
    f.playerTeam = season.playerTeam;
    f.startYear = season.startYear;
    f.slot = slot;
    std::vector<std::string> clubs;
    for (const TeamAlignment& a : season.alignment.teams) clubs.push_back(a.club);
    for (const std::string& club : clubs) {
        if (club == f.playerTeam) {
            f.roster = Generated(club);
        } else {
            f.clubRosters[club] = Generated(club);
        }
    }
    f.season = std::move(season);
    SeasonRun run = SessionRun(GameSettings());
    run.clubs = InfoOf(clubs);
    return OpenSession(std::move(f), std::move(run));
}

// A bracket of the season's standings: `field` clubs, `wins` a series.
inline void StartBracket(Season& season, int field, int32_t wins = 4) {
    season.playoffs = StartPlayoffs(season.standings, field, BracketRule::Reseed);
    for (auto& round : season.playoffs.rounds)
        for (PlayoffSeries& s : round) s.winsNeeded = wins;
}

// A season of `clubs` played up to its last day, in which the user's club
// has no game: it won (or lost) every game before.
inline Season AllButTheLastDay(size_t clubs, bool userWins) {
    Season season = SeasonOf(TopClubs(clubs), 4);
    const auto users = [&](const ScheduledGame& g) { return g.home == season.playerTeam || g.away == season.playerTeam; };
    const auto others = std::find_if(season.schedule.rbegin(), season.schedule.rend(),
                                     [&](const ScheduledGame& g) { return !users(g); });
    const int32_t lastDay = others->day;
    std::erase_if(season.schedule, [&](const ScheduledGame& g) { return g.day >= lastDay && users(g); });
    while (season.schedule[static_cast<size_t>(season.nextGame)].day < lastDay) {
        const ScheduledGame& g = season.schedule[static_cast<size_t>(season.nextGame)];
        const bool userHome = g.home == season.playerTeam;
        const bool userAway = g.away == season.playerTeam;
        const int32_t homeGoals = userHome ? (userWins ? 4 : 0) : userAway ? (userWins ? 0 : 4) : 3;
        const int32_t awayGoals = userHome ? (userWins ? 0 : 4) : userAway ? (userWins ? 4 : 0) : 1;
        season.Advance(GameResult{g.home, g.away, homeGoals, awayGoals, false, 3});
    }
    return season;
}

// Labels of the menu now shown.
inline std::vector<std::string> Labels(const SeasonHubModel& hub) {
    std::vector<std::string> labels;
    for (SeasonHubItem item : hub.items()) labels.push_back(hub.ItemLabel(item));
    return labels;
}

inline void Choose(SeasonHubModel& hub, SeasonHubItem item) {
    for (size_t i = 0; i < hub.items().size(); ++i)
        if (hub.items()[i] == item) hub.SetCursor(static_cast<int>(i));
    hub.Activate();
}

// Each test in its own folder, on a manual clock, with the settings put back.
class HubModelTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        settings_ = GameSettings();
        norvik::SetActiveClock(&clock_);
    }
    void TearDown() override {
        norvik::SetActiveClock(nullptr);
        GameSettings() = settings_;
        TempBase::TearDown();
    }

    norvik::ManualClock clock_;
    RuleSettings settings_;
};

}  // namespace hubtest
