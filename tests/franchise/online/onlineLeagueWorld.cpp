// The small online league of the league tests.
#include "onlineLeagueWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "franchise/newGame.h"
#include "franchise/online/leagueReducer.h"
#include "franchise/online/leagueSession.h"
#include "league/defaultTeams.h"
#include "support/tempBase.h"

namespace onlineworld {

// Builds one small league for the whole test program and makes the events that carry a copy of it
// forward. League() hands out a const reference, so a test that plays days or seats a player works
// on its own Franchise. PlayDay feeds NextResult through the reducer until the day is done, while
// ReplaceWithPlayedSeason bypasses the reducer and writes the season directly.
const Franchise& League() {
    static const Franchise league = [] {
        // Fixtures ask for it from their member initialisers, before their own
        // base is current: build it in a scratch folder of its own, so the world
        // database and the slot save never land in the folder the tests run from.
        const std::filesystem::path previous = std::filesystem::current_path();
        const std::filesystem::path scratch = testsupport::MakeTempDir("online-league-world");
        std::filesystem::current_path(scratch);
        NewGameChoice choice;
        choice.league = "TOP_LEAGUE";
        // Takes the first six clubs of the league in table order; the first of them becomes the
        // host's club.
        for (const TeamInfo& t : DefaultTeams())
            if (t.League == choice.league && choice.clubs.size() < 6) choice.clubs.push_back(t.TeamID);
        choice.club = choice.clubs.front();
        choice.seed = 4242;
        choice.startYear = 2031;
        Franchise f;
        CreateOnlineLeague(choice, RunOpener(), f);
        std::error_code ec;
        // The folder is left before it is removed, since some systems refuse to delete the current
        // one. The error code keeps a failed cleanup from throwing.
        std::filesystem::current_path(previous, ec);
        std::filesystem::remove_all(scratch, ec);
        return f;
    }();
    return league;
}

LeagueEvent NextResult(const Franchise& league) {
    const Season& s = league.season;
    // Throws when every game has been played, because nextGame is then past the end of the
    // schedule.
    const ScheduledGame& game = s.schedule.at(static_cast<size_t>(s.nextGame));
    LeagueEvent e;
    e.type = LeagueEvent::GameResultEvent;
    e.actor = "host";
    e.league = s.league;
    const bool even = s.nextGame % 2 == 0;
    e.result = {game.home, game.away, even ? 3 : 1, even ? 1 : 2, false, 3};
    return e;
}

void PlayDay(Franchise& league, int day) {
    while (!league::RemainingFixtures(league.season, day).empty()) {
        std::string reason;
        // A refused event leaves the fixture unplayed, so the loop would never end without the
        // return that ASSERT_TRUE makes. It leaves only this function; the calling test runs on.
        ASSERT_TRUE(ReduceLeagueEvent(league, NextResult(league), &reason)) << reason;
    }
}

LeagueEvent DayEvent(const Franchise& league, int day, int type) {
    LeagueEvent e;
    e.type = type;
    e.actor = "host";
    e.league = league.season.league;
    e.day = day;
    e.injuryRate = 35;
    return e;
}

LeagueEvent Seat(const std::string& name, uint64_t id, const std::string& club) {
    LeagueEvent e;
    e.type = LeagueEvent::GmSeated;
    e.actor = name;
    e.player = id;
    e.club = club;
    return e;
}

void ReplaceWithPlayedSeason(Franchise& league, const std::vector<std::string>& clubs) {
    Season& s = league.season;
    s.alignment.teams.clear();
    for (const std::string& club : clubs) s.alignment.teams.push_back({club, 0, 0});
    s.schedule.clear();
    s.results.clear();
    s.standings = Standings{};
    s.playoffs = Playoffs{};
    s.nextGame = 0;
    // Five clubs give c0-c1 and c2-c3 on day 0, then c4-c0 on day 1. Writing i + 1 < size keeps an
    // empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < clubs.size(); i += 2) s.schedule.push_back({0, clubs[i], clubs[i + 1]});
    if (clubs.size() % 2 == 1) s.schedule.push_back({1, clubs.back(), clubs.front()});
    // Earlier clubs score more and win.
    for (const ScheduledGame& game : s.schedule) {
        const auto rank = [&](const std::string& club) {
            return static_cast<int>(std::find(clubs.begin(), clubs.end(), club) - clubs.begin());
        };
        // The first pair ends 40-39; in the odd fixture of five clubs the home side c4 loses
        // 36-40.
        s.Advance({game.home, game.away, 40 - rank(game.home), 40 - rank(game.away), false, 3});
    }
}

}  // namespace onlineworld
