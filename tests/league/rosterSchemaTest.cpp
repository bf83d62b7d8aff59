// The player tables, their upgrades, the generator version with its snapshot
// and wipe, library keys and the small shared reads.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/logger.h"
#include "league/rosterRepository.h"
#include "league/rosterSchema.h"
#include "playerStoreFixture.h"

namespace {

class RosterSchema : public PlayerStoreFixture {
protected:
    // Runs the version step for real and returns what it wrote to stderr. An empty string means
    // the file was already current. Since the call changes the database, a second one starts from
    // the state the first left behind.
    std::string GenVersionLine() {
        testing::internal::CaptureStderr();
        EnsureGenVersion(db);
        return testing::internal::GetCapturedStderr();
    }

    // Version 18 file: two generated players (IsCustom 0 and NULL) on a club
    // and one custom skater with its own roster slot.
    void WriteVersion18World() {
        // Creates the player tables the inserts need. RosterMeta is not among them, so the script
        // below makes it by hand, with the old version in it.
        RosterRepository::EnsureSchema(db);
        // The NULL in IsCustom has to count as generated, just like 0. The custom player's key is
        // the signed form of 0xC000000000000001, the library key with serial 1.
        ASSERT_TRUE(db.exec(
            "INSERT INTO Players (PlayerID, PlayerName, Position, IsCustom) VALUES (1, 'Gen One', 'F', 0);"
            "INSERT INTO Players (PlayerID, PlayerName, Position, IsCustom) VALUES (2, 'Gen Two', 'G', NULL);"
            "INSERT INTO Players (PlayerID, PlayerName, Position, IsCustom, PlayerKey) "
            "  VALUES (3, 'Custom Kid', 'F', 1, -4611686018427387903);"
            "INSERT INTO PlayerAttributes (PlayerID, Archetype) VALUES (1, 0), (3, 1);"
            "INSERT INTO GoalieAttributes (PlayerID, Reflexes) VALUES (2, 70);"
            "INSERT INTO TeamRosters VALUES ('boston', 1, 0, 0, 0), ('boston', 2, 0, 0, 1), ('boston', 3, 0, 1, 0);"
            "CREATE TABLE RosterMeta (GenVersion INTEGER); INSERT INTO RosterMeta VALUES (18);"));
    }

    // group_concat folds all rows into one string, so a generated row left behind would show up as
    // "1,3" instead of "3". The custom player has to keep his attributes and his slot as well as
    // his own row.
    void ExpectOnlyTheCustomPlayerLeft() {
        EXPECT_EQ(One("SELECT group_concat(PlayerID) FROM Players;"), "3");
        EXPECT_EQ(One("SELECT group_concat(PlayerID) FROM PlayerAttributes;"), "3");
        EXPECT_EQ(Count("GoalieAttributes"), 0);
        EXPECT_EQ(One("SELECT group_concat(TeamID || ':' || PlayerID) FROM TeamRosters;"), "boston:3");
        EXPECT_EQ(One("SELECT group_concat(GenVersion) FROM RosterMeta;"), "19");
    }
};

}  // namespace

TEST_F(RosterSchema, FreshFileGetsEveryTableColumnAndIndex) {
    RosterRepository::EnsureSchema(db);
    std::string columns;
    // Field 1 of a table_info row is the column name. The loop adds a comma after each one, hence
    // the trailing comma in the expected text.
    for (const DbRow& row : db.query("PRAGMA table_info(Players);")) columns += row[1] + ",";
    EXPECT_EQ(columns,
              "PlayerID,Jersey,PlayerName,Position,DateOfBirth,Birthcity,State,Country,Height,Weight,Hand,"
              "PlayerKey,IsCustom,SkinTone,Gender,LineRole,");
    // RosterMeta is absent because EnsureGenVersion creates it, not EnsureSchema.
    EXPECT_EQ(One("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type='table' AND name NOT "
                  "LIKE 'sqlite_%' ORDER BY name);"),
              "GoalieAttributes,PlayerAttributes,Players,TeamRosters");
    // This list is not filtered for SQLite's own names, so adding a UNIQUE column or a text
    // primary key to a table would show here as an extra automatic index.
    EXPECT_EQ(One("SELECT group_concat(name || '=' || tbl_name) FROM (SELECT name, tbl_name FROM sqlite_master "
                  "WHERE type='index' ORDER BY name);"),
              "IdxPlayersCountry=Players,IdxTeamRostersPlayer=TeamRosters,IdxTeamRostersTeam=TeamRosters");
    EXPECT_EQ(One("SELECT group_concat(name) FROM pragma_table_info('PlayerAttributes');"),
              "PlayerID,Archetype,Speed,Acceleration,Agility,Endurance,Offense,Passing,PuckControl,ShotPower,"
              "ShotAccuracy,Checking,Strength,Aggression,Defense,StickChecking");
    EXPECT_EQ(One("SELECT group_concat(name) FROM pragma_table_info('GoalieAttributes');"),
              "PlayerID,Reflexes,Positioning,Glove,ReboundControl,Angles");
    // The column order matters as much as the names, because rows are also inserted into
    // TeamRosters without a column list.
    EXPECT_EQ(One("SELECT group_concat(name) FROM pragma_table_info('TeamRosters');"),
              "TeamID,PlayerID,LineNo,Role,IsGoalie");

    // A second run must change nothing. The stored SQL is compared along with the digest, so a
    // rebuilt or altered table would be noticed too.
    const std::string before = Digest() + One("SELECT group_concat(sql) FROM sqlite_master;");
    RosterRepository::EnsureSchema(db);
    EXPECT_EQ(Digest() + One("SELECT group_concat(sql) FROM sqlite_master;"), before);
}

TEST_F(RosterSchema, OlderPlayersTableGainsTheFiveColumnsInOrder) {
    ASSERT_TRUE(db.exec(
        "CREATE TABLE Players (PlayerID INTEGER PRIMARY KEY AUTOINCREMENT, Jersey INTEGER, PlayerName TEXT, "
        "Position TEXT, DateOfBirth TEXT, Birthcity TEXT, State TEXT, Country TEXT, Height INTEGER, Weight INTEGER, "
        "Hand TEXT);"
        "INSERT INTO Players (PlayerName) VALUES ('Old Timer');"));
    RosterRepository::EnsureSchema(db);
    // cid counts from 0 and the old table has 11 columns, 0 to 10, so 11 and up are the added
    // ones. They land in the same order as in a fresh table.
    EXPECT_EQ(One("SELECT group_concat(name) FROM (SELECT name FROM pragma_table_info('Players') WHERE cid >= 11);"),
              "PlayerKey,IsCustom,SkinTone,Gender,LineRole");
    // The old row gets 0 for PlayerKey and IsCustom and NULL for the rest. With IsCustom 0,
    // players from before the upgrade count as generated.
    const DbRows row =
        db.query("SELECT PlayerKey, IsCustom, SkinTone IS NULL, Gender IS NULL, LineRole IS NULL FROM Players;");
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0], (DbRow{"0", "0", "1", "1", "1"}));
}

TEST_F(RosterSchema, FreshFileLogsTheVersionLineOnceAndStoresNineteen) {
    RosterRepository::EnsureSchema(db);
    EXPECT_EQ(GenVersionLine(), "ROSTER: gen version -1 -> 19; wiped generated rows (nothing to snapshot: no player rows)\n");
    EXPECT_EQ(One("SELECT group_concat(GenVersion) FROM RosterMeta;"), "19");
    const std::string before = Digest();
    // The version now matches, so the second run must neither log nor write. Otherwise each start
    // of the program would wipe the stored clubs again.
    EXPECT_EQ(GenVersionLine(), "");
    EXPECT_EQ(Digest(), before);
    EXPECT_FALSE(Exists("qel.db.pre-genv19.bak"));
}

TEST_F(RosterSchema, PreviousVersionIsSnapshottedThenWipedKeepingCustomPlayers) {
    WriteVersion18World();
    const std::string path = db.path() + ".pre-genv19.bak";
    EXPECT_EQ(GenVersionLine(), "ROSTER: gen version 18 -> 19; wiped generated rows; snapshot " + path + " (written)\n");
    ExpectOnlyTheCustomPlayerLeft();

    Database snapshot;
    ASSERT_TRUE(snapshot.open(path));
    // Three players and version 18 in the copy show that it was taken before the wipe and before
    // the new version was written.
    EXPECT_EQ(snapshot.query("SELECT COUNT(*) FROM Players;")[0][0], "3");
    EXPECT_EQ(snapshot.query("SELECT GenVersion FROM RosterMeta;")[0][0], "18");
}

TEST_F(RosterSchema, ExistingSnapshotIsKeptUntouched) {
    WriteVersion18World();
    // The file in the way is not even a database. It is neither checked nor replaced, and the wipe
    // still goes ahead.
    WriteFile("qel.db.pre-genv19.bak", "an older copy");
    EXPECT_EQ(GenVersionLine(),
              "ROSTER: gen version 18 -> 19; wiped generated rows; keeping the snapshot already at qel.db.pre-genv19.bak\n");
    EXPECT_EQ(ReadFile("qel.db.pre-genv19.bak"), "an older copy");
    ExpectOnlyTheCustomPlayerLeft();
}

TEST_F(RosterSchema, SnapshotLandsAtAPathHoldingAQuote) {
    // Switches the fixture's connection to another file. An apostrophe ends a string literal in
    // SQL, so a path put into a statement unescaped would break there.
    ASSERT_TRUE(db.open("it's.db"));
    WriteVersion18World();
    EXPECT_EQ(GenVersionLine(),
              "ROSTER: gen version 18 -> 19; wiped generated rows; snapshot it's.db.pre-genv19.bak (written)\n");
    EXPECT_TRUE(Exists("it's.db.pre-genv19.bak"));
}

TEST_F(RosterSchema, InMemoryDatabaseHasNothingToSnapshot) {
    // An in-memory database has no file to put a copy beside, so the snapshot is skipped while the
    // wipe runs as usual.
    ASSERT_TRUE(db.open(":memory:"));
    WriteVersion18World();
    EXPECT_EQ(GenVersionLine(),
              "ROSTER: gen version 18 -> 19; wiped generated rows (nothing to snapshot: in-memory database)\n");
    ExpectOnlyTheCustomPlayerLeft();
}

TEST_F(RosterSchema, FailedWipeRollsBackAndKeepsTheOldVersion) {
    WriteVersion18World();
    // The third delete of the wipe fails after the first two ran.
    ASSERT_TRUE(db.exec("CREATE TRIGGER NoGoalieDelete BEFORE DELETE ON GoalieAttributes "
                        "BEGIN SELECT RAISE(ABORT, 'held'); END;"));
    const std::string before = Digest();
    const std::string line = GenVersionLine();
    EXPECT_NE(line.find("wiping generated rows FAILED, version kept"), std::string::npos) << line;
    EXPECT_EQ(Digest(), before);  // nothing deleted, version still 18

    ASSERT_TRUE(db.exec("DROP TRIGGER NoGoalieDelete;"));
    // The failed attempt had already written its snapshot, so the retry finds that file and keeps
    // it.
    EXPECT_NE(GenVersionLine().find("keeping the snapshot already at"), std::string::npos);
    ExpectOnlyTheCustomPlayerLeft();
}

// The next serial is one above the larger of two values: the stored mark and the highest serial
// among custom players' keys.
TEST_F(RosterSchema, LibraryKeysCountOnFromTheHighestMarkOrStoredKey) {
    struct Case {
        const char* setup;
        std::uint64_t serial;
    };
    // The key ending in 895 is -2^62 + 9, so its serial is 9. With mark 5 the stored key wins and
    // gives 10, with mark 12 the mark wins and gives 13. Text in the mark table is passed over, so
    // 3 leads to 4.
    const Case cases[] = {
        {"", 1},
        {"INSERT INTO LibraryKeyMark VALUES (5);"
         "INSERT INTO Players (PlayerKey, IsCustom) VALUES (-4611686018427387895, 1);",  // serial 9
         10},
        {"INSERT INTO LibraryKeyMark VALUES (12);"
         "INSERT INTO Players (PlayerKey, IsCustom) VALUES (-4611686018427387895, 1);",
         13},
        // Keys without both top bits, and generated rows, do not count.
        {"INSERT INTO Players (PlayerKey, IsCustom) VALUES (4611686018427387999, 1);"
         "INSERT INTO Players (PlayerKey, IsCustom) VALUES (-4611686018427387000, 0);",
         1},
        {"INSERT INTO LibraryKeyMark VALUES ('rubbish'); INSERT INTO LibraryKeyMark VALUES (3);", 4},
    };
    for (const Case& c : cases) {
        // Players is dropped as well as the mark, since keys left from the previous case would
        // raise the next serial.
        ASSERT_TRUE(db.exec("DROP TABLE IF EXISTS Players; DROP TABLE IF EXISTS LibraryKeyMark;"
                            "CREATE TABLE LibraryKeyMark (Highest INTEGER);"));
        RosterRepository::EnsureSchema(db);
        ASSERT_TRUE(db.exec(c.setup)) << c.setup;
        EXPECT_EQ(NextLibraryKey(db), kLibraryKeyBits | c.serial) << c.setup;
        // The mark is a single row afterwards, even in the case that began with two.
        EXPECT_EQ(One("SELECT group_concat(Highest) FROM LibraryKeyMark;"), std::to_string(c.serial)) << c.setup;
        // The first key was never stored with a player, so the mark alone keeps it from being
        // handed out twice.
        EXPECT_EQ(NextLibraryKey(db), kLibraryKeyBits | (c.serial + 1)) << c.setup;
    }
    EXPECT_EQ(kLibraryKeyBits | 1, 0xC000000000000001ull);
}

TEST_F(RosterSchema, LibraryKeyMarkThatCannotAdvanceHandsOutNoKey) {
    RosterRepository::EnsureSchema(db);
    // The trigger lets the old mark be deleted but stops the new one from being inserted. Were the
    // delete to stand, counting would start at 1 again, as no player here holds a key.
    ASSERT_TRUE(db.exec("CREATE TABLE LibraryKeyMark (Highest INTEGER); INSERT INTO LibraryKeyMark VALUES (5);"
                        "CREATE TRIGGER NoMark BEFORE INSERT ON LibraryKeyMark BEGIN SELECT RAISE(ABORT, 'x'); END;"));
    // 0 means that no key could be given. Real library keys have their two top bits set, so they
    // can never be 0.
    EXPECT_EQ(NextLibraryKey(db), 0u);
    EXPECT_EQ(One("SELECT group_concat(Highest) FROM LibraryKeyMark;"), "5");  // the delete was undone too
    ASSERT_TRUE(db.exec("DROP TRIGGER NoMark;"));
    EXPECT_EQ(NextLibraryKey(db), kLibraryKeyBits | 6);
}

TEST_F(RosterSchema, AttributeCheckAndRowIdReads) {
    RosterRepository::EnsureSchema(db);
    ASSERT_TRUE(db.exec("INSERT INTO Players (PlayerID) VALUES (7); INSERT INTO PlayerAttributes (PlayerID) VALUES (7);"));
    // The latest insert went into PlayerAttributes, where PlayerID serves as the row id, so the
    // answer is 7 here as well.
    EXPECT_EQ(LastRowId(db), 7);
    EXPECT_TRUE(HasAttributesIn(db, "PlayerAttributes", 7));
    EXPECT_FALSE(HasAttributesIn(db, "GoalieAttributes", 7));
    EXPECT_FALSE(HasAttributesIn(db, "PlayerAttributes", 8));
    EXPECT_FALSE(HasAttributesIn(db, "Players", 7));  // only the two attribute tables are asked

    ASSERT_TRUE(db.exec("INSERT INTO Players (PlayerID) VALUES (9);"));
    EXPECT_FALSE(db.exec("INSERT INTO Players (PlayerID) VALUES (9);"));
    EXPECT_EQ(LastRowId(db), 9);  // a failed insert leaves the previous id
    db.close();
    // With the connection closed there is no row id to report, and -1 says so.
    EXPECT_EQ(LastRowId(db), -1);
}

TEST_F(RosterSchema, UpgradeThatCannotWriteStopsWithOneLineAndRunsAgainLater) {
    norvik::Logger::messages.clear();
    // With query_only set, SQLite refuses writes but still answers reads, so the upgrade can look
    // at the tables and then fails at its first change.
    ASSERT_TRUE(db.exec("PRAGMA query_only=1;"));
    RosterRepository::EnsureSchema(db);
    EXPECT_EQ(One("SELECT COUNT(*) FROM sqlite_master;"), "0");
    // Exactly one message shows that the upgrade stops at the first failure and does not log each
    // later step. The clear at the top is needed for this count.
    ASSERT_EQ(norvik::Logger::messages.size(), 1u);
    EXPECT_NE(norvik::Logger::messages[0].message.find("could not bring the player tables of qel.db up to date"),
              std::string::npos);

    ASSERT_TRUE(db.exec("PRAGMA query_only=0;"));
    // The failure is not remembered: the same call on the same connection does the whole job once
    // writing is allowed.
    RosterRepository::EnsureSchema(db);
    EXPECT_EQ(One("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'Idx%';"), "3");
}

TEST_F(RosterSchema, SnapshotThatCannotBeWrittenLeavesNoFileAndTheWipeGoesOn) {
    WriteVersion18World();
    // Something in the way of the temporary copy.
    WriteFile("qel.db.pre-genv19.bak.tmp/blocker", "x");
    EXPECT_EQ(GenVersionLine(),
              "ROSTER: gen version 18 -> 19; wiped generated rows; snapshot qel.db.pre-genv19.bak (FAILED)\n");
    EXPECT_FALSE(Exists("qel.db.pre-genv19.bak"));
    ExpectOnlyTheCustomPlayerLeft();
}

TEST_F(RosterSchema, LibraryKeysRunOutCleanlyAtTheLastSerial) {
    RosterRepository::EnsureSchema(db);
    ASSERT_TRUE(db.exec("CREATE TABLE LibraryKeyMark (Highest INTEGER);"
                        "INSERT INTO LibraryKeyMark VALUES (4611686018427387902);"));  // 2^62 - 2
    // The serial has the lower 62 bits to itself. The mark 2^62 - 2 leaves one more, 2^62 - 1, and
    // together with the two top bits that sets all 64.
    EXPECT_EQ(NextLibraryKey(db), 0xFFFFFFFFFFFFFFFFull);
    // One more would be 2^62, a bit that is already set in each key, so the result would fall back
    // to serial 0. The call returns 0 instead, and the mark stays at the last serial.
    EXPECT_EQ(NextLibraryKey(db), 0u);
    EXPECT_EQ(One("SELECT Highest FROM LibraryKeyMark;"), "4611686018427387903");
}
