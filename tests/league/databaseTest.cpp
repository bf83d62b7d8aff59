// Tests of the SQLite connection wrapper and the database path rules.
#include "league/database.h"

#include "engine/basePaths.h"
#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Exercises the SQLite wrapper on real files, then the rules that choose and copy the database
// file. Relative paths land in the temporary folder that the base class provides as base(). A
// Database hands out DbStatement objects for repeated runs, while a DbTransaction starts its work
// when constructed and undoes it on leaving scope unless commit was called. The path functions
// read the shared WritableBaseRef, so its value decides where they look. EnsureAuthoredDbPath ties
// the two halves together: it copies the shipped database to the user's place, and the copy is
// then opened and changed like any other.
class DatabaseTest : public testsupport::TempBase {};

// Lets an expected result be written as nested braces inside a gtest macro; the parentheses of the
// call keep the commas from splitting the macro's arguments.
DbRows Rows(std::initializer_list<DbRow> rows) { return DbRows(rows); }

}  // namespace

TEST_F(DatabaseTest, ClosedObjectRefusesEverything) {
    Database db;
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(db.path().empty());
    EXPECT_FALSE(db.exec("CREATE TABLE t(a);"));
    EXPECT_TRUE(db.query("SELECT 1;").empty());
    // The value count matches the placeholder, so the refusal here is due to the closed state.
    EXPECT_FALSE(db.execBound("SELECT ?;", {1}));
    EXPECT_TRUE(db.queryBound("SELECT ?;", {1}).empty());
    EXPECT_FALSE(db.prepare("SELECT 1;").ok());
    db.close();  // harmless twice
    EXPECT_FALSE(db.isOpen());
}

TEST_F(DatabaseTest, OpenCreatesTheFileAndKeepsThePath) {
    Database db;
    ASSERT_TRUE(db.open("new.db"));
    EXPECT_EQ(db.path(), "new.db");
    EXPECT_TRUE(db.exec("CREATE TABLE t(a);"));
    EXPECT_TRUE(Exists("new.db"));
    db.close();
    EXPECT_TRUE(db.path().empty());
}

TEST_F(DatabaseTest, FailedReopenLeavesObjectClosed) {
    Database db;
    ASSERT_TRUE(db.open("first.db"));
    // SQLite creates a missing file but not missing folders, so this open fails. The object must
    // then be closed, not still attached to first.db, or later writes would go to the wrong file.
    EXPECT_FALSE(db.open("missing/folder/second.db"));
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(db.path().empty());
    EXPECT_FALSE(db.exec("CREATE TABLE t(a);"));
}

TEST_F(DatabaseTest, QueryReadsEveryCellAsTextAndNullAsEmpty) {
    Database db;
    ASSERT_TRUE(db.open("q.db"));
    ASSERT_TRUE(db.exec("CREATE TABLE t(a INTEGER, b TEXT, c REAL); "
                        "INSERT INTO t VALUES (1, 'x', 2.5); INSERT INTO t VALUES (NULL, NULL, NULL);"));
    // NULL and empty text both arrive as "", so a caller who must tell them apart has to do it in
    // the SQL.
    EXPECT_EQ(db.query("SELECT a, b, c FROM t ORDER BY rowid;"), Rows({{"1", "x", "2.5"}, {"", "", ""}}));
}

TEST_F(DatabaseTest, QueryRunsOnlyTheFirstStatementWhileExecRunsAll) {
    Database db;
    ASSERT_TRUE(db.open("two.db"));
    ASSERT_TRUE(db.exec("CREATE TABLE t(a);"));
    // Had the second statement run, the count below would be 1.
    EXPECT_EQ(db.query("SELECT 7; INSERT INTO t VALUES (1);"), Rows({{"7"}}));
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM t;"), Rows({{"0"}}));
    EXPECT_TRUE(db.exec("INSERT INTO t VALUES (1); INSERT INTO t VALUES (2);"));
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM t;"), Rows({{"2"}}));
}

TEST_F(DatabaseTest, SqlErrorsReportFailure) {
    Database db;
    ASSERT_TRUE(db.open("err.db"));
    EXPECT_FALSE(db.exec("THIS IS NOT SQL;"));
    // A failed query looks the same as one that found no rows.
    EXPECT_TRUE(db.query("SELECT * FROM nowhere;").empty());
    EXPECT_FALSE(db.execBound("INSERT INTO nowhere VALUES (?);", {1}));
}

TEST_F(DatabaseTest, BoundTextIsStoredVerbatimNeverAsSql) {
    Database db;
    ASSERT_TRUE(db.open("bound.db"));
    ASSERT_TRUE(db.exec("CREATE TABLE t(name TEXT, n INTEGER);"));
    // Pasted into the statement text, this value would end the literal and drop the table; bound,
    // it is plain data and can be looked up again.
    const std::string hostile = "x'); DROP TABLE t; --";
    ASSERT_TRUE(db.execBound("INSERT INTO t VALUES (?, ?);", {hostile, 5}));
    ASSERT_TRUE(db.execBound("INSERT INTO t VALUES (?, ?);", {"Val-d'Or", nullptr}));
    EXPECT_EQ(db.queryBound("SELECT name, n FROM t WHERE name = ?;", {hostile}), Rows({{hostile, "5"}}));
    // The nullptr was bound as NULL, which reads back as an empty cell.
    EXPECT_EQ(db.queryBound("SELECT n FROM t WHERE name = ?;", {"Val-d'Or"}), Rows({{""}}));
}

TEST_F(DatabaseTest, BoundValueCountMustMatchPlaceholders) {
    Database db;
    ASSERT_TRUE(db.open("count.db"));
    ASSERT_TRUE(db.exec("CREATE TABLE t(a, b);"));
    // SQLite itself treats an unbound placeholder as NULL and would insert the row, so the wrapper
    // has to compare the counts before running.
    EXPECT_FALSE(db.execBound("INSERT INTO t VALUES (?, ?);", {1}));
    EXPECT_FALSE(db.execBound("INSERT INTO t VALUES (?, ?);", {1, 2, 3}));
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM t;"), Rows({{"0"}}));
}

TEST_F(DatabaseTest, FullWidthPlayerKeyRoundTripsAsItsBitPattern) {
    Database db;
    ASSERT_TRUE(db.open("key.db"));
    ASSERT_TRUE(db.exec("CREATE TABLE t(k INTEGER);"));
    // The top bit is set, so SQLite's signed integer holds -4611686018427387899. Casting the
    // parsed number back to unsigned restores the same bits.
    const unsigned long long key = 0xC000000000000005ULL;
    ASSERT_TRUE(db.execBound("INSERT INTO t VALUES (?);", {key}));
    const DbRows rows = db.queryBound("SELECT k FROM t WHERE k = ?;", {key});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(static_cast<unsigned long long>(std::stoll(rows[0][0])), key);
}

TEST_F(DatabaseTest, PreparedStatementRunsManyTimes) {
    Database db;
    ASSERT_TRUE(db.open("batch.db"));
    ASSERT_TRUE(db.exec("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT);"));
    DbStatement insert = db.prepare("INSERT OR IGNORE INTO t VALUES (?, ?);");
    ASSERT_TRUE(insert.ok());
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(insert.run({i, "p" + std::to_string(i)}));
    // Id 5 is already taken, so INSERT OR IGNORE succeeds without adding a row; changes() is what
    // reveals it.
    EXPECT_TRUE(insert.run({5, "ignored"}));
    EXPECT_EQ(db.changes(), 0);
    EXPECT_EQ(db.query("SELECT COUNT(*), MAX(id) FROM t;"), Rows({{"100", "99"}}));
    DbStatement select = db.prepare("SELECT name FROM t WHERE id = ?;");
    EXPECT_EQ(select.rows({5}), Rows({{"p5"}}));
    // The same statement runs again with a new value, so the earlier binding and result must not
    // carry over.
    EXPECT_EQ(select.rows({6}), Rows({{"p6"}}));
    EXPECT_FALSE(db.prepare("SELEC nonsense").ok());
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted) {
    Database db;
    ASSERT_TRUE(db.open("tx.db"));
    ASSERT_TRUE(db.exec("CREATE TABLE t(a);"));
    {
        // The braces matter: the transaction ends when tx is destroyed, and without a commit that
        // removes the row.
        DbTransaction tx(db);
        ASSERT_TRUE(tx.active());
        ASSERT_TRUE(db.exec("INSERT INTO t VALUES (1);"));
    }
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM t;"), Rows({{"0"}}));
    {
        DbTransaction tx(db);
        ASSERT_TRUE(db.exec("INSERT INTO t VALUES (2);"));
        EXPECT_TRUE(tx.commit());
    }
    EXPECT_EQ(db.query("SELECT a FROM t;"), Rows({{"2"}}));
    // The rolled-back row gave up its rowid, so the second insert gets 1 again.
    EXPECT_EQ(db.lastInsertRowId(), 1);
}

TEST_F(DatabaseTest, ATransactionInsideAnotherKeepsOrUndoesOnlyItsOwnRows) {
    Database db;
    ASSERT_TRUE(db.open("tx.db"));
    ASSERT_TRUE(db.exec("CREATE TABLE t(a);"));
    {
        DbTransaction outer(db);
        ASSERT_TRUE(db.exec("INSERT INTO t VALUES (1);"));
        {
            DbTransaction kept(db);
            ASSERT_TRUE(kept.active());
            ASSERT_TRUE(db.exec("INSERT INTO t VALUES (2);"));
            EXPECT_TRUE(kept.commit());
        }
        {
            // Leaving this scope without a commit takes away row 3 alone; rows 1 and 2 belong to
            // the outer and to the finished inner transaction.
            DbTransaction undone(db);
            ASSERT_TRUE(db.exec("INSERT INTO t VALUES (3);"));
        }
        EXPECT_TRUE(db.inTransaction()) << "the inner ones end inside the outer";
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(db.query("SELECT a FROM t ORDER BY a;"), Rows({{"1"}, {"2"}}));
    {
        DbTransaction outer(db);
        // Locals are destroyed in reverse order, so the inner transaction ends before the outer
        // one, as nesting requires.
        DbTransaction inner(db);
        ASSERT_TRUE(db.exec("INSERT INTO t VALUES (4);"));
        EXPECT_TRUE(inner.commit());
    }
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM t;"), Rows({{"2"}})) << "the outer rollback takes the inner rows too";
}

TEST(SqlQuote, DoublesInnerQuotes) {
    EXPECT_EQ(SqlQuote(""), "''");
    EXPECT_EQ(SqlQuote("Jr Val-d'Or"), "'Jr Val-d''Or'");
    // Two quotes double to four, and the enclosing pair makes six.
    EXPECT_EQ(SqlQuote("''"), "''''''");
}

// ---- paths ------------------------------------------------------------------

TEST_F(DatabaseTest, ResolveDbPathFollowsTheBaseRules) {
    struct Case {
        const char* base;
        const char* path;
        const char* expected;
    };
    // With no base a path is returned as given. Otherwise one leading "./" is dropped and the rest
    // is joined to the base with a single slash in place of its trailing separators, so
    // "/opt/game//" and "x.db" give "/opt/game/x.db". Paths starting with a slash, a backslash or
    // a drive letter ignore the base. A base that is just "/" is not shortened, hence "//a.db".
    const Case cases[] = {
        {"", "./data/db/qel.db", "./data/db/qel.db"},
        {"", "", ""},
        {"/opt/game/", "./data/db/qel.db", "/opt/game/data/db/qel.db"},
        {"/opt/game/", "data/x.db", "/opt/game/data/x.db"},
        {"/opt/game/", "/tmp/x.db", "/tmp/x.db"},
        {"/opt/game", "", "/opt/game/"},
        {"/opt/game//", "x.db", "/opt/game/x.db"},
        {"/", "./a.db", "//a.db"},
        {"/opt/game/", "C:x.db", "C:x.db"},
        {"/opt/game/", "\\share\\x.db", "\\share\\x.db"},
        {"/opt/game/", "././x.db", "/opt/game/./x.db"},
        {"C:\\tools\\", "./data/custom/qel.db", "C:\\tools/data/custom/qel.db"},
    };
    for (const Case& c : cases) {
        WritableBaseRef() = c.base;
        EXPECT_EQ(ResolveDbPath(c.path), c.expected) << "base '" << c.base << "' path '" << c.path << "'";
    }
    // The base is shared state, so it is cleared for whatever resolves a path next.
    WritableBaseRef().clear();
}

TEST_F(DatabaseTest, FileIsPresentNeedsANonEmptyRegularFile) {
    WriteFile("empty.db", "");
    // One byte is enough: the check looks at size and file type, not at whether the content is a
    // database.
    WriteFile("full.db", "x");
    std::filesystem::create_directories(base() / "folder.db");
    EXPECT_FALSE(FileIsPresent(""));
    EXPECT_FALSE(FileIsPresent("missing.db"));
    EXPECT_FALSE(FileIsPresent("empty.db"));
    EXPECT_FALSE(FileIsPresent("folder.db"));
    EXPECT_TRUE(FileIsPresent("full.db"));
}

TEST_F(DatabaseTest, PreferredCopyIsTheUsersOnceItHoldsData) {
    // Neither file exists yet, and the shipped path is still the answer, so a returned path does
    // not promise a file.
    EXPECT_EQ(ResolvePreferredDbPath(), kShippedDbPath);
    EXPECT_TRUE(AuthoredStoreWouldFork());
    // An empty file counts as no copy, so the choice stays the same.
    WriteFile("data/custom/qel.db", "");
    EXPECT_EQ(ResolvePreferredDbPath(), kShippedDbPath);
    EXPECT_TRUE(AuthoredStoreWouldFork());
    WriteFile("data/custom/qel.db", "data");
    EXPECT_EQ(ResolvePreferredDbPath(), kCustomDbPath);
    EXPECT_FALSE(AuthoredStoreWouldFork());
    WritableBaseRef() = base().string() + "/";
    EXPECT_EQ(ResolvePreferredDbPath(), base().string() + "/data/custom/qel.db");
}

TEST_F(DatabaseTest, EnsureCopiesTheShippedDatabaseOnce) {
    {
        Database shipped;
        // The folder has to be made first, since opening a database does not create it. The scope
        // ends the connection before the file is copied.
        std::filesystem::create_directories(base() / "data/db");
        ASSERT_TRUE(shipped.open(kShippedDbPath));
        ASSERT_TRUE(shipped.exec("CREATE TABLE t(a); INSERT INTO t VALUES ('shipped');"));
    }
    std::filesystem::create_directories(base() / "data/custom");
    WriteFile("data/custom/qel.db", "");  // an empty copy is overwritten
    EXPECT_EQ(EnsureAuthoredDbPath(), kCustomDbPath);
    // No temporary file may remain next to the finished copy.
    EXPECT_FALSE(Exists("data/custom/qel.db.tmp"));
    EXPECT_EQ(ReadFile("data/custom/qel.db"), ReadFile("data/db/qel.db"));
    {
        Database copy;
        ASSERT_TRUE(copy.open(kCustomDbPath));
        // This change marks the copy: if the next call copied again, the value would be back to
        // 'shipped'.
        ASSERT_TRUE(copy.exec("UPDATE t SET a = 'mine';"));
    }
    // Present now: the user's copy is kept as it is.
    EXPECT_EQ(EnsureAuthoredDbPath(), kCustomDbPath);
    Database copy;
    ASSERT_TRUE(copy.open(kCustomDbPath));
    EXPECT_EQ(copy.query("SELECT a FROM t;"), Rows({{"mine"}}));
    EXPECT_FALSE(AuthoredStoreWouldFork());
}

TEST_F(DatabaseTest, EnsureWithoutShippedDatabaseCopiesNothing) {
    std::filesystem::create_directories(base() / "data/custom");
    // The custom path is returned even though nothing was copied, so callers cannot take it as
    // proof that the file exists.
    EXPECT_EQ(EnsureAuthoredDbPath(), kCustomDbPath);
    EXPECT_FALSE(Exists("data/custom/qel.db"));
}

TEST_F(DatabaseTest, EnsureNeverCreatesTheFolderOrWritesOverAFolder) {
    // The content need not be a real database, because the folder for the copy is missing and the
    // call must neither create it nor fail to return the path.
    WriteFile("data/db/qel.db", "shipped bytes");
    EXPECT_EQ(EnsureAuthoredDbPath(), kCustomDbPath);
    EXPECT_FALSE(Exists("data/custom"));
    // Now a folder occupies the place of the file. It is left as it is, does not count as a copy,
    // and cannot be opened as a database.
    std::filesystem::create_directories(base() / "data/custom/qel.db");
    EXPECT_EQ(EnsureAuthoredDbPath(), kCustomDbPath);
    EXPECT_TRUE(std::filesystem::is_directory(base() / "data/custom/qel.db"));
    EXPECT_TRUE(AuthoredStoreWouldFork());
    Database db;
    EXPECT_FALSE(db.open(kCustomDbPath));
}
