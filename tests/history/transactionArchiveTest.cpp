// The transaction archive: its schema stopping at the first failure, records
// appended together or not at all, keys as signed decimal text, and the
// season and player readers with their orders and name filter.
#include <gtest/gtest.h>

#include "history/transactionArchive.h"
#include "historyFixture.h"

namespace {

using historytest::ArchiveTest;

// Stores transactions through TransactionRepository and reads them back, both through its loaders
// and through plain SQL, so the stored form and the returned form are checked apart. Records are
// written under a run id, and each loader is given the same id to find them. Move builds a record
// in which a test sets just the fields it cares about, and Names cuts a result down to player
// names so that an expected order can be written as a list. Failures are planted in the database
// itself, after which the tests look for leftover rows and for a transaction left open.
class TransactionArchive : public ArchiveTest {};

// The default key is shared on purpose: records with different names still belong to one player
// unless a test passes another key.
Transaction Move(int32_t year, int32_t day, const std::string& name, TransactionType type = TransactionType::Trade,
                 uint64_t key = 42) {
    Transaction t;
    t.seasonYear = year;
    t.day = day;
    t.playerKey = key;
    t.playerName = name;
    t.position = "C";
    t.fromClub = "boston";
    t.toClub = "toronto";
    t.type = type;
    return t;
}

// The order of the records is kept, so comparing the result checks the sorting as well as the
// contents.
std::vector<std::string> Names(const std::vector<Transaction>& records) {
    std::vector<std::string> out;
    for (const Transaction& t : records) out.push_back(t.playerName);
    return out;
}

}  // namespace

TEST_F(TransactionArchive, SchemaStopsAtTheFirstFailingStatement) {
    // A table already holds the first index's name.
    ASSERT_TRUE(db.exec("CREATE TABLE IdxHistoryTransactionsRun (x);"));
    // SQLite does not let an index take the name of an existing table, so creating the first index
    // fails.
    EXPECT_FALSE(TransactionRepository::EnsureSchema(db));
    // This second index would have been created without trouble, so its absence shows that nothing
    // ran after the failure.
    EXPECT_EQ(One("SELECT COUNT(*) FROM sqlite_master WHERE name = 'IdxHistoryTransactionsPlayer';"), "0");
    EXPECT_FALSE(TransactionRepository::RecordTransactions(db, 1, {Move(2030, 1, "A")}));
    EXPECT_TRUE(TransactionRepository::LoadTransactions(db, 1, 0).empty());
}

TEST_F(TransactionArchive, EmptyListsAreStoredAndRunIdsOfZeroOrLessRefused) {
    EXPECT_TRUE(TransactionRepository::RecordTransactions(db, 1, {}));
    // SQLite refuses BEGIN inside an open transaction, so this succeeds only if recording the
    // empty list left none behind.
    EXPECT_TRUE(db.exec("BEGIN; COMMIT;"));
    // The record itself is valid, so the refusal comes from the run id.
    EXPECT_FALSE(TransactionRepository::RecordTransactions(db, 0, {Move(2030, 1, "A")}));
    EXPECT_FALSE(TransactionRepository::RecordTransactions(db, -2, {Move(2030, 1, "A")}));
    EXPECT_EQ(Count("HistoryTransactions"), 0);
    EXPECT_TRUE(TransactionRepository::LoadSeasons(db, 0).empty());
    EXPECT_TRUE(TransactionRepository::LoadPlayerTransactions(db, 0, 42, "").empty());
}

TEST_F(TransactionArchive, AFailingThirdInsertOfFiveStoresNone) {
    ASSERT_TRUE(TransactionRepository::EnsureSchema(db));
    std::vector<Transaction> five;
    for (int i = 0; i < 5; ++i) five.push_back(Move(2030, i, "p" + std::to_string(i)));
    FailNthInsert("HistoryTransactions", 3);
    // Two rows, p0 and p1, go in before the third insert fails, so a count of zero means they were
    // undone.
    EXPECT_FALSE(TransactionRepository::RecordTransactions(db, 1, five));
    EXPECT_EQ(Count("HistoryTransactions"), 0);
    EXPECT_TRUE(db.exec("BEGIN; COMMIT;"));
}

TEST_F(TransactionArchive, TheLargestKeyIsStoredAsMinusOneAndFoundByIt) {
    // All 64 bits set reads as -1 in signed two's complement, which is the text expected in the
    // column below.
    const uint64_t key = 0xFFFFFFFFFFFFFFFFull;
    ASSERT_TRUE(
        TransactionRepository::RecordTransactions(db, 1, {Move(2030, 1, "O'Neil", TransactionType::Trade, key)}));
    EXPECT_EQ(db.query("SELECT PlayerKey, typeof(PlayerKey), PlayerName FROM HistoryTransactions;"),
              (DbRows{{"-1", "text", "O'Neil"}}));
    const std::vector<Transaction> mine = TransactionRepository::LoadPlayerTransactions(db, 1, key, "O'Neil");
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].playerKey, key);
    EXPECT_EQ(TransactionRepository::LoadTransactions(db, 1, 0).at(0).playerKey, key);
    // This key differs from the stored one in the top bit alone, so a conversion that lost the
    // sign bit would find the record here.
    EXPECT_TRUE(TransactionRepository::LoadPlayerTransactions(db, 1, 0x7FFFFFFFFFFFFFFFull, "").empty());
}

TEST_F(TransactionArchive, SeasonsNewestFirstAndTheLaterOfOneDayFirst) {
    // Two records share season 2031 and day 3, so their order can come only from the order of
    // insertion: the one added later is listed first.
    ASSERT_TRUE(TransactionRepository::RecordTransactions(
        db, 1, {Move(2030, 5, "a"), Move(2031, -1, "preseason"), Move(2031, 3, "first"), Move(2031, 3, "second")}));
    ASSERT_TRUE(TransactionRepository::RecordTransactions(db, 2, {Move(2032, 1, "other run")}));
    // A season of 0 stands for all seasons of the run, and the record of run 2 stays out.
    EXPECT_EQ(Names(TransactionRepository::LoadTransactions(db, 1, 0)),
              (std::vector<std::string>{"second", "first", "preseason", "a"}));
    const std::vector<Transaction> season = TransactionRepository::LoadTransactions(db, 1, 2031);
    EXPECT_EQ(Names(season), (std::vector<std::string>{"second", "first", "preseason"}));
    // Days are signed: -1 survives storage and sorts as earlier than day 3.
    EXPECT_EQ(season.back().day, -1);
    // Seasons come back ascending and once each, although 2031 holds three records.
    EXPECT_EQ(TransactionRepository::LoadSeasons(db, 1), (std::vector<int32_t>{2030, 2031}));
}

TEST_F(TransactionArchive, PlayerRecordsComeOldestFirstFilteredByANonEmptyName) {
    ASSERT_TRUE(TransactionRepository::RecordTransactions(
        db, 1,
        {Move(2031, 2, "Ann Lee"), Move(2030, 9, ""), Move(2030, 1, "Ann Lee"), Move(2031, 1, "Another Ann"),
         Move(2030, 4, "Bo", TransactionType::Signing, 43)}));
    // A name filter keeps rows with that name and rows stored with no name, so "Another Ann" drops
    // out although the key matches. By date this gives 2030 day 1, 2030 day 9, then 2031 day 2.
    EXPECT_EQ(Names(TransactionRepository::LoadPlayerTransactions(db, 1, 42, "Ann Lee")),
              (std::vector<std::string>{"Ann Lee", "", "Ann Lee"}));
    // An empty name turns the name filter off, but the key still applies: Bo, stored under 43, is
    // missing.
    EXPECT_EQ(Names(TransactionRepository::LoadPlayerTransactions(db, 1, 42, "")),
              (std::vector<std::string>{"Ann Lee", "", "Another Ann", "Ann Lee"}));
}

TEST_F(TransactionArchive, SeasonsWithATypeIncludeInjuryExemptionsAndUnknownCodes) {
    ASSERT_TRUE(TransactionRepository::RecordTransactions(
        db, 1,
        {Move(2030, 1, "a", TransactionType::InjuryExempt), Move(2031, 1, "b", TransactionType::Trade),
         Move(2032, 1, "c", TransactionType::InjuryExempt), Move(2033, 1, "d", static_cast<TransactionType>(25))}));
    EXPECT_EQ(TransactionRepository::LoadSeasonsWithType(db, 1, TransactionType::InjuryExempt),
              (std::vector<int32_t>{2030, 2032}));
    EXPECT_EQ(TransactionRepository::LoadSeasonsWithType(db, 1, static_cast<TransactionType>(25)),
              (std::vector<int32_t>{2033}));
    // The number 25 comes back unchanged instead of being mapped to a known type.
    EXPECT_EQ(static_cast<int32_t>(TransactionRepository::LoadTransactions(db, 1, 2033).at(0).type), 25);
}
