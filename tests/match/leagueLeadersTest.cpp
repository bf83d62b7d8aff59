// The league leaders preview's made-up rows: which clubs and players they
// come from, the goalie season's steps, and that a league always gives the
// same rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "franchise/leagueRatesFixture.h"
#include "league/defaultTeams.h"
#include "league/leagueTable.h"
#include "league/rosterGenerator.h"
#include "match/overlays/leagueLeaders.h"
#include "match/overlays/playerStatsPanel.h"

namespace {

// Counts a league's clubs in the built-in table by adding up the comparison's true results as
// ones. A code that no club carries gives 0.
size_t ClubsOf(const std::string& league) {
    size_t n = 0;
    for (const TeamInfo& t : DefaultTeams()) n += t.League == league;
    return n;
}

}  // namespace

TEST(LeagueLeaders, AnUnknownLeagueGivesNoRows) {
    // "top_league" differs from a real code by its letter case alone, so the league codes have to
    // match exactly.
    for (const char* code : {"", "NO_SUCH_LEAGUE", "top_league"}) {
        EXPECT_TRUE(rink::BuildLeagueLeaders(code).empty()) << code;
        EXPECT_TRUE(rink::BuildGoalieLeaders(code).empty()) << code;
    }
}

TEST(LeagueLeaders, EighteenSkatersAndTwoGoaliesAClubSortedByTheirKey) {
    for (const char* code : {"TOP_LEAGUE", "WOMEN_EURO", "JUNIOR_TIER_2"}) {
        const size_t clubs = ClubsOf(code);
        // With no clubs the size checks below would read 0 == 0 and pass on empty lists, so the
        // test stops here instead.
        ASSERT_GT(clubs, 0u) << code;
        const auto skaters = rink::BuildLeagueLeaders(code);
        const auto goalies = rink::BuildGoalieLeaders(code);
        EXPECT_EQ(skaters.size(), 18 * clubs) << code;
        EXPECT_EQ(goalies.size(), 2 * clubs) << code;
        std::map<std::string, int> perClub;
        for (size_t i = 0; i < skaters.size(); ++i) {
            ++perClub[skaters[i].teamId];
            if (i > 0) {
                // Equal points may stand side by side; the key must just never rise from one row
                // to the next.
                EXPECT_GE(skaters[i - 1].points, skaters[i].points);
            }
            EXPECT_EQ(skaters[i].points, skaters[i].goals + skaters[i].assists);
            EXPECT_NE(skaters[i].position, "G");
        }
        // The total alone would also hold if one club had 19 skaters and another 17. Eighteen for
        // each club seen, together with the total, also proves that no club is missing.
        for (const auto& [club, n] : perClub) EXPECT_EQ(n, 18) << club;
        for (size_t i = 1; i < goalies.size(); ++i) EXPECT_GE(goalies[i - 1].wins, goalies[i].wins);
        for (const rink::GoalieLeader& g : goalies) {
            EXPECT_GE(g.losses, 0) << g.fullName;
            // Wins, losses and ties split up the games played with nothing left over, and a
            // shutout counts only as part of a win, so it can never outnumber them.
            EXPECT_EQ(g.wins + g.losses + g.ties, g.gamesPlayed) << g.fullName;
            EXPECT_LE(g.shutouts, g.wins) << g.fullName;
        }
    }
}

TEST(LeagueLeaders, TheFourFixedClubsKeepTheirTemplatesWhereverTheyPlay) {
    // The strength is pinned apart from the template because it is no plain average of the six
    // numbers: carolina and florida both add up to 478, yet their strengths are 78 and 79.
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

TEST(LeagueLeaders, EveryGoalieGetsASeasonAroundTheProjectionOfHisRatingsAndPlace) {
    const std::string league = "TOP_LEAGUE";
    const int season = LeagueSeasonGames(league);
    std::map<std::string, std::vector<rink::GoalieLeader>> byClub;
    // Grouping keeps the order of the league list, which is sorted by wins. The first of a pair is
    // therefore not necessarily the starter.
    for (const rink::GoalieLeader& g : rink::BuildGoalieLeaders(league)) byClub[g.teamId].push_back(g);
    ASSERT_FALSE(byClub.empty());
    for (const auto& [club, pair] : byClub) {
        ASSERT_EQ(pair.size(), 2u) << club;
        // The roster is generated again to get at the ratings behind each row. Its goalie keys
        // must agree with those of the rows, since the slot below is found by comparing them.
        const Roster roster = GenerateRoster(club, TeamTemplate(club), 1, nullptr);
        EXPECT_LE(pair[0].gamesPlayed + pair[1].gamesPlayed, season) << club << ": two goalies, one net";
        for (const rink::GoalieLeader& g : pair) {
            // Slot 0 is the roster's first goalie, the starter, and slot 1 the backup. A key that
            // matches nothing would count as the backup.
            const int slot = g.key == roster.goalies[0].key ? 0 : 1;
            const int projected =
                rink::ProjectedGoalieSeason(roster.goalies[static_cast<size_t>(slot)].ratings, slot, league,
                                            rink::ClubStrength(club))
                    .gamesPlayed;
            // A starter near his projected workload, a backup near 38.8 % of it
            // or what the starter leaves him.
            const int left = slot == 0 ? season : season - pair[0].gamesPlayed - pair[1].gamesPlayed + g.gamesPlayed;
            // For a backup the room left is the season less the starter's games: with 82 games and
            // a starter at 60 it is 22. The lower bound is the smaller of that and 78 % of the
            // projection, cut to a whole number, less one; a projection of 60 gives 46 - 1 = 45.
            EXPECT_GE(g.gamesPlayed, std::min(left, static_cast<int>(0.78f * static_cast<float>(projected)) - 1))
                << club << slot;
            // The same projection of 60 allows at most 73 + 1 = 74 games. The extra game on either
            // side makes up for cutting to whole numbers.
            EXPECT_LE(g.gamesPlayed, static_cast<int>(1.22f * static_cast<float>(projected)) + 1) << club << slot;
            // Both rates are worked out again from the row's own counts. A goalie without shots or
            // games would give 0 / 0 here, and a NaN fails the comparison, so each goalie must
            // have played.
            EXPECT_NEAR(g.savePct, 100.0f * static_cast<float>(g.saves) / static_cast<float>(g.shotsAgainst), 1e-4f);
            // This average is goals against per game played, not per sixty minutes on the ice.
            EXPECT_NEAR(g.goalsAgainstAvg,
                        static_cast<float>(g.shotsAgainst - g.saves) / static_cast<float>(g.gamesPlayed), 1e-4f);
            // A quarter of the season qualifies, compared by multiplying so that no fraction is
            // lost: of 82 games 21 are enough (84 >= 82) and 20 are not (80 < 82).
            EXPECT_EQ(g.qualifies, 4 * g.gamesPlayed >= season) << g.fullName;
        }
    }
}

TEST(LeagueLeaders, AGoalieWithoutGamesShowsZerosNotADivision) {
    TeamInfo club;
    club.TeamID = "boston";
    club.Abbr = "BOS";
    Goalie g;
    g.name = "Mia Holm";
    // A goalie with no hand set must come out as right-handed, which the check on the row's hand
    // below expects.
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
    // The letter m is no hex digit, so it ends the escape. With a hex digit there the compiler
    // would read it as part of the second byte.
    g.name = "\xC3\x89mile Roy";  // É: two bytes
    EXPECT_EQ(rink::GoalieLeaderFrom(club, g, {}, {}).displayName, "\xC3\x89. Roy");
    // Nothing stands before the space, so there is no first name to shorten and the text stays as
    // it is, just like a single word.
    g.name = " Leading";
    EXPECT_EQ(rink::GoalieLeaderFrom(club, g, {}, {}).displayName, " Leading");
    g.name = "Single";
    EXPECT_EQ(rink::GoalieLeaderFrom(club, g, {}, {}).displayName, "Single");
}

TEST(LeagueLeaders, SkaterRowsCarryThePlayerAndTheirDerivedRates) {
    for (const rink::LeagueLeader& s : rink::BuildLeagueLeaders("EURO")) {
        // A skater without a shot shows 0 rather than the result of a division by zero. With 12
        // goals on 150 shots the rate is 8.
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
    // Whole rows are compared, so a single field drawn differently in the second call, or a
    // changed order among equal points, fails the test.
    EXPECT_EQ(rink::BuildLeagueLeaders("FARM_LEAGUE_TIER_1"), rink::BuildLeagueLeaders("FARM_LEAGUE_TIER_1"));
    EXPECT_EQ(rink::BuildGoalieLeaders("WOMEN_TOP_LEAGUE"), rink::BuildGoalieLeaders("WOMEN_TOP_LEAGUE"));
}

// How many rows share the most common value of one column.
template <class Rows, class Value>
size_t MostShared(const Rows& rows, Value value) {
    std::map<std::string, size_t> counts;
    size_t most = 0;
    // The increment returns the new count, so one pass finds the largest: the values 3, 5, 3 give
    // 2. No rows give 0.
    for (const auto& row : rows) most = std::max(most, ++counts[value(row)]);
    return most;
}

// Rates are compared as whole tenths, so 17.46 becomes "175" and differences too small for one
// decimal count as the same value.
std::string Tenths(float v) { return std::to_string(static_cast<int>(std::lround(v * 10.0f))); }

TEST(LeagueLeaders, EveryColumnVariesPlayerByPlayerAsASeasonsWould) {
    for (const char* league : {"TOP_LEAGUE", "WOMEN_TOP_LEAGUE", "EURO"}) {
        const int season = LeagueSeasonGames(league);
        const auto skaters = rink::BuildLeagueLeaders(league);
        const auto goalies = rink::BuildGoalieLeaders(league);
        std::vector<rink::LeagueLeader> wingers;
        for (const rink::LeagueLeader& s : skaters)
            if (s.position == "LW" || s.position == "RW") wingers.push_back(s);
        std::vector<rink::GoalieLeader> starters, backups;
        // Here the share of the season decides, not the roster slot: in 82 games a goalie with 41
        // or more counts as a starter.
        for (const rink::GoalieLeader& g : goalies) (2 * g.gamesPlayed >= season ? starters : backups).push_back(g);
        ASSERT_FALSE(wingers.empty() || starters.empty() || backups.empty()) << league;
        // Fewer than half of the rows share any one value of a count, fewer
        // than a quarter any one value of a rate or a total.
        const auto half = [](size_t n) { return (n + 1) / 2; };
        // The limit is never below 2, because any row shares its value with itself and a limit of
        // 1 could not be met. For 32 rows it is 8, so at most 7 may agree.
        const auto quarter = [](size_t n) { return std::max<size_t>(2, (n + 3) / 4); };
        EXPECT_LT(MostShared(skaters, [](const auto& s) { return std::to_string(s.gamesPlayed); }), half(skaters.size()))
            << league;
        EXPECT_LT(MostShared(skaters, [](const auto& s) { return Tenths(s.timeOnIce); }), quarter(skaters.size()))
            << league;
        EXPECT_LT(MostShared(wingers, [](const auto& s) { return Tenths(s.faceoffPct); }), quarter(wingers.size()))
            << league;
        // The two groups are judged apart because their workloads differ: one fixed number of
        // games for starters and another for backups would split a joint list in two and hide how
        // uniform each group is.
        for (const auto* group : {&starters, &backups}) {
            EXPECT_LT(MostShared(*group, [](const auto& g) { return std::to_string(g.gamesPlayed); }), half(group->size()))
                << league;
            EXPECT_LT(MostShared(*group, [](const auto& g) { return std::to_string(g.saves); }), quarter(group->size()))
                << league;
        }
        EXPECT_LT(MostShared(starters, [](const auto& g) { return std::to_string(g.ties); }), half(starters.size()))
            << league;
    }
}

TEST(LeagueLeaders, WingersTakeFewDrawsAndOnlyRegularTakersQualifyForTheShare) {
    const auto skaters = rink::BuildLeagueLeaders("TOP_LEAGUE");
    std::map<std::string, int> draws;
    // The club's total has to be complete before any share can be judged, hence a first pass over
    // all skaters.
    for (const rink::LeagueLeader& s : skaters) draws[s.teamId] += s.faceoffsTaken;
    int qualifiedCentres = 0;
    for (const rink::LeagueLeader& s : skaters) {
        // A fifth of the club's draws qualifies: of 4000 a skater needs 800. The separate minimum
        // of one draw keeps a club without draws from qualifying everybody through 0 >= 0.
        EXPECT_EQ(s.qualifiesFaceoffs, s.faceoffsTaken >= 1 && 5 * s.faceoffsTaken >= draws[s.teamId]) << s.fullName;
        EXPECT_EQ(s.qualifiesShooting, s.shots >= 1 && s.shots >= LeagueSeasonGames("TOP_LEAGUE")) << s.fullName;
        if (s.position != "C") {
            EXPECT_FALSE(s.qualifiesFaceoffs) << s.fullName << " " << s.position;
        }
        if (s.position == "C" && s.qualifiesFaceoffs) ++qualifiedCentres;
        EXPECT_LE(s.faceoffsTaken * 10, s.gamesPlayed * 300) << s.fullName << ": at most thirty draws a game";
        // Over a handful of draws a high share can be mere chance, so the ceiling of 70 % applies
        // from fifty draws on.
        if (s.faceoffsTaken >= 50) {
            EXPECT_LE(s.faceoffPct, 70.0f) << s.fullName;
        }
    }
    // The checks in the loop would also hold if nobody ever qualified; this one rules that out.
    EXPECT_GT(qualifiedCentres, 0);
}

TEST(LeagueLeaders, EveryLeaguesMadeUpLinesKeepTheRatesOfItsSimulatedGames) {
    // A women's season of 32 games once read like a men's of 82: 240 shots at
    // 7 %, 101 hits.
    for (const std::string& league : LeagueOrder()) {
        const std::vector<rink::LeagueLeader> rows = rink::BuildLeagueLeaders(league);
        if (rows.empty()) continue;
        SeasonStatTable made;
        for (const rink::LeagueLeader& r : rows) {
            // The preview rows are copied into the season's own line type so that the same
            // function works out both sets of rates. Just the four counts compared here are filled
            // in.
            SeasonSkaterLine& l = made.skaters.emplace_back();
            l.gamesPlayed = r.gamesPlayed;
            l.goals = r.goals;
            l.shots = r.shots;
            l.hits = r.hits;
        }
        const ratesfixture::SkaterRates preview = ratesfixture::RatesOf(made);
        const ratesfixture::SkaterRates played = ratesfixture::RatesOf(ratesfixture::SimulatedSeason(league, 12));
        ASSERT_GT(played.regulars, 0) << league;
        EXPECT_LE(preview.shotsPerGame, played.shotsPerGame) << league;
        // Shots and hits are bounded from above only, hits with a tenth to spare: 2.0 a game in
        // the simulated season allows 2.2 in the preview.
        EXPECT_LE(preview.hitsPerGame, 1.1 * played.hitsPerGame) << league;
        // The made-up lines of the weakest leagues shoot a little worse: their
        // few goals are cut to whole ones again and again.
        EXPECT_NEAR(preview.shootingPct, played.shootingPct, 0.4 * played.shootingPct) << league;
    }
}
