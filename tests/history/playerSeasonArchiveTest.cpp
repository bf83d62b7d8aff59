// The year-end player seasons: one row per line, skaters and goalies in
// their own columns, every league of the call stored together or not at all.
#include <gtest/gtest.h>

#include "history/historyRepository.h"
#include "historyFixture.h"

namespace {

using historytest::ArchiveTest;
using historytest::GameLines;
using historytest::Goalie;
using historytest::Skater;

// Adds nothing to the shared archive fixture; it gives these tests their own suite name.
class PlayerSeasons : public ArchiveTest {};

// Gives every counter a different value, so that two swapped columns cannot cancel out in the test
// that reads them back.
SeasonSkaterLine FullSkater() {
    // The name holds an apostrophe, a comma and double quotes, which would break a statement that
    // pasted it in unescaped. The key is above the signed 64-bit range and comes back from SQLite
    // as -2.
    SeasonSkaterLine s = Skater("hershey", 17, "O'Neil, \"Jr\"", 0xFFFFFFFFFFFFFFFEull);
    s.gamesPlayed = 70;
    int32_t v = 1;
    // The values run from 1 for goals to 18 for fights, in the order in which the test's SELECT
    // names the columns. A new field belongs at the same place in both lists.
    for (int32_t* f : {&s.goals, &s.assists, &s.plusMinus, &s.penaltyMinutes, &s.hits, &s.shots, &s.blockedShots,
                       &s.takeaways, &s.giveaways, &s.faceoffsTaken, &s.faceoffsWon, &s.powerPlayGoals,
                       &s.powerPlayPoints, &s.shortHandedGoals, &s.shortHandedPoints, &s.gameWinningGoals,
                       &s.overtimeGoals, &s.fights})
        *f = v++;
    s.timeOnIce = 65000.5f;
    // A third has no exact binary form. The test expects it to equal 0.333333 in the table, so it
    // also pins down that times are stored with six decimals.
    s.powerPlayTimeOnIce = 1.0f / 3.0f;
    s.shortHandedTimeOnIce = 250.25f;
    return s;
}

}  // namespace

TEST_F(PlayerSeasons, SkaterAndGoalieRowsFillTheirOwnColumns) {
    SeasonGoalieLine g = Goalie("hershey", 31, "Kim", 77);
    g.gamesPlayed = 40;
    g.wins = 20;
    g.losses = 15;
    g.ties = 5;
    g.shutouts = 3;
    g.saves = 1000;
    g.shotsAgainst = 1100;
    g.goalsAgainst = 100;
    g.minutesPlayed = 2400.5f;
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(
        db, 4, 2031, {{"FARM_LEAGUE_TIER_1", GameLines({FullSkater(), Skater("hershey", 2, "Bo", 9)}, {g})}}));
    // Within a league the skaters come first, in the order given, then the goalies. Position is 0
    // for a skater and 1 for a goalie.
    EXPECT_EQ(db.query("SELECT Position, Name, LeagueID FROM HistoryPlayerSeasons ORDER BY rowid;"),
              (DbRows{{"0", "O'Neil, \"Jr\"", "FARM_LEAGUE_TIER_1"},
                      {"0", "Bo", "FARM_LEAGUE_TIER_1"},
                      {"1", "Kim", "FARM_LEAGUE_TIER_1"}}));
    // typeof guards the large key: SQLite turns an integer literal beyond the signed range into a
    // floating-point value, which would lose digits and no longer identify the player.
    EXPECT_EQ(db.query("SELECT RunID, SeasonYear, PlayerKey, typeof(PlayerKey), TeamID, GP, Goals, Assists, "
                       "PlusMinus, Pim, Hits, Shots, BlockedShots, Takeaways, Giveaways, FaceoffsTaken, FaceoffsWon, "
                       "PpGoals, PpPoints, ShGoals, ShPts, GwGoals, OtGoals, Toi, PpToi = 0.333333, PkToi, Wins, "
                       "Minutes, Number, Fights FROM HistoryPlayerSeasons WHERE Position = 0 AND Number = 17;"),
              (DbRows{{"4", "2031", "-2", "integer", "hershey", "70", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                       "11", "12", "13", "14", "15", "16", "17", "65000.5", "1", "250.25", "0", "0.0", "17", "18"}}));
    // The goalie row holds zeros in every skater column and in Fights.
    EXPECT_EQ(db.query("SELECT GP, Goals + Assists + PlusMinus + Pim + Hits + Shots + BlockedShots + Takeaways + "
                       "Giveaways + FaceoffsTaken + FaceoffsWon + PpGoals + PpPoints + ShGoals + ShPts + GwGoals + "
                       "OtGoals, Toi + PpToi + PkToi, Wins, Losses, Ties, Shutouts, Saves, ShotsAgainst, "
                       "GoalsAgainst, Minutes, Fights FROM HistoryPlayerSeasons WHERE Position = 1;"),
              (DbRows{{"40", "0", "0.0", "20", "15", "5", "3", "1000", "1100", "100", "2400.5", "0"}}));
    // Three rows of the same year give a single entry.
    EXPECT_EQ(HistoryRepository::ListArchivedSeasons(db, 4), (std::vector<int32_t>{2031}));
}

TEST_F(PlayerSeasons, ATradedSkaterHasARowPerClubAndEveryLineIsWritten) {
    SeasonSkaterLine before = Skater("hershey", 17, "Ann", 5);
    SeasonSkaterLine after = Skater("rochester", 17, "Ann", 5);
    SeasonSkaterLine unused = Skater("rochester", 40, "Cy", 6);
    // A line without any game played is still stored; the writer does not filter.
    unused.gamesPlayed = 0;
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(
        db, 1, 2031, {{"FARM_LEAGUE_TIER_1", GameLines({before, after, unused})}, {"EURO", GameLines({before})}}));
    // EURO comes first although the call names it second, so leagues are written in the order of
    // their names. The two rows of key 5 within one league stay separate and are not summed.
    EXPECT_EQ(db.query("SELECT LeagueID, TeamID, GP FROM HistoryPlayerSeasons ORDER BY rowid;"),
              (DbRows{{"EURO", "hershey", "1"},
                      {"FARM_LEAGUE_TIER_1", "hershey", "1"},
                      {"FARM_LEAGUE_TIER_1", "rochester", "1"},
                      {"FARM_LEAGUE_TIER_1", "rochester", "0"}}));
}

TEST_F(PlayerSeasons, EmptyMapsAndRunIdsOfZeroOrLessWriteNothing) {
    // A valid table, so that the run id alone is the reason for the refusals below.
    const LeagueSeasonTables one{{"EURO", GameLines({Skater("a", 1, "A", 1)})}};
    EXPECT_FALSE(HistoryRepository::RecordPlayerSeasons(db, 1, 2031, {}));
    EXPECT_FALSE(HistoryRepository::RecordPlayerSeasons(db, 0, 2031, one));
    EXPECT_FALSE(HistoryRepository::RecordPlayerSeasons(db, -3, 2031, one));
    EXPECT_EQ(Count("HistoryPlayerSeasons"), 0);
    EXPECT_TRUE(HistoryRepository::ListArchivedSeasons(db, 1).empty());
}

TEST_F(PlayerSeasons, AFailureOnTheLastRowLeavesNoRowOfTheSeason) {
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    const LeagueSeasonTables tables{
        {"EURO", GameLines({Skater("a", 1, "A", 1), Skater("a", 2, "B", 2)}, {Goalie("a", 30, "G", 3)})},
        {"OTHER", GameLines({Skater("b", 1, "C", 4)}, {Goalie("b", 30, "H", 5)})},
    };
    // The rows go in as A, B, G for EURO and then C, H for OTHER, so the fifth insert is the very
    // last one and four rows must be undone, including the whole first league.
    FailNthInsert("HistoryPlayerSeasons", 5);
    EXPECT_FALSE(HistoryRepository::RecordPlayerSeasons(db, 1, 2031, tables));
    EXPECT_EQ(Count("HistoryPlayerSeasons"), 0);
    EXPECT_TRUE(HistoryRepository::ListArchivedSeasons(db, 1).empty());
    DropFailTrigger("HistoryPlayerSeasons");
    // The same call succeeds once the trigger is gone, so the failed attempt left nothing behind
    // that blocks a retry.
    EXPECT_TRUE(HistoryRepository::RecordPlayerSeasons(db, 1, 2031, tables));
    EXPECT_EQ(Count("HistoryPlayerSeasons"), 5);
}

TEST_F(PlayerSeasons, ArchivedSeasonsAreListedOncePerYearAscending) {
    // Two rows per year, so a list that did not merge equal years would show each of them twice.
    const LeagueSeasonTables one{{"EURO", GameLines({Skater("a", 1, "A", 1), Skater("a", 2, "B", 2)})}};
    for (int32_t year : {2033, 2031, 2032}) ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, 1, year, one));
    // The year of another run must stay out of the list for run 1.
    ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(db, 2, 2040, one));
    EXPECT_EQ(HistoryRepository::ListArchivedSeasons(db, 1), (std::vector<int32_t>{2031, 2032, 2033}));
}
