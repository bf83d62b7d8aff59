// The game archive: one copy per game identity, the three game kinds, games
// written whole or not at all, refused run ids, and the values as stored
// once the pending lines are folded in.
#include <gtest/gtest.h>

#include "history/historyRepository.h"
#include "historyFixture.h"

namespace {

using historytest::ArchiveTest;
using historytest::GameLines;
using historytest::Goalie;
using historytest::Skater;

class GameArchive : public ArchiveTest {
protected:
    // The expected counts in these tests follow from this table: three skater lines and one goalie
    // line per recorded game.
    static SeasonStatTable ThreeSkatersOneGoalie() {
        return GameLines({Skater("boston", 9, "Ann", 1), Skater("boston", 10, "Bea", 2),
                          Skater("toronto", 11, "Cy", 3)},
                         {Goalie("toronto", 30, "Kim", 4)});
    }
    // Season, teams and score are fixed, so two calls differ in identity only through run, index
    // and playoff.
    bool Record(int32_t run, int32_t index, bool playoff, const SeasonStatTable& lines) {
        return HistoryRepository::RecordGame(db, run, 2031, index, playoff, "boston", "toronto", 3, 2, false, lines);
    }
    // Rows of a line table once everything pending is folded in.
    int Folded(const std::string& table) {
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value. The fold
        // must come before the count, since freshly recorded lines wait in the pending tables.
        EXPECT_TRUE(history::FoldPendingLines(db));
        return Count(table);
    }
    // Looks at the pending tables as well as the final ones; a half-written game would otherwise
    // stay hidden until the next fold.
    void ExpectArchiveEmpty() {
        EXPECT_EQ(Count("HistoryGames"), 0);
        for (const char* table : {"HistorySkaterLines", "HistoryGoalieLines", history::kPendingSkaterLines,
                                  history::kPendingGoalieLines})
            EXPECT_EQ(Count(table), 0) << table;
        EXPECT_TRUE(db.exec("BEGIN; COMMIT;"));  // no transaction left open
    }
};

}  // namespace

TEST_F(GameArchive, RecordingAGameTwiceKeepsOneCopy) {
    EXPECT_TRUE(Record(1, 5, false, ThreeSkatersOneGoalie()));
    // Recording a known game again reports success and writes nothing, so a caller can repeat a
    // call without treating it as an error.
    EXPECT_TRUE(Record(1, 5, false, ThreeSkatersOneGoalie()));
    EXPECT_EQ(Count("HistoryGames"), 1);
    EXPECT_EQ(Folded("HistorySkaterLines"), 3);
    // A plain Count is enough here, because the fold on the line above already moved the goalie
    // lines too.
    EXPECT_EQ(Count("HistoryGoalieLines"), 1);
    EXPECT_TRUE(HistoryRepository::HasGame(db, 1, 2031, 5, false));
    EXPECT_FALSE(HistoryRepository::HasGame(db, 1, 2031, 5, true));
    EXPECT_FALSE(HistoryRepository::HasGame(db, 2, 2031, 5, false));
}

// Run, season and index are the same for all three games, so the kind alone must keep them apart:
// 0 for regular, 1 for playoff and 2 for cup.
TEST_F(GameArchive, RegularPlayoffAndCupGamesOfOneIndexAreThreeGames) {
    const SeasonStatTable lines = ThreeSkatersOneGoalie();
    EXPECT_FALSE(HistoryRepository::HasPlayoffGames(db, 1, 2031));
    EXPECT_TRUE(Record(1, 5, false, lines));
    EXPECT_FALSE(HistoryRepository::HasPlayoffGames(db, 1, 2031));
    EXPECT_TRUE(Record(1, 5, true, lines));
    EXPECT_TRUE(HistoryRepository::RecordCupGame(db, 1, 2031, 5, "can", "swe", 1, 0, true, lines));
    EXPECT_EQ(db.query("SELECT Playoff, HomeTeamID, Overtime FROM HistoryGames ORDER BY GameID;"),
              (DbRows{{"0", "boston", "0"}, {"1", "boston", "0"}, {"2", "can", "1"}}));
    // The bool of HasGame can tell just regular from playoff, so the cup game is looked up by its
    // kind.
    EXPECT_TRUE(HasGameCtx(db, 1, 2031, 5, kGameKindCup));
    EXPECT_TRUE(HistoryRepository::HasPlayoffGames(db, 1, 2031));
    EXPECT_FALSE(HistoryRepository::HasPlayoffGames(db, 1, 2032));
    // Each line carries its game's id, run, season and kind.
    ASSERT_TRUE(history::FoldPendingLines(db));
    // DISTINCT folds the three skater lines of each game into one row. A line with a wrong run,
    // season or kind would show up as an extra row.
    EXPECT_EQ(db.query("SELECT DISTINCT GameID, RunID, SeasonYear, Playoff FROM HistorySkaterLines ORDER BY GameID;"),
              (DbRows{{"1", "1", "2031", "0"}, {"2", "1", "2031", "1"}, {"3", "1", "2031", "2"}}));
}

TEST_F(GameArchive, GoalieLinesAloneAreAGameAndAnEmptyTableIsRefused) {
    EXPECT_TRUE(Record(1, 1, false, GameLines({}, {Goalie("boston", 1, "Kim", 4)})));
    EXPECT_EQ(Folded("HistoryGoalieLines"), 1);
    EXPECT_EQ(Count("HistorySkaterLines"), 0);
    // A table without skaters and goalies is refused outright, so no game row without lines is
    // left, as the count of 1 confirms.
    EXPECT_FALSE(Record(1, 2, false, SeasonStatTable{}));
    EXPECT_EQ(Count("HistoryGames"), 1);
}

TEST_F(GameArchive, RunIdsOfZeroOrLessWriteNothing) {
    for (int32_t run : {0, -1, INT32_MIN}) {
        SCOPED_TRACE(run);
        EXPECT_FALSE(Record(run, 1, false, ThreeSkatersOneGoalie()));
        EXPECT_FALSE(HistoryRepository::RecordCupGame(db, run, 2031, 1, "can", "swe", 1, 0, false,
                                                      ThreeSkatersOneGoalie()));
        // The shared entry point is called directly too, so the refusal does not depend on the
        // wrappers above it.
        EXPECT_FALSE(RecordGameLines(db, run, 2031, 1, kGameKindRegular, "a", "b", 0, 0, false,
                                     ThreeSkatersOneGoalie()));
    }
    ExpectArchiveEmpty();
}

TEST_F(GameArchive, AFailedLineInsertLeavesNeitherTheGameNorAnyLine) {
    // The tables must exist before a failure can be planted on their inserts; otherwise they would
    // first appear with the first recording.
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    struct Case {
        const char* table;
        // With three skaters per game, 2 fails in the middle of the skater lines and 3 on the last
        // of them, when earlier rows are already written and have to be rolled back.
        int nth;
    } cases[] = {{history::kPendingSkaterLines, 2},
                 {history::kPendingSkaterLines, 3},
                 {history::kPendingGoalieLines, 1},
                 {"HistoryGames", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " #" + std::to_string(c.nth));
        FailNthInsert(c.table, c.nth);
        EXPECT_FALSE(Record(1, 7, false, ThreeSkatersOneGoalie()));
        ExpectArchiveEmpty();
        // Must go before the next case, or the old failure would strike again and hide the one
        // being tested.
        DropFailTrigger(c.table);
    }
    // The same game goes in once the cause is gone.
    EXPECT_TRUE(Record(1, 7, false, ThreeSkatersOneGoalie()));
    EXPECT_EQ(Folded("HistorySkaterLines"), 3);
}

TEST_F(GameArchive, StoredValuesKeepTheirTypesAndTextsTheirQuotes) {
    // The key has all 64 bits set. The column holds signed integers, so it is stored as -1 with
    // the same bits, not as text or a rounded real.
    SeasonSkaterLine s = Skater("st_john's", -4, "O'Neil, \"Jr\"", 0xFFFFFFFFFFFFFFFFull);
    s.goals = 2;
    s.plusMinus = -3;
    s.timeOnIce = 1234.1f;  // 1234.0999755859375 as a float
    // Too small for six decimals: it is written as 0.000000 and reads back as 0.0.
    s.powerPlayTimeOnIce = 0.0000004f;
    s.shortHandedTimeOnIce = 59.5f;
    s.fights = 1;
    // The key with just the top bit set becomes the lowest signed 64-bit value,
    // -9223372036854775808.
    SeasonGoalieLine g = Goalie("qu'ebec", 30, "D'Arcy", 0x8000000000000000ull);
    g.minutesPlayed = 61.25f;
    ASSERT_TRUE(HistoryRepository::RecordGame(db, 1, 2031, 1, false, "st_john's", "qu'ebec", 3, 2, true,
                                              GameLines({s}, {g})));
    EXPECT_EQ(db.query("SELECT HomeTeamID, AwayTeamID, HomeGoals, Overtime FROM HistoryGames;"),
              (DbRows{{"st_john's", "qu'ebec", "3", "1"}}));
    ASSERT_TRUE(history::FoldPendingLines(db));
    EXPECT_EQ(db.query("SELECT TeamID, Number, Name, Goals, PlusMinus, PlayerKey, typeof(PlayerKey), Fights FROM "
                       "HistorySkaterLines;"),
              (DbRows{{"st_john's", "-4", "O'Neil, \"Jr\"", "2", "-3", "-1", "integer", "1"}}));
    // REAL values are the six-decimal "%f" forms.
    EXPECT_EQ(db.query("SELECT Toi = 1234.099976, typeof(Toi), PpToi, PkToi FROM HistorySkaterLines;"),
              (DbRows{{"1", "real", "0.0", "59.5"}}));
    EXPECT_EQ(db.query("SELECT TeamID, Name, Minutes, PlayerKey FROM HistoryGoalieLines;"),
              (DbRows{{"qu'ebec", "D'Arcy", "61.25", "-9223372036854775808"}}));
}

TEST_F(GameArchive, SeveralGamesAreWrittenInOneGoAsOneByOne) {
    const SeasonStatTable lines = ThreeSkatersOneGoalie();
    // Game 2 is stored ahead of the batch and takes the first id, which is why the query by GameID
    // lists 2, 1, 3.
    EXPECT_TRUE(Record(1, 2, false, lines));
    std::vector<ArchivedGame> games;
    for (int32_t index : {1, 2, 3}) {
        ArchivedGame game;
        game.index = index;
        game.result = GameResult{"boston", "toronto", 3, 2, false, 3};
        game.lines = lines;
        games.push_back(game);
    }
    // Only the last of the three games, index 3, becomes a playoff game, so the phase must be read
    // per game and not once for the batch.
    games.back().phase = GamePhase::Playoff;
    ArchivedGame empty;
    empty.index = 9;
    games.push_back(empty);
    EXPECT_TRUE(HistoryRepository::RecordGames(db, 1, 2031, games));
    EXPECT_EQ(db.query("SELECT GameIndex, Playoff FROM HistoryGames ORDER BY GameID;"),
              (DbRows{{"2", "0"}, {"1", "0"}, {"3", "1"}}))
        << "game 2 was there already; a game without lines is skipped";
    // Three stored games with three skaters each make 9; a second copy of game 2 would make it 12.
    EXPECT_EQ(Folded("HistorySkaterLines"), 9);
    EXPECT_FALSE(HistoryRepository::RecordGames(db, 0, 2031, games)) << "no run";
    // An empty batch for a valid run counts as success, unlike the call with run 0 above.
    EXPECT_TRUE(HistoryRepository::RecordGames(db, 1, 2031, {}));
}
