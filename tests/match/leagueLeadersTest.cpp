// The league leaders preview's made-up rows: which clubs and players they
// come from, the goalie season's steps, and that a league always gives the
// same rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "league/defaultTeams.h"
#include "league/leagueTable.h"
#include "league/rosterGenerator.h"
#include "match/overlays/leagueLeaders.h"

namespace {

size_t ClubsOf(const std::string& league) {
    size_t n = 0;
    for (const TeamInfo& t : DefaultTeams()) n += t.League == league;
    return n;
}

float Mean(const GoalieRatings& r) {
    float sum = 0.0f;
    for (int k = 0; k < GoalieRatings::kCount; ++k) sum += static_cast<float>(std::clamp(r[k], 0, 100)) / 100.0f;
    return sum / 5.0f;
}

}  // namespace

TEST(LeagueLeaders, AnUnknownLeagueGivesNoRows) {
    for (const char* code : {"", "NO_SUCH_LEAGUE", "top_league"}) {
        EXPECT_TRUE(rink::BuildLeagueLeaders(code).empty()) << code;
        EXPECT_TRUE(rink::BuildGoalieLeaders(code).empty()) << code;
    }
}

TEST(LeagueLeaders, EighteenSkatersAndTwoGoaliesAClubSortedByTheirKey) {
    for (const char* code : {"TOP_LEAGUE", "WOMEN_EURO", "JUNIOR_TIER_2"}) {
        const size_t clubs = ClubsOf(code);
        ASSERT_GT(clubs, 0u) << code;
        const auto skaters = rink::BuildLeagueLeaders(code);
        const auto goalies = rink::BuildGoalieLeaders(code);
        EXPECT_EQ(skaters.size(), 18 * clubs) << code;
        EXPECT_EQ(goalies.size(), 2 * clubs) << code;
        std::map<std::string, int> perClub;
        for (size_t i = 0; i < skaters.size(); ++i) {
            ++perClub[skaters[i].teamId];
            if (i > 0) {
                EXPECT_GE(skaters[i - 1].points, skaters[i].points);
            }
            EXPECT_EQ(skaters[i].points, skaters[i].goals + skaters[i].assists);
            EXPECT_NE(skaters[i].position, "G");
        }
        for (const auto& [club, n] : perClub) EXPECT_EQ(n, 18) << club;
        for (size_t i = 1; i < goalies.size(); ++i) EXPECT_GE(goalies[i - 1].wins, goalies[i].wins);
        for (const rink::GoalieLeader& g : goalies) {
            EXPECT_GE(g.losses, 0) << g.fullName;
            EXPECT_EQ(g.wins + g.losses + g.ties, g.gamesPlayed) << g.fullName;
            EXPECT_LE(g.shutouts, g.wins) << g.fullName;
        }
    }
}

TEST(LeagueLeaders, TheFourFixedClubsKeepTheirTemplatesWhereverTheyPlay) {
    struct Case {
        const char* club;
        TeamRosterTemplate tmpl;
        int strength;
    } cases[] = {
        {"carolina", {84, 72, 82, 86, 78, 76}, 78},
        {"vegas", {80, 82, 78, 78, 84, 82}, 81},
        {"florida", {82, 88, 74, 76, 80, 78}, 79},
        {"anaheim", {70, 68, 72, 82, 70, 72}, 71},
        {"", {69, 71, 82, 72, 88, 85}, 81},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TeamTemplate(c.club), c.tmpl) << c.club;
        EXPECT_EQ(rink::ClubStrength(c.club), c.strength) << c.club;
    }
}

TEST(LeagueLeaders, EveryGoalieGetsTheSeasonOfHisOwnRatingsAndPlace) {
    const std::string league = "TOP_LEAGUE";
    const float games = static_cast<float>(LeagueSeasonGames(league));
    std::map<std::string, std::vector<rink::GoalieLeader>> byClub;
    for (const rink::GoalieLeader& g : rink::BuildGoalieLeaders(league)) byClub[g.teamId].push_back(g);
    ASSERT_FALSE(byClub.empty());
    for (const auto& [club, pair] : byClub) {
        ASSERT_EQ(pair.size(), 2u) << club;
        const Roster roster = GenerateRoster(club, TeamTemplate(club), 1, nullptr);
        for (const rink::GoalieLeader& g : pair) {
            const bool starter = g.key == roster.goalies[0].key;
            const int full = static_cast<int>((Mean(g.ratings) * 0.3f + 0.5f) * games);
            // The backup plays 38.8 % of the games his ratings would give a starter, truncated.
            const int expected = starter ? full : static_cast<int>(static_cast<float>(full) * 0.388f);
            EXPECT_EQ(g.gamesPlayed, expected) << club << (starter ? " starter" : " backup");
            EXPECT_NEAR(g.savePct, 100.0f * static_cast<float>(g.saves) / static_cast<float>(g.shotsAgainst), 1e-4f);
            EXPECT_NEAR(g.goalsAgainstAvg,
                        static_cast<float>(g.shotsAgainst - g.saves) / static_cast<float>(g.gamesPlayed), 1e-4f);
        }
    }
}

TEST(LeagueLeaders, AGoalieWithoutGamesShowsZerosNotADivision) {
    TeamInfo club;
    club.TeamID = "boston";
    club.Abbr = "BOS";
    Goalie g;
    g.name = "Mia Holm";
    g.hand = '\0';
    const rink::GoalieLeader row = rink::GoalieLeaderFrom(club, g, rink::GoalieSeasonFigures{}, StarThresholds{});
    EXPECT_EQ(row.gamesPlayed, 0);
    EXPECT_EQ(row.wins + row.losses + row.ties + row.shutouts + row.saves + row.shotsAgainst, 0);
    EXPECT_EQ(row.goalsAgainstAvg, 0.0f);
    EXPECT_EQ(row.savePct, 0.0f);
    EXPECT_EQ(row.displayName, "M. Holm");
    EXPECT_EQ(row.hand, 'R');
    EXPECT_EQ(row.teamAbbr, "BOS");
}

TEST(LeagueLeaders, AGoaliesShortNameStartsWithHisFirstCodePoint) {
    TeamInfo club;
    Goalie g;
    g.name = "\xC3\x89mile Roy";  // É: two bytes
    EXPECT_EQ(rink::GoalieLeaderFrom(club, g, {}, {}).displayName, "\xC3\x89. Roy");
    g.name = " Leading";
    EXPECT_EQ(rink::GoalieLeaderFrom(club, g, {}, {}).displayName, " Leading");
    g.name = "Single";
    EXPECT_EQ(rink::GoalieLeaderFrom(club, g, {}, {}).displayName, "Single");
}

TEST(LeagueLeaders, SkaterRowsCarryThePlayerAndTheirDerivedRates) {
    for (const rink::LeagueLeader& s : rink::BuildLeagueLeaders("EURO")) {
        const float shooting = s.shots >= 1 ? static_cast<float>(s.goals) * 100.0f / static_cast<float>(s.shots) : 0.0f;
        EXPECT_FLOAT_EQ(s.shootingPct, shooting) << s.fullName;
        EXPECT_FALSE(s.archetypeLabel.empty()) << s.fullName;
        EXPECT_EQ(s.archetypeCode.size(), 3u) << s.fullName;
        EXPECT_EQ(s.nationality.size(), 3u) << s.fullName;
        EXPECT_TRUE(s.hand == 'L' || s.hand == 'R') << s.fullName;
        EXPECT_GE(s.starTier, 0);
        EXPECT_LE(s.starTier, 2);
        EXPECT_FALSE(s.teamAbbr.empty());
    }
}

TEST(LeagueLeaders, TheSameLeagueTwiceGivesTheSameRows) {
    EXPECT_EQ(rink::BuildLeagueLeaders("FARM_LEAGUE_TIER_1"), rink::BuildLeagueLeaders("FARM_LEAGUE_TIER_1"));
    EXPECT_EQ(rink::BuildGoalieLeaders("WOMEN_TOP_LEAGUE"), rink::BuildGoalieLeaders("WOMEN_TOP_LEAGUE"));
}
