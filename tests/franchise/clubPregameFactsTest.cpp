// A club's pregame facts gathered from the season tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/season/clubPregameFacts.h"

namespace {

// One per-game value feeds both the goals total and one recent-game entry for each game, so totals
// and form window agree: 3 games of 2 give 6 goals and three {2, 0} entries.
SeasonSkaterLine SkaterLine(const std::string& club, int number, const std::string& name, int games, int points) {
    SeasonSkaterLine l;
    l.club = club;
    l.number = number;
    l.name = name;
    l.gamesPlayed = games;
    l.goals = games * points;
    for (int i = 0; i < games; ++i) l.recentGames.push_back({points, 0});
    return l;
}

SeasonGoalieLine GoalieLine(const std::string& club, int number, const std::string& name) {
    SeasonGoalieLine l;
    l.club = club;
    l.number = number;
    l.name = name;
    return l;
}

// The three counts differ, so a swapped field shows up in the assertions, and they match the
// string: seven W, two L and one T.
TeamRecordFacts Record() {
    TeamRecordFacts r;
    r.wins = 7;
    r.losses = 2;
    r.ties = 1;
    r.lastTen = "WWLWTWWLWW";
    return r;
}

}  // namespace

TEST(ClubPregameFacts, TakesTheClubsLinesInTableOrderAndCopiesTheRecord) {
    SeasonStatTable season;
    // Wears the same number as Hot Hand and stands first in the table, so picking lines by jersey
    // instead of by club would put him in the result.
    season.skaters.push_back(SkaterLine("vegas", 9, "Other Nine", 4, 3));
    season.skaters.push_back(SkaterLine("carolina", 20, "Second Liner", 1, 0));
    season.skaters.push_back(SkaterLine("carolina", 9, "Hot Hand", 3, 2));
    season.goalies.push_back(GoalieLine("vegas", 31, "Their Goalie"));
    season.goalies.push_back(GoalieLine("carolina", 35, "Our Goalie"));

    const ClubPregameFacts facts = ClubPregameFactsFor(season, nullptr, "carolina", Record());
    EXPECT_TRUE(facts.lines.valid);
    ASSERT_EQ(facts.lines.skaters.size(), 2u);
    EXPECT_EQ(facts.lines.skaters[0].name, "Second Liner");
    EXPECT_EQ(facts.lines.skaters[1].name, "Hot Hand");
    ASSERT_EQ(facts.lines.goalies.size(), 1u);
    EXPECT_EQ(facts.lines.goalies[0].name, "Our Goalie");
    // Three games of 2 points: hot on the shortest window (6 points, grade 3).
    ASSERT_EQ(facts.form.size(), 1u);
    // Second Liner is in the lines but not in the form list: his single game brought no point.
    EXPECT_EQ(facts.form[0].number, 9);
    EXPECT_EQ(facts.form[0].name, "Hot Hand");
    EXPECT_EQ(facts.form[0].form.grade, 3);
    EXPECT_EQ(facts.form[0].form.games, 3);
    EXPECT_EQ(facts.form[0].form.points, 6);
    EXPECT_EQ(facts.record.wins, 7);
    EXPECT_EQ(facts.record.losses, 2);
    EXPECT_EQ(facts.record.ties, 1);
    EXPECT_EQ(facts.record.lastTen, "WWLWTWWLWW");
}

TEST(ClubPregameFacts, APriorTableReachesIntoTheWindowBeforeTheFormIsDecided) {
    // Two playoff games are too few for form; with the regular season's three
    // games behind them the window holds five.
    SeasonStatTable playoffs;
    // Two games of 3 make 6 points, the total that earned grade 3 over three games in the test
    // above, so it is the number of games that keeps the form empty here.
    playoffs.skaters.push_back(SkaterLine("carolina", 9, "Hot Hand", 2, 3));
    SeasonStatTable regular;
    regular.skaters.push_back(SkaterLine("carolina", 9, "Hot Hand", 3, 2));
    regular.skaters.push_back(SkaterLine("carolina", 44, "Regular Only", 1, 0));
    // Same name and number at another club. Were his games joined by name or jersey, the window
    // would grow past five games and the points by 27.
    regular.skaters.push_back(SkaterLine("vegas", 9, "Hot Hand", 3, 9));

    const ClubPregameFacts alone = ClubPregameFactsFor(playoffs, nullptr, "carolina", Record());
    EXPECT_TRUE(alone.form.empty());
    ASSERT_EQ(alone.lines.skaters.size(), 1u);
    EXPECT_EQ(alone.lines.skaters[0].recentGames.size(), 2u);

    const ClubPregameFacts extended = ClubPregameFactsFor(playoffs, &regular, "carolina", Record());
    EXPECT_TRUE(extended.lines.valid);
    ASSERT_EQ(extended.lines.skaters.size(), 2u);
    EXPECT_EQ(extended.lines.skaters[0].recentGames.size(), 5u);
    EXPECT_EQ(extended.lines.skaters[0].gamesPlayed, 2);  // totals stay the playoff table's
    // A player known only to the prior table is added behind the current table's lines, with
    // gamesPlayed 0 although the prior table has one game for him.
    EXPECT_EQ(extended.lines.skaters[1].name, "Regular Only");
    EXPECT_EQ(extended.lines.skaters[1].gamesPlayed, 0);
    ASSERT_EQ(extended.form.size(), 1u);
    EXPECT_EQ(extended.form[0].name, "Hot Hand");
    EXPECT_EQ(extended.form[0].form.games, 5);
    // Two playoff games of 3 plus three regular-season games of 2: 6 + 6 = 12.
    EXPECT_EQ(extended.form[0].form.points, 12);
    EXPECT_EQ(extended.form[0].form.grade, 3);
}

TEST(ClubPregameFacts, AClubWithoutLinesHasValidEmptyFacts) {
    SeasonStatTable season;
    season.skaters.push_back(SkaterLine("vegas", 9, "Other Nine", 4, 3));
    // The empty id matches no line in either table, and valid must still be true: it does not
    // depend on a line having been found.
    const ClubPregameFacts facts = ClubPregameFactsFor(season, &season, "", TeamRecordFacts{});
    EXPECT_TRUE(facts.lines.valid);
    EXPECT_TRUE(facts.lines.skaters.empty());
    EXPECT_TRUE(facts.lines.goalies.empty());
    EXPECT_TRUE(facts.form.empty());
    EXPECT_EQ(facts.record.wins, 0);
}
