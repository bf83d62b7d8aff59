// League-stars rows: generated stars by the league's thresholds, rows from
// the season's statistics, the stable orders, the texts, the scrolled window
// and the panel's keys.
#include <gtest/gtest.h>

#include <set>

#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"
#include "league/starTiers.h"
#include "match/overlays/leagueStars.h"

namespace {

// The first club of the built-in table in that league.
const TeamInfo& FirstClubOf(const std::string& league) {
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == league) return t;
    // The function returns a reference, so the fallback must outlive the call. The failure is
    // recorded without stopping, as a fatal assertion cannot be used in a function that returns a
    // value.
    static const TeamInfo none;
    ADD_FAILURE() << "no club in " << league;
    return none;
}

TEST(LeagueStars, ShortNames) {
    // Only the first word is cut to its initial; everything after the first space stays, middle
    // names included.
    EXPECT_EQ(rink::StarShortName("JEAN MARC ROY"), "J. MARC ROY");
    EXPECT_EQ(rink::StarShortName("Erik Lund"), "E. Lund");
    EXPECT_EQ(rink::StarShortName("ROY"), "ROY");
    EXPECT_EQ(rink::StarShortName(" ROY"), " ROY");
    EXPECT_EQ(rink::StarShortName("\xC3\x89mile Roy"), "\xC3\x89. Roy");  // a whole code point
}

TEST(LeagueStars, GeneratedGoalieOfEightiesInAnEightyTwoGameLeague) {
    Goalie g;
    g.name = "Pekka Aalto";
    // With every rating at 80 the overall is expected to be 80 too, so the figures below belong to
    // one known strength.
    for (int k = 0; k < GoalieRatings::kCount; ++k) g.ratings[k] = 80;
    const LeagueStar first = rink::GeneratedGoalieStar(g, 0, "TOP_LEAGUE");
    EXPECT_EQ(first.games, 60);
    EXPECT_EQ(first.rating, 80);
    EXPECT_EQ(first.name, "P. Aalto");
    EXPECT_EQ(first.typeCode, "GOL");
    // The expected average is 60 x 208 / 3600 = 3.467, which the text further down shows as 3.47.
    EXPECT_NEAR(first.goalsAgainstAverage, 60.0f * 208.0f / 3600.0f, 1e-4f);
    EXPECT_NEAR(first.savePercentage, 90.78f, 0.01f);
    EXPECT_EQ(rink::LeagueStarStatsText(first), "3.47 GAA   90.8 SV%");
    // The same goalie in the second slot gets a backup's share of the games, 23 against 60, though
    // his ratings are unchanged.
    EXPECT_EQ(rink::GeneratedGoalieStar(g, 1, "TOP_LEAGUE").games, 23);
}

TEST(LeagueStars, GeneratedListsFollowTheThresholds) {
    struct Case {
        const char* league;
        int skaterThreshold;
        int goalieThreshold;
    };
    // TOP_LEAGUE: 77 is below the goalie tier 79; FARM 1: the goalie tier 62 is below 68.
    const Case cases[] = {{"TOP_LEAGUE", 77, 77}, {"FARM_LEAGUE_TIER_1", 68, 62}};
    for (const Case& c : cases) {
        // The rows the rule selects, counted from the same generated rosters.
        std::size_t skaters = 0, goalies = 0;
        // Without a skater exactly at the threshold the counts could not tell "above" from "at or
        // above", so the test notes whether one turned up.
        bool skaterAtThreshold = false;
        for (const TeamInfo& t : DefaultTeams()) {
            if (t.League != c.league) continue;
            const Roster r = GenerateRoster(t.TeamID, TeamTemplate(t.TeamID), 1, nullptr);
            for (int i = 0; i < kRosterSkaters; ++i) {
                const int o = SkaterOverall(SkaterAtPlace(r, i).ratings);
                // The comparison is strict: in TOP_LEAGUE a 77 stays out and a 78 is in.
                skaters += o > c.skaterThreshold ? 1u : 0u;
                skaterAtThreshold = skaterAtThreshold || o == c.skaterThreshold;
            }
            for (const Goalie& g : r.goalies) goalies += GoalieOverall(g.ratings) > c.goalieThreshold ? 1u : 0u;
        }
        const std::vector<LeagueStar> rows = rink::BuildLeagueStars(c.league);
        std::size_t gotSkaters = 0, gotGoalies = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const LeagueStar& row = rows[i];
            (row.goalie ? gotGoalies : gotSkaters) += 1;
            // Each kind of player is held to its own threshold: in FARM_LEAGUE_TIER_1 a goalie of
            // 63 is listed while a skater of 68 is not.
            EXPECT_GT(row.rating, row.goalie ? c.goalieThreshold : c.skaterThreshold) << c.league;
            // Skaters and goalies are mixed here in one order by rating, unlike the season list,
            // which keeps them apart.
            if (i > 0) {
                EXPECT_GE(rows[i - 1].rating, row.rating) << c.league;
            }
            EXPECT_FALSE(row.team.empty());
            EXPECT_EQ(row.points, row.goals + row.assists);
        }
        EXPECT_EQ(gotSkaters, skaters) << c.league;
        EXPECT_EQ(gotGoalies, goalies) << c.league;
        // Two empty counts would agree as well, so both kinds must really occur in the league.
        EXPECT_GT(gotSkaters, 0u) << c.league;
        EXPECT_GT(gotGoalies, 0u) << c.league;
        // A skater right at the threshold exists and stays out of the list.
        EXPECT_TRUE(skaterAtThreshold) << c.league;
        // The same league always gives the same list.
        const std::vector<LeagueStar> again = rink::BuildLeagueStars(c.league);
        // This has to stop the test on a mismatch, because the loop below indexes both lists with
        // the same number.
        ASSERT_EQ(again.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(again[i].name, rows[i].name);
            EXPECT_EQ(again[i].clubId, rows[i].clubId);
        }
    }
}

TEST(LeagueStars, LeagueWithoutClubsIsAnEmptySyntheticList) {
    const rink::LeagueStarsList list = rink::BuildLeagueStarsFromSeason("NO_SUCH_LEAGUE", SeasonStatTable{});
    EXPECT_TRUE(list.rows.empty());
    // A list without rows still counts as synthetic when no statistics stand behind it.
    EXPECT_TRUE(list.synthetic);
}

TEST(LeagueStars, EmptyStatisticsFallBackToTheGeneratedRowsInSeasonOrder) {
    const rink::LeagueStarsList list = rink::BuildLeagueStarsFromSeason("TOP_LEAGUE", SeasonStatTable{});
    EXPECT_TRUE(list.synthetic);
    // The fallback holds as many rows as the generated list but in another order: skaters by
    // points, then goalies by save percentage.
    EXPECT_EQ(list.rows.size(), rink::BuildLeagueStars("TOP_LEAGUE").size());
    bool seenGoalie = false;
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const LeagueStar& r = list.rows[i];
        if (r.goalie) seenGoalie = true;
        EXPECT_FALSE(seenGoalie && !r.goalie) << "skaters come before goalies";
        // Neighbours are compared only if they are of the same kind. Where skaters give way to
        // goalies, points would meet a save percentage.
        if (i > 0 && list.rows[i - 1].goalie == r.goalie) {
            if (r.goalie) {
                EXPECT_GE(list.rows[i - 1].savePercentage, r.savePercentage);
            } else {
                EXPECT_GE(list.rows[i - 1].points, r.points);
            }
        }
    }
}

TEST(LeagueStars, SeasonRowsOfTheLeaguesClubsInAStableOrder) {
    const TeamInfo& top = FirstClubOf("TOP_LEAGUE");
    const TeamInfo& farm = FirstClubOf("FARM_LEAGUE_TIER_1");
    SeasonStatTable t;
    const auto skater = [](const std::string& club, const std::string& name, int gp, int g, int a) {
        SeasonSkaterLine l;
        l.club = club;
        l.name = name;
        l.gamesPlayed = gp;
        l.goals = g;
        l.assists = a;
        return l;
    };
    // The farm skater's 100 points would put him on top if rows were not picked by club. Cid Dahl
    // has no games and still gets a row.
    t.skaters = {skater(top.TeamID, "Ann Bell", 20, 5, 5), skater(farm.TeamID, "Far Away", 20, 50, 50),
                 skater(top.TeamID, "Cid Dahl", 0, 0, 0), skater(top.TeamID, "Eva Falk", 20, 8, 12),
                 skater(top.TeamID, "Gus Holm", 20, 3, 7)};
    // A goalie without games gets no row, unlike a skater without games. He also must not make the
    // list contain a goalie section by himself.
    SeasonGoalieLine idle;
    idle.club = top.TeamID;
    idle.name = "No Games";
    t.goalies = {idle};
    rink::LeagueStarsList list = rink::BuildLeagueStarsFromSeason("TOP_LEAGUE", t);
    EXPECT_FALSE(list.synthetic);
    ASSERT_EQ(list.rows.size(), 4u);  // skaters only; the farm club is another league
    // Bell and Holm both have 10 points, so their order shows that the sort leaves equal rows as
    // the table had them.
    const char* order[] = {"E. Falk", "A. Bell", "G. Holm", "C. Dahl"};  // 20, 10, 10 (in table order), 0
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list.rows[i].name, order[i]);
        EXPECT_TRUE(list.rows[i].position.empty());
        EXPECT_TRUE(list.rows[i].typeCode.empty());
        EXPECT_EQ(list.rows[i].rating, 0);
        // The statistics line names the club by its id; the row shows the abbreviation that
        // belongs to it.
        EXPECT_EQ(list.rows[i].team, top.Abbr);
    }
    // His figures give round results: 270 of 300 shots is 90 %, and 30 goals in 600 minutes is
    // 3.00 per sixty.
    SeasonGoalieLine a;
    a.club = top.TeamID;
    a.name = "Ole Berg";
    a.gamesPlayed = 10;
    a.saves = 270;
    a.shotsAgainst = 300;
    a.goalsAgainst = 30;
    a.minutesPlayed = 600.0f;
    SeasonGoalieLine b = a;
    b.name = "Per Dahl";
    // 285 of 300 is 95 %, so he must come before the goalie he was copied from although he is
    // added after him.
    b.saves = 285;
    t.goalies.push_back(a);
    t.goalies.push_back(b);
    list = rink::BuildLeagueStarsFromSeason("TOP_LEAGUE", t);
    // Four skaters and two goalies: the goalie without games is still in the table and still left
    // out.
    ASSERT_EQ(list.rows.size(), 6u);
    EXPECT_EQ(list.rows[4].name, "P. Dahl");
    EXPECT_EQ(list.rows[5].name, "O. Berg");
    EXPECT_FLOAT_EQ(list.rows[5].goalsAgainstAverage, 3.0f);
    EXPECT_FLOAT_EQ(list.rows[5].savePercentage, 90.0f);
    EXPECT_EQ(list.rows[5].position, "G");
    EXPECT_EQ(rink::LeagueStarStatsText(list.rows[5]), "3.00 GAA   90.0 SV%");
    EXPECT_EQ(rink::LeagueStarStatsText(list.rows[0]), "8G  12A  20P");
}

TEST(LeagueStars, TitleWindowAndColours) {
    EXPECT_EQ(rink::LeagueStarsTitle("TOP_LEAGUE"), "< LEAGUE - TOP LEAGUE >");
    EXPECT_EQ(rink::LeagueStarsTitle("WOMEN_COLLEGE_TIER_2"), "< LEAGUE - WOMEN COLLEGE TIER 2 >");
    EXPECT_EQ(rink::LeagueStarsVisibleRows(720), 16);
    // The row count does not simply grow with the height: half as much again would give 24 rows,
    // not 26.
    EXPECT_EQ(rink::LeagueStarsVisibleRows(1080), 26);
    // The window scrolls just far enough to keep the cursor on its last line: 20 - 16 + 1 = 5
    // shows rows 5 to 20. Up to row 15 nothing scrolls.
    EXPECT_EQ(rink::LeagueStarsFirstRow(20, 16), 5);
    EXPECT_EQ(rink::LeagueStarsFirstRow(15, 16), 0);
    EXPECT_EQ(rink::LeagueStarsFirstRow(16, 16), 1);
    LeagueStar row;
    row.rating = 82;
    // The first flag wins over the others, then the second; the rating matters only with both off.
    // The extra parentheses keep the macro from splitting the colour at its commas.
    EXPECT_EQ(rink::LeagueStarRowColour(row, true, true, true, 81), (hud::Rgb{255, 220, 0}));
    EXPECT_EQ(rink::LeagueStarRowColour(row, false, true, true, 81), (hud::Rgb{80, 230, 120}));
    EXPECT_EQ(rink::LeagueStarRowColour(row, false, false, true, 81), (hud::Rgb{235, 235, 235}));
    row.rating = 81;
    // A rating equal to the threshold is dimmed, as only one above it stays bright. With the last
    // flag off, the next check gets the bright colour for the same 81.
    EXPECT_EQ(rink::LeagueStarRowColour(row, false, false, true, 81), (hud::Rgb{170, 170, 170}));
    EXPECT_EQ(rink::LeagueStarRowColour(row, false, false, false, 81), (hud::Rgb{235, 235, 235}));
}

TEST(LeagueStars, KeysWrapLeaguesAndBoundTheCursor) {
    const int last = static_cast<int>(LeagueOrder().size()) - 1;
    // The wrap checks below rely on this index being the end of the league order, so a wrong last
    // entry stops the test.
    ASSERT_EQ(LeagueOrder()[static_cast<std::size_t>(last)], "WOMEN_INTL");
    FrameButtons left, right, up, down, confirm;
    left.left = true;
    right.right = true;
    up.up = true;
    down.down = true;
    confirm.confirm = true;
    // Left from the first league goes round to the last one, and the cursor returns from 7 to the
    // top because another league's rows are shown.
    const rink::LeagueStarsStep wrapped = rink::StepLeagueStars(0, 7, 20, left);
    EXPECT_EQ(wrapped.league, last);
    EXPECT_EQ(wrapped.cursor, 0);
    EXPECT_FALSE(wrapped.close);
    EXPECT_EQ(rink::StepLeagueStars(last, 3, 20, right).league, 0);
    EXPECT_EQ(rink::StepLeagueStars(0, 18, 20, down).cursor, 19);
    EXPECT_EQ(rink::StepLeagueStars(0, 19, 20, down).cursor, 19);
    // With no rows the last index would be -1; the cursor must stay at 0 all the same.
    EXPECT_EQ(rink::StepLeagueStars(0, 0, 0, down).cursor, 0);
    EXPECT_EQ(rink::StepLeagueStars(0, 0, 20, up).cursor, 0);
    EXPECT_EQ(rink::StepLeagueStars(0, 5, 20, up).cursor, 4);
    EXPECT_TRUE(rink::StepLeagueStars(0, 5, 20, confirm).close);
}

}  // namespace
