// Folding a traded player's per-club season lines into one, and the leader
// order of a season table.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "franchise/combinedLines.h"

namespace {

// Only the goals differ from call to call. The fixed 10 games, 1 assist and 600 of ice time make a
// merged line easy to check: two lines give 20, 2 and 1200. The one recent game is there so that
// its loss in a merge can be seen.
SeasonSkaterLine Skater(const std::string& club, const std::string& name, uint64_t key, int32_t goals, int32_t number = 9) {
    SeasonSkaterLine l;
    l.club = club;
    l.name = name;
    l.key = key;
    l.number = number;
    l.gamesPlayed = 10;
    l.goals = goals;
    l.assists = 1;
    l.timeOnIce = 600.0f;
    l.recentGames = {RecentSkaterGame{1, 0}};
    return l;
}

// Games equal wins and each win brings 60 minutes, so two one-win lines must add up to 120
// minutes.
SeasonGoalieLine Goalie(const std::string& club, const std::string& name, uint64_t key, int32_t wins) {
    SeasonGoalieLine g;
    g.club = club;
    g.name = name;
    g.key = key;
    g.gamesPlayed = wins;
    g.wins = wins;
    g.saves = 100;
    g.minutesPlayed = 60.0f * static_cast<float>(wins);
    return g;
}

}  // namespace

TEST(CombinedLines, TradedPlayersMergeByKeyAndNameOnly) {
    // The expectations describe the first row of the result. Its club is that of the player's
    // latest line, and clubCount counts different clubs, not spells: boston, calgary, boston gives
    // 2. Lines that do not merge keep their input order and a count of 1.
    struct Case {
        const char* what;
        std::vector<SeasonSkaterLine> lines;
        size_t rows;
        int32_t firstClubCount;
        int32_t firstGoals;
        const char* firstClub;
    } cases[] = {
        {"traded once",
         {Skater("boston", "Ann Berg", 7, 3, 11), Skater("calgary", "Ann Berg", 7, 4, 22)}, 1, 2, 7, "calgary"},
        {"same key, another name",
         {Skater("boston", "Ann Berg", 7, 3), Skater("calgary", "Bo Berg", 7, 4)}, 2, 1, 3, "boston"},
        {"key 0 never merges",
         {Skater("boston", "Ann Berg", 0, 3), Skater("boston", "Ann Berg", 0, 4)}, 2, 1, 3, "boston"},
        {"a second line of the same club",
         {Skater("boston", "Ann Berg", 7, 3), Skater("boston", "Ann Berg", 7, 4)}, 1, 1, 7, "boston"},
        {"back to the first club",
         {Skater("boston", "Ann Berg", 7, 1), Skater("calgary", "Ann Berg", 7, 1), Skater("boston", "Ann Berg", 7, 1)},
         1, 2, 3, "boston"},
    };
    for (const Case& c : cases) {
        const std::vector<SeasonSkaterLine> out = CombineSeasonLines(c.lines);
        ASSERT_EQ(out.size(), c.rows) << c.what;
        EXPECT_EQ(out[0].clubCount, c.firstClubCount) << c.what;
        EXPECT_EQ(out[0].goals, c.firstGoals) << c.what;
        EXPECT_EQ(out[0].club, c.firstClub) << c.what;
    }
}

TEST(CombinedLines, AMergedLineTakesTheLaterJerseyAddsEveryCountAndDropsRecentGames) {
    SeasonSkaterLine first = Skater("boston", "Ann Berg", 7, 3, 11);
    first.faceoffsTaken = 10;
    first.faceoffsWon = 4;
    first.powerPlayTimeOnIce = 90.0f;
    SeasonSkaterLine later = Skater("calgary", "Ann Berg", 7, 4, 22);
    later.faceoffsTaken = 6;
    later.faceoffsWon = 5;
    // The earlier line leaves this field alone, so the sum must also hold when just one side has a
    // value.
    later.fights = 2;
    later.powerPlayTimeOnIce = 30.0f;
    const std::vector<SeasonSkaterLine> out = CombineSeasonLines(std::vector<SeasonSkaterLine>{first, later});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].number, 22);
    EXPECT_EQ(out[0].gamesPlayed, 20);
    EXPECT_EQ(out[0].assists, 2);
    EXPECT_EQ(out[0].faceoffsTaken, 16);
    EXPECT_EQ(out[0].faceoffsWon, 9);
    EXPECT_EQ(out[0].fights, 2);
    EXPECT_FLOAT_EQ(out[0].timeOnIce, 1200.0f);
    EXPECT_FLOAT_EQ(out[0].powerPlayTimeOnIce, 120.0f);
    // Each input line had one recent game, so an empty list shows that they are dropped and not
    // joined or taken from the later line.
    EXPECT_TRUE(out[0].recentGames.empty());
    EXPECT_EQ(first.recentGames.size(), 1u);  // the input is left alone
}

TEST(CombinedLines, CountsOfADamagedSaveStopAtTheIntLimits) {
    // One below the limit plus 5 would overflow, which is undefined for signed integers in C++.
    // The sum has to be held at the limit, and plusMinus checks the same at the lower end.
    SeasonSkaterLine a = Skater("boston", "Ann Berg", 7, INT32_MAX - 1);
    SeasonSkaterLine b = Skater("calgary", "Ann Berg", 7, 5);
    a.plusMinus = INT32_MIN + 1;
    b.plusMinus = -10;
    SeasonGoalieLine g1 = Goalie("boston", "Cy Hall", 8, 1);
    SeasonGoalieLine g2 = Goalie("calgary", "Cy Hall", 8, 1);
    g1.saves = INT32_MAX;
    SeasonStatTable table;
    table.skaters = {a, b};
    table.goalies = {g1, g2};
    // One call folds both lists of the table, skaters and goalies, each by the same rule on key
    // and name.
    const SeasonStatTable out = CombineTradedLines(table);
    ASSERT_EQ(out.skaters.size(), 1u);
    EXPECT_EQ(out.skaters[0].goals, INT32_MAX);
    EXPECT_EQ(out.skaters[0].plusMinus, INT32_MIN);
    ASSERT_EQ(out.goalies.size(), 1u);
    EXPECT_EQ(out.goalies[0].saves, INT32_MAX);
    EXPECT_EQ(out.goalies[0].clubCount, 2);
    EXPECT_FLOAT_EQ(out.goalies[0].minutesPlayed, 120.0f);
}

TEST(CombinedLines, LeaderOrderIsPointsGoalsThenNameAndGoaliesByWins) {
    SeasonStatTable table;
    // Abe and Bea both have 3 goals and 1 assist, so only the name decides between them.
    table.skaters = {Skater("a", "Cole", 1, 2), Skater("a", "Abe", 2, 3), Skater("a", "Bea", 3, 3),
                     Skater("a", "Dan", 4, 5)};
    table.skaters[0].assists = 4;  // 6 points on 2 goals, behind Dan's 6 on 5
    table.skaters[3].assists = 1;
    table.goalies = {Goalie("a", "Zed", 5, 3), Goalie("a", "Amy", 6, 3), Goalie("a", "Neg", 7, 9)};
    // Nine wins would put him first, but a negative number of games keeps him out of the list even
    // when it is asked for with 0.
    table.goalies[2].gamesPlayed = -1;
    std::vector<std::string> scorers;
    for (const SeasonSkaterLine* l : table.TopScorers()) scorers.push_back(l->name);
    EXPECT_EQ(scorers, (std::vector<std::string>{"Dan", "Cole", "Abe", "Bea"}));
    std::vector<std::string> goalies;
    for (const SeasonGoalieLine* g : table.TopGoalies(0)) goalies.push_back(g->name);
    // Both have three wins, so the name decides and Amy passes Zed, who stands before her in the
    // table.
    EXPECT_EQ(goalies, (std::vector<std::string>{"Amy", "Zed"}));
}
