// Archive runs: ids handed out once, deletion of a run's rows from every
// table (whole or not at all), and the two lists.
#include <gtest/gtest.h>

#include "history/awardsArchive.h"
#include "history/historyRepository.h"
#include "history/injuryArchive.h"
#include "history/transactionArchive.h"
#include "historyFixture.h"

namespace {

using historytest::ArchiveTest;
using historytest::GameLines;
using historytest::Goalie;
using historytest::Skater;

// Checks how runs are created, filled, deleted and listed, against a real SQLite file that each
// test gets new from the fixture. NewRun supplies the id, FillRun stores rows under it through the
// four repositories, and RowsOf counts what the file then holds for that id. The deletion tests
// compare these counts before and after DeleteRun, with a second run or a failing trigger to show
// what must survive.
class HistoryRuns : public ArchiveTest {
protected:
    int32_t NewRun(const std::string& club = "boston") {
        return HistoryRepository::CreateRun(db, "franchise", "TOP_LEAGUE", club, 2030);
    }
    // One row of the run in each of the seven tables.
    void FillRun(int32_t run) {
        // One game leaves three rows: the game, Ann's skater line and Kim's goalie line. The
        // ASSERT macros return from this helper alone, so a test goes on after a failure here and
        // notices it by its row count.
        ASSERT_TRUE(HistoryRepository::RecordGame(db, run, 2030, 1, false, "boston", "toronto", 3, 2, false,
                                                  GameLines({Skater("boston", 9, "Ann", 11)},
                                                            {Goalie("toronto", 30, "Kim", 12)})));
        ASSERT_TRUE(HistoryRepository::RecordPlayerSeasons(
            db, run, 2030, {{"FARM_LEAGUE_TIER_1", GameLines({Skater("hershey", 4, "Bo", 13)})}}));
        Transaction t;
        t.playerKey = 11;
        t.playerName = "Ann";
        ASSERT_TRUE(TransactionRepository::RecordTransactions(db, run, {t}));
        InjuryEvent e;
        e.playerKey = 11;
        ASSERT_TRUE(InjuryEventRepository::RecordInjuryEvents(db, run, {e}));
        awards::AwardWinner w;
        w.id = awards::AwardId::TopPoints;
        w.awarded = true;
        w.winnerName = "Ann";
        ASSERT_TRUE(AwardsRepository::RecordSeasonAwards(db, run, 2030, "TOP_LEAGUE", {w}));
    }
    // A filled run counts 8: its own HistoryRuns row, three from the game, and one each for player
    // season, transaction, injury and award. The pending tables are summed with the line tables,
    // so the total is the same wherever a line is held.
    int RowsOf(int32_t run) {
        int total = 0;
        for (const char* table : {"HistorySkaterLines", "HistoryGoalieLines", history::kPendingSkaterLines,
                                  history::kPendingGoalieLines, "HistoryPlayerSeasons", "HistoryGames",
                                  "HistoryTransactions", "HistoryInjuries", "HistoryAwards", "HistoryRuns"})
            total += std::stoi(One(std::string("SELECT COUNT(*) FROM ") + table + " WHERE RunID = " +
                                   std::to_string(run) + ";"));
        return total;
    }
};

}  // namespace

TEST_F(HistoryRuns, IdsAreConsecutiveAndNeverReusedAfterADeletion) {
    EXPECT_EQ(NewRun(), 1);
    EXPECT_EQ(NewRun(), 2);
    // Run 2 has the highest id at this point, the one case where a plain SQLite rowid would be
    // handed out again. The next id must still be 3.
    ASSERT_TRUE(HistoryRepository::DeleteRun(db, 2));
    EXPECT_EQ(NewRun(), 3);
    EXPECT_EQ(HistoryRepository::ListRunIds(db), (std::vector<int32_t>{1, 3}));
}

TEST_F(HistoryRuns, InvalidIdsAreRefusedWithoutAnyStatement) {
    for (int32_t run : {0, -1, INT32_MIN}) {
        EXPECT_FALSE(HistoryRepository::DeleteRun(db, run));
    }
    // Not even the schema was created.
    EXPECT_EQ(One("SELECT COUNT(*) FROM sqlite_master;"), "0");
}

TEST_F(HistoryRuns, DeleteCreatesTheCompanionTablesAndSucceedsOnARunWithoutRows) {
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    // Run 5 was never created, so success here means that no statement failed, not that something
    // was removed.
    EXPECT_TRUE(HistoryRepository::DeleteRun(db, 5));
    EXPECT_EQ(One("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN ('HistoryTransactions', "
                  "'HistoryInjuries', 'HistoryAwards');"),
              "3");
}

TEST_F(HistoryRuns, DeleteRemovesEveryRowOfTheRunAndNoneOfAnother) {
    const int32_t first = NewRun();
    const int32_t second = NewRun();
    FillRun(first);
    FillRun(second);
    ASSERT_EQ(RowsOf(first), 8);
    EXPECT_TRUE(HistoryRepository::DeleteRun(db, first));
    EXPECT_EQ(RowsOf(first), 0);
    EXPECT_EQ(RowsOf(second), 8);
}

TEST_F(HistoryRuns, AFailedDeletionLeavesTheRunWhole) {
    const int32_t run = NewRun();
    FillRun(run);
    // The awards come after the lines, games, transactions and injuries.
    ASSERT_TRUE(db.exec("CREATE TRIGGER KeepAwards BEFORE DELETE ON HistoryAwards BEGIN SELECT RAISE(ABORT, "
                        "'kept'); END;"));
    // By the time the trigger aborts, the earlier tables have already been emptied of this run.
    // The full count of 8 below therefore needs a rollback of the whole deletion.
    EXPECT_FALSE(HistoryRepository::DeleteRun(db, run));
    EXPECT_EQ(RowsOf(run), 8);
    // SQLite refuses a BEGIN inside an open transaction, so this fails if the deletion left one
    // behind.
    EXPECT_TRUE(db.exec("BEGIN; COMMIT;"));  // nothing left open
    ASSERT_TRUE(db.exec("DROP TRIGGER KeepAwards;"));
    EXPECT_TRUE(HistoryRepository::DeleteRun(db, run));
    EXPECT_EQ(RowsOf(run), 0);
}

TEST_F(HistoryRuns, ListsComeNewestFirstAndAscendingWithTextsUnchanged) {
    // Both lists are empty, not an error, on a file where no run was ever created.
    EXPECT_TRUE(HistoryRepository::ListRuns(db).empty());
    EXPECT_TRUE(HistoryRepository::ListRunIds(db).empty());
    ASSERT_EQ(HistoryRepository::CreateRun(db, "season", "TOP_LEAGUE", "boston", 2030), 1);
    // The apostrophes and the comma would break or split a text pasted unquoted into SQL. The
    // third run adds empty texts and a negative year.
    ASSERT_EQ(HistoryRepository::CreateRun(db, "fran'chise", "O'LEAGUE, X", "st_john's", 2031), 2);
    ASSERT_EQ(HistoryRepository::CreateRun(db, "franchise", "", "", -5), 3);
    EXPECT_EQ(HistoryRepository::ListRunIds(db), (std::vector<int32_t>{1, 2, 3}));
    const std::vector<HistoryRun> runs = HistoryRepository::ListRuns(db);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (HistoryRun{3, "franchise", "", "", -5}));
    EXPECT_EQ(runs[1], (HistoryRun{2, "fran'chise", "O'LEAGUE, X", "st_john's", 2031}));
    EXPECT_EQ(runs[2], (HistoryRun{1, "season", "TOP_LEAGUE", "boston", 2030}));
}
