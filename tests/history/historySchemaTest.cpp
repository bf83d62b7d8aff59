// The archive file: its exact layout on a fresh file, the migration of older
// layouts, the one-time club-id rename (rolled back whole when it fails),
// opening the archive on a fresh install, and the shared SQL helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/basePaths.h"
#include "history/awardsArchive.h"
#include "history/historyRepository.h"
#include "history/injuryArchive.h"
#include "history/transactionArchive.h"
#include "historyFixture.h"
#include "league/teamIdRenames.h"

namespace {

using historytest::ArchiveTest;
using Strings = std::vector<std::string>;

// Pins down the archive's layout as SQLite itself reports it, and how a file from an earlier
// layout is brought up to date. Tables, Indexes and the fixture's Columns turn the catalogue into
// plain text lines, which tests compare with the column lists below. StoreVersion sets the version
// that EnsureSchema reads, so a file created moments ago can pose as an older one. The usual order
// is therefore EnsureSchema, insert rows, StoreVersion, then EnsureSchema again. The last tests
// turn to the SQL and number helpers and to where the archive file is created.
class HistorySchema : public ArchiveTest {
protected:
    Strings Tables() {
        Strings out;
        for (const DbRow& r : db.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"))
            out.push_back(r[0]);
        return out;
    }
    // "Index on Table(Col, Col)" for every index of ours.
    Strings Indexes() {
        Strings out;
        // Names starting with sqlite_ belong to indexes that SQLite makes itself for key
        // constraints, so they are left out.
        for (const DbRow& r : db.query("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND name NOT "
                                       "LIKE 'sqlite_%' ORDER BY name;")) {
            std::string line = r[0] + " on " + r[1] + "(";
            bool first = true;
            for (const DbRow& c : db.query("PRAGMA index_info(" + r[0] + ");")) {
                line += (first ? "" : ", ") + c[2];
                first = false;
            }
            out.push_back(line + ")");
        }
        return out;
    }
    // The value goes into the SQL as written, so a caller can store a number, NULL or a quoted
    // text such as 'x', which stays text even in an INTEGER column. Deleting first keeps the table
    // at a single row.
    void StoreVersion(const std::string& value) {
        ASSERT_TRUE(db.exec("CREATE TABLE IF NOT EXISTS HistoryMeta (SchemaVersion INTEGER);"));
        ASSERT_TRUE(db.exec("DELETE FROM HistoryMeta;"));
        ASSERT_TRUE(db.exec("INSERT INTO HistoryMeta (SchemaVersion) VALUES (" + value + ");"));
    }
};

// The order matters, because SQLite appends an added column at the end of a table. The first 16
// columns are the oldest layout and the 13 with a default follow in the order they are added, so a
// migrated table and a fresh one give the same list.
const Strings kSkaterColumns = {
    "GameID INTEGER", "RunID INTEGER", "SeasonYear INTEGER", "Playoff INTEGER", "TeamID TEXT", "Number INTEGER",
    "Name TEXT", "Goals INTEGER", "Assists INTEGER", "PlusMinus INTEGER", "Pim INTEGER", "Hits INTEGER",
    "Shots INTEGER", "PpGoals INTEGER", "ShGoals INTEGER", "Toi REAL", "Takeaways INTEGER DEFAULT 0",
    "Giveaways INTEGER DEFAULT 0", "FaceoffsTaken INTEGER DEFAULT 0", "FaceoffsWon INTEGER DEFAULT 0",
    "PpPoints INTEGER DEFAULT 0", "BlockedShots INTEGER DEFAULT 0", "GwGoals INTEGER DEFAULT 0",
    "OtGoals INTEGER DEFAULT 0", "PlayerKey INTEGER DEFAULT 0", "PpToi REAL DEFAULT 0", "PkToi REAL DEFAULT 0",
    "ShPts INTEGER DEFAULT 0", "Fights INTEGER DEFAULT 0",
};

// The same rule as for skaters: the 15 original columns come first, and PlayerKey, the added one,
// stands last with its default.
const Strings kGoalieColumns = {
    "GameID INTEGER", "RunID INTEGER", "SeasonYear INTEGER", "Playoff INTEGER", "TeamID TEXT", "Number INTEGER",
    "Name TEXT", "Wins INTEGER", "Losses INTEGER", "Ties INTEGER", "Shutouts INTEGER", "Saves INTEGER",
    "ShotsAgainst INTEGER", "GoalsAgainst INTEGER", "Minutes REAL", "PlayerKey INTEGER DEFAULT 0",
};

// Builds the 38 expected columns in table order, grouped by type. Name, Number and Fights must
// stay the last three, since the migration test cuts exactly these off to get the older layout.
Strings PlayerSeasonColumns() {
    Strings out = {"RunID INTEGER", "SeasonYear INTEGER", "PlayerKey INTEGER", "TeamID TEXT", "LeagueID TEXT",
                   "Position INTEGER", "GP INTEGER"};
    for (const char* c : {"Goals", "Assists", "PlusMinus", "Pim", "Hits", "Shots", "BlockedShots", "Takeaways",
                          "Giveaways", "FaceoffsTaken", "FaceoffsWon", "PpGoals", "PpPoints", "ShGoals", "ShPts",
                          "GwGoals", "OtGoals"})
        out.push_back(std::string(c) + " INTEGER");
    for (const char* c : {"Toi", "PpToi", "PkToi"}) out.push_back(std::string(c) + " REAL");
    for (const char* c : {"Wins", "Losses", "Ties", "Shutouts", "Saves", "ShotsAgainst", "GoalsAgainst"})
        out.push_back(std::string(c) + " INTEGER");
    out.insert(out.end(), {"Minutes REAL", "Name TEXT DEFAULT ''", "Number INTEGER DEFAULT 0",
                           "Fights INTEGER DEFAULT 0"});
    return out;
}

}  // namespace

TEST_F(HistorySchema, FreshFileHoldsExactlyTheCoreTablesIndexesAndMetaRow) {
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    // sqlite_sequence is SQLite's own table, which appears once a table uses AUTOINCREMENT. The
    // lists are compared whole, so an extra table fails the test just as a lost one does, and the
    // companion tables must not be here yet.
    EXPECT_EQ(Tables(), (Strings{"HistoryGames", "HistoryGoalieLines", "HistoryMeta", "HistoryPendingGoalieLines",
                                 "HistoryPendingSkaterLines", "HistoryPlayerSeasons", "HistoryRuns",
                                 "HistorySkaterLines", "sqlite_sequence"}));
    EXPECT_EQ(Columns("HistoryMeta"), (Strings{"SchemaVersion INTEGER"}));
    EXPECT_EQ(Columns("HistoryRuns"), (Strings{"RunID INTEGER PK", "Mode TEXT", "League TEXT", "PlayerTeam TEXT",
                                               "StartYear INTEGER"}));
    EXPECT_EQ(Columns("HistoryGames"),
              (Strings{"GameID INTEGER PK", "RunID INTEGER", "SeasonYear INTEGER", "GameIndex INTEGER",
                       "Playoff INTEGER", "HomeTeamID TEXT", "AwayTeamID TEXT", "HomeGoals INTEGER",
                       "AwayGoals INTEGER", "Overtime INTEGER"}));
    EXPECT_EQ(Columns("HistorySkaterLines"), kSkaterColumns);
    EXPECT_EQ(Columns("HistoryGoalieLines"), kGoalieColumns);
    // The pending tables are the line tables without their indexes.
    EXPECT_EQ(Columns(history::kPendingSkaterLines), kSkaterColumns);
    EXPECT_EQ(Columns(history::kPendingGoalieLines), kGoalieColumns);
    EXPECT_EQ(Columns("HistoryPlayerSeasons"), PlayerSeasonColumns());
    EXPECT_EQ(Indexes(), (Strings{
                             "IdxHistoryGamesRun on HistoryGames(RunID, SeasonYear, Playoff, GameIndex)",
                             "IdxHistoryGoaliesPlayer on HistoryGoalieLines(RunID, PlayerKey, SeasonYear, TeamID)",
                             "IdxHistoryGoaliesRun on HistoryGoalieLines(RunID, SeasonYear, Playoff)",
                             "IdxHistoryPlayerSeasonsPlayer on HistoryPlayerSeasons(RunID, PlayerKey, SeasonYear)",
                             "IdxHistoryPlayerSeasonsRun on HistoryPlayerSeasons(RunID, SeasonYear, LeagueID)",
                             "IdxHistorySkatersPlayer on HistorySkaterLines(RunID, PlayerKey, SeasonYear, TeamID)",
                             "IdxHistorySkatersRun on HistorySkaterLines(RunID, SeasonYear, Playoff)",
                         }));
    // Comparing the whole result also proves that there is one row and not several.
    EXPECT_EQ(db.query("SELECT SchemaVersion FROM HistoryMeta;"), (DbRows{{"12"}}));
}

TEST_F(HistorySchema, CompanionTablesHoldTheirColumnsAndIndexes) {
    // The core EnsureSchema is not called here. The exact index list below thus also shows that
    // these three calls create none of the core indexes.
    ASSERT_TRUE(InjuryEventRepository::EnsureSchema(db));
    ASSERT_TRUE(AwardsRepository::EnsureSchema(db));
    ASSERT_TRUE(TransactionRepository::EnsureSchema(db));
    EXPECT_EQ(Columns("HistoryInjuries"),
              (Strings{"RunID INTEGER", "SeasonYear INTEGER", "SimDay INTEGER", "PlayerKey TEXT", "PlayerName TEXT",
                       "InjuryName TEXT", "DaysOut INTEGER", "Illness INTEGER", "TeamID TEXT"}));
    EXPECT_EQ(Columns("HistoryAwards"),
              (Strings{"RunID INTEGER", "SeasonYear INTEGER", "LeagueID TEXT", "AwardID INTEGER", "WinnerName TEXT",
                       "TeamID TEXT", "PlayerKey TEXT", "Number INTEGER", "Value REAL", "Source INTEGER DEFAULT 0",
                       "TiedNames TEXT", "TiedKeys TEXT", "Figure INTEGER DEFAULT 0"}));
    EXPECT_EQ(Columns("HistoryTransactions"),
              (Strings{"TransactionID INTEGER PK", "RunID INTEGER", "SeasonYear INTEGER", "SimDay INTEGER",
                       "PlayerKey TEXT", "PlayerName TEXT", "Pos TEXT", "FromTeamID TEXT", "ToTeamID TEXT",
                       "Type INTEGER", "TradeID INTEGER", "ContractID INTEGER", "Notes TEXT"}));
    // Sorted by name, which puts the one index that starts with "Index" after those that start
    // with "Idx".
    EXPECT_EQ(Indexes(), (Strings{
                             "IdxHistoryAwardsPlayer on HistoryAwards(RunID, PlayerKey)",
                             "IdxHistoryAwardsRun on HistoryAwards(RunID, SeasonYear, LeagueID)",
                             "IdxHistoryTransactionsDay on HistoryTransactions(RunID, SeasonYear, SimDay)",
                             "IdxHistoryTransactionsPlayer on HistoryTransactions(RunID, PlayerKey)",
                             "IdxHistoryTransactionsRun on HistoryTransactions(RunID, SeasonYear)",
                             "IndexHistoryInjuriesRun on HistoryInjuries(RunID, SeasonYear, SimDay)",
                         }));
}

TEST_F(HistorySchema, ASecondEnsureSchemaOfEachRepositoryChangesNothing) {
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    ASSERT_TRUE(InjuryEventRepository::EnsureSchema(db));
    ASSERT_TRUE(AwardsRepository::EnsureSchema(db));
    ASSERT_TRUE(TransactionRepository::EnsureSchema(db));
    const DbRows schema = Schema();
    // The bytes catch what the schema dump can't, such as a version row deleted and written again
    // with the same value.
    const std::string bytes = FileBytes();
    // Two empty strings would compare equal below and prove nothing, so the file must have content
    // first.
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(HistoryRepository::EnsureSchema(db));
    EXPECT_TRUE(InjuryEventRepository::EnsureSchema(db));
    EXPECT_TRUE(AwardsRepository::EnsureSchema(db));
    EXPECT_TRUE(TransactionRepository::EnsureSchema(db));
    EXPECT_EQ(Schema(), schema);
    EXPECT_EQ(FileBytes(), bytes);
    EXPECT_EQ(Count("HistoryMeta"), 1);
}

TEST_F(HistorySchema, OlderLineTablesGainTheLaterColumnsAndOldRowsReadTheirDefaults) {
    // The 16-column skater table, the goalie table without PlayerKey and the
    // player seasons without Name, Number and Fights.
    ASSERT_TRUE(db.exec(
        "CREATE TABLE HistorySkaterLines (GameID INTEGER, RunID INTEGER, SeasonYear INTEGER, Playoff INTEGER, "
        "TeamID TEXT, Number INTEGER, Name TEXT, Goals INTEGER, Assists INTEGER, PlusMinus INTEGER, Pim INTEGER, "
        "Hits INTEGER, Shots INTEGER, PpGoals INTEGER, ShGoals INTEGER, Toi REAL);"
        "INSERT INTO HistorySkaterLines VALUES (1, 1, 2030, 0, 'boston', 9, 'Old Timer', 1, 2, 3, 4, 5, 6, 0, 0, 61.5);"
        "CREATE TABLE HistoryGoalieLines (GameID INTEGER, RunID INTEGER, SeasonYear INTEGER, Playoff INTEGER, "
        "TeamID TEXT, Number INTEGER, Name TEXT, Wins INTEGER, Losses INTEGER, Ties INTEGER, Shutouts INTEGER, "
        "Saves INTEGER, ShotsAgainst INTEGER, GoalsAgainst INTEGER, Minutes REAL);"
        "INSERT INTO HistoryGoalieLines VALUES (1, 1, 2030, 0, 'boston', 30, 'Old Keeper', 1, 0, 0, 0, 20, 21, 1, "
        "60);"));
    std::string playerSeasons = "CREATE TABLE HistoryPlayerSeasons (";
    const Strings columns = PlayerSeasonColumns();
    // Leaves off the last three columns, so 35 of the 38 are created. Adding 3 to i, not
    // subtracting it from the unsigned size, avoids a wrap to a huge number if the list were ever
    // shorter than three.
    for (size_t i = 0; i + 3 < columns.size(); ++i) playerSeasons += (i ? ", " : "") + columns[i];
    ASSERT_TRUE(db.exec(playerSeasons + "); INSERT INTO HistoryPlayerSeasons (RunID, PlayerKey) VALUES (1, 5);"));

    // The file has no HistoryMeta table yet, so this call has to cope with a missing version as
    // well as with missing columns.
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    EXPECT_EQ(Columns("HistorySkaterLines"), kSkaterColumns);
    EXPECT_EQ(Columns("HistoryGoalieLines"), kGoalieColumns);
    EXPECT_EQ(Columns("HistoryPlayerSeasons"), PlayerSeasonColumns());
    // The old row was stored without these columns, and SQLite supplies their defaults on reading.
    // PpToi and PkToi are REAL, which is why their zero reads as "0.0".
    EXPECT_EQ(db.query("SELECT Takeaways, Giveaways, FaceoffsTaken, FaceoffsWon, PpPoints, BlockedShots, GwGoals, "
                       "OtGoals, PlayerKey, PpToi, PkToi, ShPts, Fights FROM HistorySkaterLines;"),
              (DbRows{{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0.0", "0.0", "0", "0"}}));
    EXPECT_EQ(One("SELECT PlayerKey FROM HistoryGoalieLines;"), "0");
    EXPECT_EQ(db.query("SELECT Name, Number, Fights FROM HistoryPlayerSeasons;"), (DbRows{{"", "0", "0"}}));
    // The old rows are read like new ones.
    const SeasonStatTable t = HistoryRepository::LoadSeasonTable(db, 1, 2030, false);
    ASSERT_EQ(t.skaters.size(), 1u);
    EXPECT_EQ(t.skaters[0].name, "Old Timer");
    EXPECT_FLOAT_EQ(t.skaters[0].timeOnIce, 61.5f);
    EXPECT_EQ(t.skaters[0].fights, 0);
}

// The rename runs for a version below 11, and NULL or a text counts as older still. Version 13 is
// not renamed, yet the stored value ends at 12 in that case too, as in the others.
TEST_F(HistorySchema, StoredVersionDecidesWhetherOldClubIdsAreRenamed) {
    const TeamIdRename& rename = kTeamIdRenames[0];
    struct Case {
        const char* stored;
        bool renamed;
    } cases[] = {{"13", false}, {"11", false}, {"12", false}, {"10", true}, {"NULL", true}, {"'x'", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case needs a table with a single row, because One reads just the first.
        // EnsureSchema then creates the dropped table again before the insert.
        ASSERT_TRUE(db.exec("DROP TABLE IF EXISTS HistoryGames;"));
        ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
        ASSERT_TRUE(db.execBound("INSERT INTO HistoryGames (RunID, HomeTeamID, AwayTeamID) VALUES (1, ?, 'boston');",
                                 {rename.oldId}));
        // Has to come after the insert and the first EnsureSchema, which has just left version 12
        // in the file.
        StoreVersion(c.stored);
        EXPECT_TRUE(HistoryRepository::EnsureSchema(db));
        EXPECT_EQ(One("SELECT HomeTeamID FROM HistoryGames;"), c.renamed ? rename.newId : rename.oldId);
        EXPECT_EQ(db.query("SELECT SchemaVersion FROM HistoryMeta;"), (DbRows{{"12"}}));
    }
}

TEST_F(HistorySchema, RenamePassRewritesAllNineClubColumns) {
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    ASSERT_TRUE(AwardsRepository::EnsureSchema(db));
    ASSERT_TRUE(TransactionRepository::EnsureSchema(db));
    const TeamIdRename& a = kTeamIdRenames[0];
    // Taking the first and the last entry of the rename table shows that the pass covers both ends
    // of it.
    const TeamIdRename& b = kTeamIdRenames[std::size(kTeamIdRenames) - 1];
    // Bound in this order, the two ids differ between home and away and between from and to, so a
    // pass that mixed up the columns would show.
    const std::vector<SqlValue> ab{a.oldId, b.oldId};
    ASSERT_TRUE(db.execBound("INSERT INTO HistoryRuns (Mode, PlayerTeam) VALUES ('franchise', ?);", {b.oldId}));
    ASSERT_TRUE(db.execBound("INSERT INTO HistoryGames (RunID, HomeTeamID, AwayTeamID) VALUES (1, ?, ?);", ab));
    ASSERT_TRUE(db.execBound("INSERT INTO HistorySkaterLines (RunID, TeamID) VALUES (1, ?);", {a.oldId}));
    ASSERT_TRUE(db.execBound("INSERT INTO HistoryGoalieLines (RunID, TeamID) VALUES (1, ?);", {b.oldId}));
    ASSERT_TRUE(db.execBound("INSERT INTO HistoryPlayerSeasons (RunID, TeamID) VALUES (1, ?);", {a.oldId}));
    ASSERT_TRUE(db.execBound("INSERT INTO HistoryTransactions (RunID, FromTeamID, ToTeamID) VALUES (1, ?, ?);", ab));
    ASSERT_TRUE(db.execBound("INSERT INTO HistoryAwards (RunID, TeamID) VALUES (1, ?);", {b.oldId}));
    // A current id is never touched.
    ASSERT_TRUE(db.exec("INSERT INTO HistorySkaterLines (RunID, TeamID) VALUES (1, 'boston');"));
    // EnsureSchema stored 12 above, and with that version the pass would be skipped.
    StoreVersion("10");

    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    EXPECT_EQ(One("SELECT PlayerTeam FROM HistoryRuns;"), b.newId);
    EXPECT_EQ(db.query("SELECT HomeTeamID, AwayTeamID FROM HistoryGames;"), (DbRows{{a.newId, b.newId}}));
    // Rowid order is insertion order here, so the renamed line comes first and the untouched one
    // second.
    EXPECT_EQ(db.query("SELECT TeamID FROM HistorySkaterLines ORDER BY rowid;"), (DbRows{{a.newId}, {"boston"}}));
    EXPECT_EQ(One("SELECT TeamID FROM HistoryGoalieLines;"), b.newId);
    EXPECT_EQ(One("SELECT TeamID FROM HistoryPlayerSeasons;"), a.newId);
    EXPECT_EQ(db.query("SELECT FromTeamID, ToTeamID FROM HistoryTransactions;"), (DbRows{{a.newId, b.newId}}));
    EXPECT_EQ(One("SELECT TeamID FROM HistoryAwards;"), b.newId);
    EXPECT_EQ(One("SELECT SchemaVersion FROM HistoryMeta;"), "12");
}

TEST_F(HistorySchema, RenamePassSkipsCompanionTablesTheFileNeverHad) {
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    ASSERT_TRUE(db.execBound("INSERT INTO HistoryGames (RunID, HomeTeamID) VALUES (1, ?);", {kTeamIdRenames[3].oldId}));
    StoreVersion("10");
    // An UPDATE on a table that does not exist is an error in SQLite, so success means that the
    // pass left the absent tables alone. The count at the end shows that it did not create them
    // either.
    EXPECT_TRUE(HistoryRepository::EnsureSchema(db));
    EXPECT_EQ(One("SELECT HomeTeamID FROM HistoryGames;"), kTeamIdRenames[3].newId);
    EXPECT_EQ(One("SELECT SchemaVersion FROM HistoryMeta;"), "12");
    EXPECT_EQ(One("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('HistoryAwards', 'HistoryTransactions');"), "0");
}

TEST_F(HistorySchema, FailedRenamePassRenamesNothingKeepsTheVersionAndRetriesLater) {
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    ASSERT_TRUE(AwardsRepository::EnsureSchema(db));
    const TeamIdRename& r = kTeamIdRenames[0];
    ASSERT_TRUE(db.execBound("INSERT INTO HistoryGames (RunID, HomeTeamID) VALUES (1, ?);", {r.oldId}));
    // SQLite triggers fire per affected row, so the refusal below needs an award that really
    // carries an old id. With an empty table the update would succeed.
    ASSERT_TRUE(db.execBound("INSERT INTO HistoryAwards (RunID, TeamID) VALUES (1, ?);", {r.oldId}));
    StoreVersion("10");
    // The awards column comes last, after the games were already renamed.
    ASSERT_TRUE(db.exec("CREATE TRIGGER NoAwardUpdates BEFORE UPDATE ON HistoryAwards BEGIN SELECT RAISE(ABORT, "
                        "'locked'); END;"));

    EXPECT_FALSE(HistoryRepository::EnsureSchema(db));
    // The game still has its old id although its update ran before the failure, so the renames
    // share one transaction. The version stays at 10, and that is what makes the later call try
    // again.
    EXPECT_EQ(One("SELECT HomeTeamID FROM HistoryGames;"), r.oldId);
    EXPECT_EQ(One("SELECT TeamID FROM HistoryAwards;"), r.oldId);
    EXPECT_EQ(One("SELECT SchemaVersion FROM HistoryMeta;"), "10");
    // No transaction is left open behind the failure.
    EXPECT_TRUE(db.exec("BEGIN; COMMIT;"));
    // Operations refuse to work on a file that is not at the current layout.
    EXPECT_EQ(HistoryRepository::CreateRun(db, "season", "TOP_LEAGUE", "boston", 2030), -1);

    ASSERT_TRUE(db.exec("DROP TRIGGER NoAwardUpdates;"));
    EXPECT_TRUE(HistoryRepository::EnsureSchema(db));
    EXPECT_EQ(One("SELECT HomeTeamID FROM HistoryGames;"), r.newId);
    EXPECT_EQ(One("SELECT TeamID FROM HistoryAwards;"), r.newId);
    EXPECT_EQ(One("SELECT SchemaVersion FROM HistoryMeta;"), "12");
}

TEST_F(HistorySchema, MigrateColumnsTriesEveryEntryAndReportsAFailedOne) {
    ASSERT_TRUE(db.exec("CREATE TABLE T (A INTEGER);"));
    const AddedColumn columns[] = {{"A", "INTEGER"}, {"B", "NOT A TYPE ("}, {"C", "TEXT DEFAULT 'c'"}};
    // A exists already and is skipped, B is a syntax error, and C is still added after it. The
    // result is false because of B, so a false return does not mean that the table is unchanged.
    EXPECT_FALSE(MigrateColumns(db, "T", columns, 3));
    EXPECT_EQ(Columns("T"), (Strings{"A INTEGER", "C TEXT DEFAULT 'c'"}));
    // Passes C alone, which the call above has added. A column that is already there counts as
    // success, which lets the migration run on each opening.
    EXPECT_TRUE(MigrateColumns(db, "T", columns + 2, 1));  // nothing missing
}

TEST_F(HistorySchema, QuotesDoublesInnerQuotesAndCellStopsAtTheRowEnd) {
    EXPECT_EQ(Q("it's"), "'it''s'");
    EXPECT_EQ(Q(""), "''");
    // Two quotes become four when doubled, and the enclosing pair makes six. Double quotes and
    // commas pass through unchanged, as the next check shows.
    EXPECT_EQ(Q("''"), "''''''");
    EXPECT_EQ(Q("a,b \"c\""), "'a,b \"c\"'");
    // The literal reads back as the text it quotes.
    EXPECT_EQ(One("SELECT " + Q("O'Neil's") + ";"), "O'Neil's");
    const DbRow row{"a", "b"};
    EXPECT_EQ(Cell(row, 1), "b");
    EXPECT_EQ(Cell(row, 2), "");
    // A negative index gives an empty text just like one past the end, so a caller need not check
    // the row's width first.
    EXPECT_EQ(Cell(row, -1), "");
    EXPECT_EQ(Cell(DbRow{}, 0), "");
}

TEST_F(HistorySchema, LastRowIdIsTheLastInsertOrMinusOne) {
    ASSERT_TRUE(db.exec("CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1); INSERT INTO T VALUES (2);"));
    EXPECT_EQ(LastRowId(db), 2);
    // 4294967296 is 2 to the power of 32, so cutting it down to 32 bits would give 0, which looks
    // like a result. The helper reports -1 instead.
    ASSERT_TRUE(db.exec("INSERT INTO T (rowid, A) VALUES (4294967296, 3);"));
    EXPECT_EQ(LastRowId(db), -1);  // past what a 32-bit id holds
    Database closed;
    EXPECT_EQ(LastRowId(closed), -1);
}

// Reading stops at the first character that can't continue the number, so "12.9" gives 12 and a
// text without digits gives 0. Values out of range stop at the nearest end and do not wrap:
// 3000000000 becomes INT32_MAX, where a wrap would give -1294967296.
TEST_F(HistorySchema, CellNumbersReadTheirLeadingDigitsAndStopAtTheRangeEnds) {
    struct Case {
        const char* text;
        int64_t value64;
        int32_t value32;
    } cases[] = {
        {"", 0, 0},
        {"abc", 0, 0},
        {"-", 0, 0},
        {"42", 42, 42},
        {"-7x", -7, -7},
        {"+5", 5, 5},
        {"12.9", 12, 12},
        {"3000000000", 3000000000LL, INT32_MAX},
        {"-3000000000", -3000000000LL, INT32_MIN},
        {"9223372036854775807", INT64_MAX, INT32_MAX},
        {"99999999999999999999", INT64_MAX, INT32_MAX},
        {"-9223372036854775808", INT64_MIN, INT32_MIN},
        {"-99999999999999999999", INT64_MIN, INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(history::LeadingInt64(c.text), c.value64);
        EXPECT_EQ(history::LeadingInt32(c.text), c.value32);
    }
    // SQLite integers are signed 64-bit, so a key with its top bit set is stored as a negative
    // number. Reading it back must restore the same bits, which makes -1 the largest unsigned key.
    EXPECT_EQ(history::LeadingKey("-1"), UINT64_MAX);
    EXPECT_FLOAT_EQ(history::LeadingFloat("1234.9"), 1234.9f);
    // Text that reads as no number, or as one too large for a float, gives 0, so neither NaN nor
    // infinity gets into later sums.
    EXPECT_EQ(history::LeadingFloat("nan"), 0.0f);
    EXPECT_EQ(history::LeadingFloat("1e999"), 0.0f);
    EXPECT_EQ(history::TruncateSeconds(1234.9f), 1234);
    // Truncation goes toward zero, where rounding down would give -3. The two checks after it need
    // explicit limits, because converting a float outside the integer's range is undefined in C++.
    EXPECT_EQ(history::TruncateSeconds(-2.5f), -2);
    EXPECT_EQ(history::TruncateSeconds(1e30f), INT64_MAX);
    EXPECT_EQ(history::TruncateSeconds(-1e30f), INT64_MIN);
    EXPECT_DOUBLE_EQ(history::SixDecimals(1.0 / 3.0), 0.333333);
    // The seventh decimal is rounded, not cut off, which would leave 2.0. Infinity has no decimal
    // form and becomes 0.
    EXPECT_DOUBLE_EQ(history::SixDecimals(2.0000005), 2.000001);
    EXPECT_EQ(history::SixDecimals(std::numeric_limits<double>::infinity()), 0.0);
}

TEST_F(HistorySchema, FreshBaseWithoutCustomFolderGetsItsArchiveAndRunOne) {
    // The fixture has already opened its own archive, and an open file can't be deleted on every
    // platform. It is closed before the folder is removed.
    db.close();
    std::filesystem::remove_all(base() / "data");
    ASSERT_FALSE(Exists("data/custom"));
    Database archive;
    ASSERT_TRUE(OpenHistoryArchive(archive));
    EXPECT_EQ(HistoryRepository::CreateRun(archive, "franchise", "TOP_LEAGUE", "boston", 2030), 1);
    EXPECT_TRUE(Exists("data/custom/history.db"));
}

TEST_F(HistorySchema, ArchiveLivesUnderTheWritableBase) {
    db.close();
    const std::filesystem::path user = base() / "user folder";
    std::filesystem::create_directories(user);
    // Redirects the base for the open that follows. The trailing slash belongs to the value, and
    // the path checked below has exactly one slash after the folder. The space in the folder's
    // name has to survive as well.
    WritableBaseRef() = user.string() + "/";
    Database archive;
    ASSERT_TRUE(OpenHistoryArchive(archive));
    EXPECT_EQ(archive.path(), user.string() + "/data/custom/history.db");
    EXPECT_EQ(HistoryRepository::CreateRun(archive, "season", "TOP_LEAGUE", "boston", 2030), 1);
    EXPECT_TRUE(std::filesystem::exists(user / "data/custom/history.db"));
}

TEST_F(HistorySchema, OpenFailsWhenTheFolderCannotBeMade) {
    db.close();
    std::filesystem::remove_all(base() / "data");
    // A regular file with the folder's name makes creating the directory fail on any platform,
    // without depending on access rights.
    WriteFile("data/custom", "a file where the folder should be");
    Database archive;
    EXPECT_FALSE(OpenHistoryArchive(archive));
    // A failed open must also leave the object closed, so that a caller who tests isOpen sees the
    // same result.
    EXPECT_FALSE(archive.isOpen());
}
