// Bad archives: a file that is no database, a damaged one, a closed
// connection and cells of odd types or values all give false or empty
// results, never a crash, and leave the file as it was.
#include <gtest/gtest.h>

#include <filesystem>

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

// Runs the history, injury, transaction and award repositories against unusable or odd archives,
// expecting empty reads and failed writes. The three tests of a wholly unusable archive share
// ExpectEverythingRefused, which works on the fixture's db in whatever state the test left it. The
// other two create a valid schema, insert rows by raw SQL past the Record calls, and check what
// the loaders make of them. A test that replaces the file closes db first and reopens it with
// OpenHistoryArchive.
class BadArchive : public ArchiveTest {
protected:
    // Every operation once; each must fail or come back empty.
    void ExpectEverythingRefused() {
        // One skater and one goalie, so that a refused write cannot be put down to an empty table.
        const SeasonStatTable lines = GameLines({Skater("a", 1, "A", 1)}, {Goalie("a", 30, "G", 2)});
        // EXPECT rather than ASSERT throughout, so one operation that wrongly succeeds does not
        // hide the results of those after it.
        EXPECT_FALSE(HistoryRepository::EnsureSchema(db));
        // CreateRun returns an id, so its failure value is -1; a successful call gives an id above
        // 0.
        EXPECT_EQ(HistoryRepository::CreateRun(db, "season", "TOP_LEAGUE", "boston", 2030), -1);
        EXPECT_FALSE(HistoryRepository::DeleteRun(db, 1));
        EXPECT_TRUE(HistoryRepository::ListRunIds(db).empty());
        EXPECT_TRUE(HistoryRepository::ListRuns(db).empty());
        EXPECT_FALSE(HistoryRepository::RecordGame(db, 1, 2030, 1, false, "a", "b", 1, 0, false, lines));
        EXPECT_FALSE(HistoryRepository::HasGame(db, 1, 2030, 1, false));
        EXPECT_FALSE(HistoryRepository::HasPlayoffGames(db, 1, 2030));
        EXPECT_TRUE(HistoryRepository::ListArchivedSeasons(db, 1).empty());
        EXPECT_FALSE(HistoryRepository::RecordPlayerSeasons(db, 1, 2030, {{"EURO", lines}}));
        EXPECT_TRUE(HistoryRepository::LoadSkaterSeasonRows(db, 1, 1, "").empty());
        EXPECT_TRUE(HistoryRepository::LoadCareerTable(db, CareerContext::Regular, 1).skaters.empty());
        EXPECT_TRUE(HistoryRepository::CareerGamesBefore(db, 1, 2031, "EURO", "EURO").empty());
        EXPECT_TRUE(HistoryRepository::LoadSeasonTable(db, 1, 2030, false).skaters.empty());
        EXPECT_TRUE(HistoryRepository::LoadLeagueSeasonTable(db, 1, 2030, "EURO").skaters.empty());
        EXPECT_TRUE(HistoryRepository::ListSeasonLeagues(db, 1, 2030).empty());
        EXPECT_FALSE(HistoryRepository::LoadLastMeeting(db, 1, 2030, "a", "b").found);
        EXPECT_FALSE(InjuryEventRepository::RecordInjuryEvents(db, 1, {InjuryEvent{}}));
        EXPECT_TRUE(InjuryEventRepository::LoadInjuryEvents(db, 1, 0).empty());
        EXPECT_FALSE(TransactionRepository::RecordTransactions(db, 1, {Transaction{}}));
        EXPECT_TRUE(TransactionRepository::LoadTransactions(db, 1, 0).empty());
        // The winner is marked as awarded and has a name, so the write is tried with a filled-in
        // entry and not a default one.
        awards::AwardWinner w;
        w.awarded = true;
        w.winnerName = "A";
        EXPECT_FALSE(AwardsRepository::RecordSeasonAwards(db, 1, 2030, "EURO", {w}));
        EXPECT_FALSE(AwardsRepository::HasSeasonAwards(db, 1, 2030, "EURO"));
        EXPECT_TRUE(AwardsRepository::LoadRunAwards(db, 1).empty());
        EXPECT_TRUE(AwardsRepository::LoadPlayerAwards(db, 1, 1, "A").empty());
    }
};

}  // namespace

TEST_F(BadArchive, AFileThatIsNoDatabaseIsRefusedAndLeftAlone) {
    db.close();
    const std::string junk(8192, 'x');
    WriteFile("data/custom/history.db", "not a database\n" + junk);
    // Opening is expected to succeed even on junk: SQLite reads the file header only when a
    // statement first needs it. The refusal therefore has to come from each operation.
    ASSERT_TRUE(OpenHistoryArchive(db));
    ExpectEverythingRefused();
    // The whole content is compared, so the attempts to create tables and write rows must not have
    // changed a single byte.
    EXPECT_EQ(ReadFile("data/custom/history.db"), "not a database\n" + junk);
}

TEST_F(BadArchive, ADamagedArchiveIsRefusedWithoutACrash) {
    ASSERT_GT(HistoryRepository::CreateRun(db, "season", "TOP_LEAGUE", "boston", 2030), 0);
    db.close();
    // Keep the header page, wipe the pages behind it.
    std::string bytes = ReadFile("data/custom/history.db");
    // Proves that the run really reached the file before it is overwritten; a nearly empty file
    // would make the damage meaningless.
    ASSERT_GT(bytes.size(), 4096u);
    // The first 100 bytes are SQLite's file header and stay valid, so the file still passes as a
    // database. The schema table's page header follows at byte 100, where 0xA5 ^ 0x64 gives 0xC1,
    // which is no valid page type.
    for (size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xFF));
    WriteFile("data/custom/history.db", bytes);
    ASSERT_TRUE(OpenHistoryArchive(db));
    ExpectEverythingRefused();
}

TEST_F(BadArchive, AClosedConnectionIsRefused) {
    db.close();
    ExpectEverythingRefused();
}

TEST_F(BadArchive, OddCellTypesAndValuesReadAsZeroOrTheRangeEnd) {
    // The raw INSERTs below touch tables of all four repositories, and exec fails if one is
    // missing.
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    ASSERT_TRUE(InjuryEventRepository::EnsureSchema(db));
    ASSERT_TRUE(TransactionRepository::EnsureSchema(db));
    ASSERT_TRUE(AwardsRepository::EnsureSchema(db));
    // SQLite lets a cell hold a value of another type than its column declares, which makes these
    // rows possible. The HistoryInjuries insert names no columns, so it depends on the table
    // having exactly nine in this order.
    ASSERT_TRUE(db.exec(
        "INSERT INTO HistoryRuns (Mode, League, PlayerTeam, StartYear) VALUES (NULL, 7, X'00FF', 'soon');"
        "INSERT INTO HistorySkaterLines (GameID, RunID, SeasonYear, Playoff, TeamID, Number, Name, Goals, Assists, "
        "PlusMinus, Toi, PpToi, PlayerKey, Fights) VALUES (1, 1, 2030, 0, NULL, 'nine', 'Ann', 'many', 1e30, "
        "99999999999, 'nan', -1e300, 'key', X'41');"
        "INSERT INTO HistoryGoalieLines (GameID, RunID, SeasonYear, Playoff, TeamID, Number, Name, Saves, Minutes) "
        "VALUES (1, 1, 2030, 0, 'a', 30, 'Kim', -99999999999, '1e999');"
        "INSERT INTO HistoryInjuries VALUES (1, 'y', 'd', 'key', NULL, NULL, 'lots', 'ill', NULL);"
        "INSERT INTO HistoryTransactions (RunID, SeasonYear, Type, PlayerKey) VALUES (1, 2030, 99999999999, "
        "'99999999999999999999');"
        "INSERT INTO HistoryAwards (RunID, SeasonYear, LeagueID, AwardID, WinnerName, Value, TiedNames, TiedKeys) "
        "VALUES (1, 2030, 'X', 'best', 'Ann', 'big', ',,', 'a,-,+7');"));

    const std::vector<HistoryRun> runs = HistoryRepository::ListRuns(db);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].league, "7");
    // Text without leading digits, such as 'soon', converts to 0.
    EXPECT_EQ(runs[0].startYear, 0);

    const SeasonStatTable t = HistoryRepository::LoadSeasonTable(db, 1, 2030, false);
    ASSERT_EQ(t.skaters.size(), 1u);
    EXPECT_EQ(t.skaters[0].number, 0);
    EXPECT_EQ(t.skaters[0].goals, 0);
    EXPECT_EQ(t.skaters[0].assists, 1);  // "1.0e+30": its leading digit
    // 99999999999 does not fit 32 bits and is held at 2147483647 instead of wrapping round; the
    // goalie's negative saves stop at the lower end in the same way.
    EXPECT_EQ(t.skaters[0].plusMinus, INT32_MAX);
    EXPECT_EQ(t.skaters[0].timeOnIce, 0.0f);
    EXPECT_EQ(t.skaters[0].powerPlayTimeOnIce, 0.0f);  // past the float range
    EXPECT_EQ(t.skaters[0].key, 0u);
    ASSERT_EQ(t.goalies.size(), 1u);
    EXPECT_EQ(t.goalies[0].saves, INT32_MIN);
    // '1e999' is past even the double range and must read as 0, not infinity, which would also
    // spoil the conversion to seconds checked below.
    EXPECT_EQ(t.goalies[0].minutesPlayed, 0.0f);
    // The goalie row was inserted without a PlayerKey and is found under key 0.
    const auto goalie = HistoryRepository::LoadGoalieSeasonRows(db, 0, 1, "");
    ASSERT_EQ(goalie.size(), 1u);
    EXPECT_EQ(goalie[0].secondsPlayed, 0);

    const std::vector<InjuryEvent> injuries = InjuryEventRepository::LoadInjuryEvents(db, 1, 0);
    ASSERT_EQ(injuries.size(), 1u);
    EXPECT_EQ(injuries[0].daysOut, 0);
    EXPECT_FALSE(injuries[0].illness);
    EXPECT_EQ(injuries[0].playerKey, 0u);

    const std::vector<Transaction> moves = TransactionRepository::LoadTransactions(db, 1, 0);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(moves[0].type), INT32_MAX);
    // The 20-digit text exceeds the signed 64-bit range, so it stops at that range's upper end
    // although the field is unsigned.
    EXPECT_EQ(moves[0].playerKey, 0x7FFFFFFFFFFFFFFFull);
    // The type matches no known transaction, yet the label must be an empty string; EXPECT_STREQ
    // would fail on a null pointer.
    EXPECT_STREQ(TransactionTypeLabel(moves[0].type), "");

    const std::vector<StoredAward> awards = AwardsRepository::LoadRunAwards(db, 1);
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].awardId, awards::AwardId::TopPoints);
    EXPECT_EQ(awards[0].value, 0.0);
    // Two commas give two empty names, not three: nothing is added for the end after the last
    // comma. The keys 'a' and '-' hold no digits and become 0, while '+7' becomes 7.
    EXPECT_EQ(awards[0].tiedNames, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(awards[0].tiedKeys, (std::vector<uint64_t>{0, 0, 7}));
}

TEST_F(BadArchive, SumsPastTheIntegerRangeGiveAnEmptyReadNotACrash) {
    ASSERT_TRUE(HistoryRepository::EnsureSchema(db));
    for (int i = 0; i < 2; ++i) {
        // Each value fits a signed 64-bit integer (at most about 9.22e18), but the two rows share
        // one player and add up to 1.8e19. SQLite's SUM then raises an error instead of wrapping,
        // so the read fails as a whole.
        ASSERT_TRUE(db.exec("INSERT INTO HistorySkaterLines (GameID, RunID, SeasonYear, Playoff, TeamID, Number, Name, "
                            "Goals, PlayerKey) VALUES (1, 1, 2030, 0, 'a', 1, 'Ann', 9000000000000000000, 5);"));
    }
    EXPECT_TRUE(HistoryRepository::LoadSeasonTable(db, 1, 2030, false).skaters.empty());
    EXPECT_TRUE(HistoryRepository::LoadSkaterSeasonRows(db, 5, 1, "").empty());
}
