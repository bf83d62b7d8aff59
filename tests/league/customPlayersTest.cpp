// Custom players: stored with library keys, listed, read back, edited and
// deleted, each write all-or-nothing, and generated rows never touched.
#include <gtest/gtest.h>

#include "league/rosterRepository.h"
#include "league/rosterSchema.h"
#include "playerStoreFixture.h"

namespace {

// Runs the RosterRepository calls for custom skaters and goalies against a SQLite database and
// checks the outcome with plain SQL or with the matching load calls. MakeSkater and MakeGoalie
// supply filled records whose ratings all differ, so a value stored in the wrong column shows up.
// An insert returns the row id that later loads, edits and deletes need, or -1 when it fails.
// Several tests plant triggers that break a write partway, then compare Digest from before and
// after and check that no transaction stayed open. Generated players are added by raw SQL as rows
// that these calls must refuse.
Player MakeSkater(const std::string& name, Archetype archetype) {
    Player p;
    p.name = name;
    p.jersey = 9;
    p.age = 22;
    p.hand = 'R';
    p.height = 72;
    p.weight = 190;
    p.archetype = archetype;
    p.nationality = Nationality::USA;
    for (int i = 0; i < SkaterRatings::kCount; ++i) p.ratings[i] = 50 + i;
    return p;
}

// The hand is not set here, so it keeps the default of Goalie. The five ratings run from 70 to 74
// in record order, which puts 70 in Reflexes and 74 in Angles.
Goalie MakeGoalie(const std::string& name) {
    Goalie g;
    g.name = name;
    g.jersey = 31;
    g.age = 27;
    g.height = 75;
    g.weight = 200;
    g.nationality = Nationality::FIN;
    for (int i = 0; i < GoalieRatings::kCount; ++i) g.ratings[i] = 70 + i;
    return g;
}

class CustomPlayers : public PlayerStoreFixture {
protected:
    // The key is read as text, so a key with its top bit set appears as a negative decimal number.
    std::string KeyOf(int id) { return One("SELECT PlayerKey FROM Players WHERE PlayerID=" + std::to_string(id) + ";"); }
    // A generated player that the custom operations must leave alone.
    int AddGeneratedPlayer() {
        // The tables must exist before the raw inserts below. IsCustom is left out of the insert,
        // so the row is not marked as custom.
        RosterRepository::EnsureSchema(db);
        EXPECT_TRUE(db.exec("INSERT INTO Players (PlayerName, Position) VALUES ('Gen Erated', 'F');"));
        const int id = LastRowId(db);
        EXPECT_TRUE(db.exec("INSERT INTO PlayerAttributes (PlayerID, Archetype) VALUES (" + std::to_string(id) + ", 2);"));
        return id;
    }
    // Makes the next COMMIT fail: a deferred foreign key broken by a trigger
    // on `table`, so SQLite refuses the commit and leaves the transaction open.
    void BreakCommitOnWriteTo(const std::string& table, const std::string& event) {
        ASSERT_TRUE(db.exec("PRAGMA foreign_keys=ON; CREATE TABLE Parent (id INTEGER PRIMARY KEY);"
                            "CREATE TABLE Child (pid INTEGER REFERENCES Parent(id) DEFERRABLE INITIALLY DEFERRED);"
                            "CREATE TRIGGER BreakCommit AFTER " + event + " ON " + table +
                            " BEGIN INSERT INTO Child VALUES (99); END;"));
    }
    void ExpectNoOpenTransaction() {
        // BEGIN fails while a transaction is open, which makes it a probe. The ROLLBACK then ends
        // the transaction that the probe itself started.
        EXPECT_TRUE(db.exec("BEGIN;"));
        db.exec("ROLLBACK;");
    }
};

}  // namespace

TEST_F(CustomPlayers, KeysStartAtSerialOneAndAreNeverReused) {
    const int first = RosterRepository::InsertCustomPlayer(db, MakeSkater("First One", Archetype::Sniper), -1, 'M');
    ASSERT_GT(first, 0);
    // A key is 0xC000000000000000 plus the serial. Read as signed, that base is
    // -4611686018427387904, so serial 1 gives a number ending in 903 and serial 2 one ending in
    // 902.
    EXPECT_EQ(KeyOf(first), "-4611686018427387903");  // C000000000000001
    // Goalies and skaters draw from the same run of serials, so this goalie gets 2.
    const int second = RosterRepository::InsertCustomGoalie(db, MakeGoalie("Second Two"), 2, 'W');
    EXPECT_EQ(KeyOf(second), "-4611686018427387902");

    ASSERT_TRUE(RosterRepository::DeleteCustomPlayer(db, second));
    const int third = RosterRepository::InsertCustomPlayer(db, MakeSkater("Third Three", Archetype::Sniper), -1, 'M');
    EXPECT_EQ(KeyOf(third), "-4611686018427387901");  // serial 3, not the deleted 2

    // A save that fails after taking its key uses the serial up.
    ASSERT_TRUE(db.exec("CREATE TRIGGER NoAttrs BEFORE INSERT ON PlayerAttributes BEGIN SELECT RAISE(ABORT,'x'); END;"));
    // The trigger aborts the attribute insert, so the whole save fails and no Players row may
    // remain, yet serial 4 is spent.
    EXPECT_EQ(RosterRepository::InsertCustomPlayer(db, MakeSkater("Lost Four", Archetype::Sniper), -1, 'M'), -1);
    EXPECT_EQ(One("SELECT COUNT(*) FROM Players WHERE PlayerName='Lost Four';"), "0");
    ASSERT_TRUE(db.exec("DROP TRIGGER NoAttrs;"));
    const int fifth = RosterRepository::InsertCustomPlayer(db, MakeSkater("Fifth Five", Archetype::Sniper), -1, 'M');
    EXPECT_EQ(KeyOf(fifth), "-4611686018427387899");  // serial 5
    // Three players are left at this point, but the mark holds the highest serial handed out, not
    // a row count. Deriving the next key from the rows could hand out a deleted one again.
    EXPECT_EQ(One("SELECT Highest FROM LibraryKeyMark;"), "5");
}

TEST_F(CustomPlayers, RowsAreStoredAsGivenWithNoRosterPlace) {
    const int id = RosterRepository::InsertCustomGoalie(db, MakeGoalie("Le'Clair"), 2, 'M');
    ASSERT_GT(id, 0);
    const DbRows rows = db.query(
        "SELECT Jersey, PlayerName, Position, DateOfBirth, Country, Hand, Height, Weight, IsCustom, SkinTone, "
        "Gender, typeof(DateOfBirth) FROM Players;");
    ASSERT_EQ(rows.size(), 1u);
    // The age goes into DateOfBirth as the text "27", and the hand is stored as "L" although
    // MakeGoalie never sets it.
    EXPECT_EQ(rows[0], (DbRow{"31", "Le'Clair", "G", "27", "FIN", "L", "75", "200", "1", "2", "M", "text"}));
    // A custom player is stored without being placed on any team.
    EXPECT_EQ(Count("TeamRosters"), 0);
    EXPECT_EQ(One("SELECT Reflexes || ',' || Angles FROM GoalieAttributes;"), "70,74");

    struct Case {
        int archetype;
        const char* position;
    };
    // Archetypes 5 to 7 give a defenceman. The others tried give a forward, including -1 and 9,
    // which lie outside the named range, and the archetype number is stored unchanged in each
    // case.
    for (const Case c : {Case{0, "F"}, Case{4, "F"}, Case{5, "D"}, Case{6, "D"}, Case{7, "D"}, Case{-1, "F"},
                         Case{9, "F"}}) {
        const int sid = RosterRepository::InsertCustomPlayer(
            db, MakeSkater("Arch " + std::to_string(c.archetype), static_cast<Archetype>(c.archetype)), 0, 'W');
        ASSERT_GT(sid, 0);
        // A skin tone of 0 is a real value and is stored as 0; it must not be confused with -1,
        // which is stored as NULL.
        EXPECT_EQ(One("SELECT Position || SkinTone FROM Players WHERE PlayerID=" + std::to_string(sid) + ";"),
                  std::string(c.position) + "0");
        EXPECT_EQ(One("SELECT Archetype FROM PlayerAttributes WHERE PlayerID=" + std::to_string(sid) + ";"),
                  std::to_string(c.archetype));
    }
    Player stateless = MakeSkater("No Nation", Archetype::Sniper);
    // A nationality with no country code is stored as "---". The COALESCE in the query is needed
    // because joining text to NULL in SQL gives NULL for the whole cell.
    stateless.nationality = static_cast<Nationality>(70);
    const int nid = RosterRepository::InsertCustomPlayer(db, stateless, -1, 'M');
    EXPECT_EQ(One("SELECT Country || '/' || COALESCE(SkinTone, 'null') FROM Players WHERE PlayerID=" +
                  std::to_string(nid) + ";"),
              "---/null");
}

TEST_F(CustomPlayers, ListAndLoadGiveBackWhatWasStored) {
    const int gen = AddGeneratedPlayer();
    const Player skater = MakeSkater("O'Neil", Archetype::TwoWayDefence);
    const Goalie goalie = MakeGoalie("Net Minder");
    const int sid = RosterRepository::InsertCustomPlayer(db, skater, 4, 'W');
    const int gid = RosterRepository::InsertCustomGoalie(db, goalie, -1, 'M');

    const auto list = RosterRepository::ListCustomPlayers(db);
    // Three players exist but two are listed, because the generated one is left out.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (RosterRepository::CustomPlayerRow{sid, "O'Neil", 9, 22, false, 4}));
    // The flag marks the goalie, and a tone stored as NULL is listed as -1.
    EXPECT_EQ(list[1], (RosterRepository::CustomPlayerRow{gid, "Net Minder", 31, 27, true, -1}));

    Player readSkater;
    // These starting values differ from the expected results, so each output has to be written by
    // the load for the checks to pass.
    int tone = 9;
    char gender = '?', position = '?';
    ASSERT_TRUE(RosterRepository::LoadCustomSkater(db, sid, readSkater, tone, gender, position));
    EXPECT_EQ(readSkater, skater);  // every field the store keeps, defaults elsewhere
    EXPECT_EQ(tone, 4);
    EXPECT_EQ(gender, 'W');
    // The class follows from the archetype: a two-way defenceman reads as 'D'.
    EXPECT_EQ(position, 'D');

    Goalie readGoalie;
    ASSERT_TRUE(RosterRepository::LoadCustomGoalie(db, gid, readGoalie, tone, gender));
    EXPECT_EQ(readGoalie, goalie);
    EXPECT_EQ(tone, -1);

    // Each load joins its own attribute table, so it also tells the kind.
    Player untouched;
    // The goalie has no skater attributes, so the load is refused. The position still held 'D'
    // from the earlier load, so the 'F' below shows that a refused load resets it to its default.
    EXPECT_FALSE(RosterRepository::LoadCustomSkater(db, gid, untouched, tone, gender, position));
    EXPECT_EQ(untouched, Player{});
    EXPECT_EQ(tone, -1);
    EXPECT_EQ(gender, 'M');
    EXPECT_EQ(position, 'F');
    Goalie untouchedGoalie;
    EXPECT_FALSE(RosterRepository::LoadCustomGoalie(db, sid, untouchedGoalie, tone, gender));
    // The generated player is refused here too: he is not custom and has no goalie attributes.
    EXPECT_FALSE(RosterRepository::LoadCustomGoalie(db, gen, untouchedGoalie, tone, gender));
    EXPECT_EQ(untouchedGoalie, Goalie{});
}

TEST_F(CustomPlayers, TheChosenPlaceIsKeptBesideTheClassTheArchetypeGives) {
    struct Case {
        LineupRole role;
        Archetype archetype;
        const char* position;
    };
    // The second and third cases disagree on purpose: a left wing with a defender's archetype and
    // a left defenceman with a playmaker's. Position must follow the archetype while the role
    // comes back as chosen, so neither may be worked out from the other.
    const Case cases[] = {
        {LineupRole::RightWing, Archetype::Sniper, "F"},
        {LineupRole::LeftWing, Archetype::TwoWayDefence, "D"},
        {LineupRole::LeftDefence, Archetype::Playmaker, "F"},
        {LineupRole::RightDefence, Archetype::DefensiveDefence, "D"},
    };
    for (const Case& c : cases) {
        Player made = MakeSkater("Placed", c.archetype);
        made.role = c.role;
        const int id = RosterRepository::InsertCustomPlayer(db, made, 2, 'M');
        ASSERT_GT(id, 0);
        EXPECT_EQ(One("SELECT Position FROM Players WHERE PlayerID=" + std::to_string(id) + ";"), c.position);
        Player read;
        int tone = -1;
        char gender = '?', position = '?';
        ASSERT_TRUE(RosterRepository::LoadCustomSkater(db, id, read, tone, gender, position));
        EXPECT_EQ(read.role, c.role) << static_cast<int>(c.role);
        EXPECT_EQ(tone, 2);
    }
    // An edit moves him; a row stored before places were kept reads by its class.
    Player made = MakeSkater("Moved", Archetype::Sniper);
    made.role = LineupRole::LeftWing;
    const int id = RosterRepository::InsertCustomPlayer(db, made, -1, 'M');
    // Both roles are wings of the same class, so Position stays "F" and only the stored role can
    // tell them apart.
    made.role = LineupRole::RightWing;
    ASSERT_TRUE(RosterRepository::UpdateCustomSkater(db, id, made, -1, 'M'));
    Player read;
    int tone = -1;
    char gender = '?', position = '?';
    ASSERT_TRUE(RosterRepository::LoadCustomSkater(db, id, read, tone, gender, position));
    EXPECT_EQ(read.role, LineupRole::RightWing);
    for (const char* cls : {"D", "F"}) {
        // Clearing LineRole imitates such an older row. The load then falls back on Position: 'D'
        // gives right defence and 'F' gives center.
        ASSERT_TRUE(db.exec("UPDATE Players SET LineRole=NULL, Position='" + std::string(cls) + "' WHERE PlayerID=" +
                            std::to_string(id) + ";"));
        ASSERT_TRUE(RosterRepository::LoadCustomSkater(db, id, read, tone, gender, position));
        EXPECT_EQ(read.role, cls[0] == 'D' ? LineupRole::RightDefence : LineupRole::Center) << cls;
    }
}

TEST_F(CustomPlayers, AFileWithoutThePlaceColumnStillReadsAndIsNotChangedByReading) {
    // The tables are made by hand without LineRole and without calling EnsureSchema, so the load
    // has to cope with the missing column by itself. The first row of a new table gets id 1, which
    // the attribute row and the load below rely on.
    ASSERT_TRUE(db.exec(
        "CREATE TABLE Players (PlayerID INTEGER PRIMARY KEY AUTOINCREMENT, Jersey INTEGER, PlayerName TEXT, "
        "Position TEXT, DateOfBirth TEXT, Birthcity TEXT, State TEXT, Country TEXT, Height INTEGER, Weight INTEGER, "
        "Hand TEXT, PlayerKey INTEGER DEFAULT 0, IsCustom INTEGER DEFAULT 0, SkinTone INTEGER, Gender TEXT);"
        "CREATE TABLE PlayerAttributes (PlayerID INTEGER PRIMARY KEY, Archetype INTEGER, Speed INTEGER, "
        "Acceleration INTEGER, Agility INTEGER, Endurance INTEGER, Offense INTEGER, Passing INTEGER, "
        "PuckControl INTEGER, ShotPower INTEGER, ShotAccuracy INTEGER, Checking INTEGER, Strength INTEGER, "
        "Aggression INTEGER, Defense INTEGER, StickChecking INTEGER);"
        "INSERT INTO Players (PlayerName, Position, IsCustom, SkinTone) VALUES ('Old Row', 'D', 1, 3);"
        "INSERT INTO PlayerAttributes (PlayerID, Archetype) VALUES (1, 6);"));
    Player read;
    int tone = -1;
    char gender = '?', position = '?';
    ASSERT_TRUE(RosterRepository::LoadCustomSkater(db, 1, read, tone, gender, position));
    // With no role to read, the class 'D' decides, as it does for a NULL role.
    EXPECT_EQ(read.role, LineupRole::RightDefence);
    EXPECT_EQ(tone, 3);
    // A load must not add the column as a side effect, since reading should leave the file's
    // layout alone.
    EXPECT_EQ(One("SELECT COUNT(*) FROM pragma_table_info('Players') WHERE name='LineRole';"), "0");
}

TEST_F(CustomPlayers, OddStoredCellsReadAsTheirDefaults) {
    const int id = RosterRepository::InsertCustomPlayer(db, MakeSkater("Odd Cells", Archetype::Sniper), -1, 'M');
    struct Case {
        const char* set;
        char gender;
    };
    // 'W' and 'F' come back as stored. Other values fall back to 'M': an unknown letter, NULL, and
    // a text of two letters even though its first letter is valid.
    for (const Case c : {Case{"Gender='W'", 'W'}, Case{"Gender='F'", 'F'}, Case{"Gender='X'", 'M'},
                         Case{"Gender=NULL", 'M'}, Case{"Gender='WW'", 'M'}}) {
        ASSERT_TRUE(db.exec(std::string("UPDATE Players SET ") + c.set + ";"));
        Player p;
        int tone = 0;
        char gender = '?', position = '?';
        ASSERT_TRUE(RosterRepository::LoadCustomSkater(db, id, p, tone, gender, position));
        EXPECT_EQ(gender, c.gender) << c.set;
    }
    // Three cells are spoiled at once and each has its own fallback: an unknown country reads as
    // Canada, an empty hand as 'L' and a missing age as 0.
    ASSERT_TRUE(db.exec("UPDATE Players SET Country='XYZ', Hand='', DateOfBirth=NULL;"));
    Player p;
    int tone = 0;
    char gender = '?', position = '?';
    ASSERT_TRUE(RosterRepository::LoadCustomSkater(db, id, p, tone, gender, position));
    EXPECT_EQ(p.nationality, Nationality::CAN);
    EXPECT_EQ(p.hand, 'L');
    EXPECT_EQ(p.age, 0);
}

TEST_F(CustomPlayers, EditRewritesIdentityAndRatingsOnly) {
    const int id = RosterRepository::InsertCustomPlayer(db, MakeSkater("Before Edit", Archetype::Playmaker), 3, 'M');
    const std::string key = KeyOf(id);
    // The archetype moves from a forward's to a defender's, so the edit has to rewrite Position
    // from F to D as well.
    Player edited = MakeSkater("After O'Edit", Archetype::DefensiveDefence);
    edited.jersey = 44;
    edited.ratings.Speed = 99;
    // Passing -1 over the earlier tone of 3 clears it to NULL instead of leaving it alone.
    ASSERT_TRUE(RosterRepository::UpdateCustomSkater(db, id, edited, -1, 'W'));
    // The key names the player beyond this row, so an edit must not issue a new one.
    EXPECT_EQ(KeyOf(id), key);
    EXPECT_EQ(One("SELECT PlayerName || '|' || Jersey || '|' || Position || '|' || COALESCE(SkinTone,'null') || '|' "
                  "|| Gender || '|' || IsCustom FROM Players;"),
              "After O'Edit|44|D|null|W|1");
    // The edited archetype is number 7, and Speed shows that the ratings were rewritten together
    // with the identity.
    EXPECT_EQ(One("SELECT Archetype || ',' || Speed FROM PlayerAttributes;"), "7,99");

    const int gid = RosterRepository::InsertCustomGoalie(db, MakeGoalie("Goalie Kind"), -1, 'M');
    const int gen = AddGeneratedPlayer();
    // The digest is taken after both inserts, so any difference later comes from the refused
    // edits: wrong kind twice, a generated player, and an id that no row has.
    const std::string before = Digest();
    EXPECT_FALSE(RosterRepository::UpdateCustomSkater(db, gid, edited, -1, 'M'));
    EXPECT_FALSE(RosterRepository::UpdateCustomGoalie(db, id, MakeGoalie("x"), -1, 'M'));
    EXPECT_FALSE(RosterRepository::UpdateCustomSkater(db, gen, edited, -1, 'M'));
    EXPECT_FALSE(RosterRepository::UpdateCustomSkater(db, -1, edited, -1, 'M'));
    EXPECT_EQ(Digest(), before);

    Goalie g = MakeGoalie("Goalie Edited");
    g.ratings.Angles = 12;
    // Zero is again a tone of its own, so the stored position and tone read "G0" and not NULL.
    ASSERT_TRUE(RosterRepository::UpdateCustomGoalie(db, gid, g, 0, 'M'));
    EXPECT_EQ(One("SELECT Position || SkinTone FROM Players WHERE PlayerID=" + std::to_string(gid) + ";"), "G0");
    EXPECT_EQ(One("SELECT Angles FROM GoalieAttributes WHERE PlayerID=" + std::to_string(gid) + ";"), "12");
}

TEST_F(CustomPlayers, DeleteRemovesOnlyThatCustomPlayer) {
    const int gen = AddGeneratedPlayer();
    const int sid = RosterRepository::InsertCustomPlayer(db, MakeSkater("Skate Away", Archetype::Sniper), -1, 'M');
    const int gid = RosterRepository::InsertCustomGoalie(db, MakeGoalie("Glove Away"), -1, 'M');
    EXPECT_FALSE(RosterRepository::DeleteCustomPlayer(db, gen));
    ASSERT_TRUE(RosterRepository::DeleteCustomPlayer(db, sid));
    ASSERT_TRUE(RosterRepository::DeleteCustomPlayer(db, gid));
    EXPECT_FALSE(RosterRepository::IsCustomPlayer(db, sid));
    EXPECT_TRUE(RosterRepository::ListCustomPlayers(db).empty());
    // The generated player keeps both his rows, so each delete must have been limited to the given
    // id.
    EXPECT_EQ(One("SELECT group_concat(PlayerID) FROM Players;"), std::to_string(gen));
    EXPECT_EQ(One("SELECT group_concat(PlayerID) FROM PlayerAttributes;"), std::to_string(gen));
    EXPECT_EQ(Count("GoalieAttributes"), 0);
    // Deleting the same id a second time reports failure, since no custom row matches any more.
    EXPECT_FALSE(RosterRepository::DeleteCustomPlayer(db, sid));
}

TEST_F(CustomPlayers, DeleteWhoseLastStatementFailsChangesNothing) {
    const int sid = RosterRepository::InsertCustomPlayer(db, MakeSkater("Stays Put", Archetype::Sniper), -1, 'M');
    // The abort hits the delete from Players, so attributes removed earlier in the same call have
    // to come back for the digests to match.
    ASSERT_TRUE(db.exec("CREATE TRIGGER HoldPlayers BEFORE DELETE ON Players BEGIN SELECT RAISE(ABORT,'x'); END;"));
    const std::string before = Digest();
    EXPECT_FALSE(RosterRepository::DeleteCustomPlayer(db, sid));
    EXPECT_EQ(Digest(), before);
    ExpectNoOpenTransaction();
}

TEST_F(CustomPlayers, FailedCommitIsRolledBack) {
    // The trigger is attached to GoalieAttributes, so that table has to exist first.
    RosterRepository::EnsureSchema(db);
    BreakCommitOnWriteTo("GoalieAttributes", "INSERT");
    // Here the statements succeed and the COMMIT is refused. SQLite keeps the transaction open in
    // that case, so without an explicit rollback the next BEGIN on this connection would fail.
    EXPECT_EQ(RosterRepository::InsertCustomGoalie(db, MakeGoalie("Never Kept"), -1, 'M'), -1);
    ExpectNoOpenTransaction();
    EXPECT_EQ(Count("Players"), 0);
    EXPECT_EQ(Count("GoalieAttributes"), 0);
    // The mark survives the rollback, so it must be committed apart from the player rows.
    EXPECT_EQ(One("SELECT Highest FROM LibraryKeyMark;"), "1");  // the key stays used

    // A skater writes no goalie attributes, so the trigger stays quiet and this insert can commit.
    const int sid = RosterRepository::InsertCustomPlayer(db, MakeSkater("Kept Skater", Archetype::Sniper), -1, 'M');
    ASSERT_GT(sid, 0);
    // Trigger names are unique in SQLite, so the old one goes before the next takes its name. This
    // one fires on the attribute update.
    ASSERT_TRUE(db.exec("DROP TRIGGER BreakCommit; CREATE TRIGGER BreakCommit AFTER UPDATE ON PlayerAttributes "
                        "BEGIN INSERT INTO Child VALUES (99); END;"));
    // Taken once, this digest serves both the failed edit and the failed delete, since neither may
    // change anything.
    const std::string before = Digest();
    EXPECT_FALSE(RosterRepository::UpdateCustomSkater(db, sid, MakeSkater("Changed Name", Archetype::Sniper), 1, 'W'));
    ExpectNoOpenTransaction();
    EXPECT_EQ(Digest(), before);

    ASSERT_TRUE(db.exec("DROP TRIGGER BreakCommit; CREATE TRIGGER BreakCommit AFTER DELETE ON Players "
                        "BEGIN INSERT INTO Child VALUES (99); END;"));
    EXPECT_FALSE(RosterRepository::DeleteCustomPlayer(db, sid));
    ExpectNoOpenTransaction();
    EXPECT_EQ(Digest(), before);
}

TEST_F(CustomPlayers, OnlyRowsMarkedOneAreCustom) {
    const int gen = AddGeneratedPlayer();
    const int sid = RosterRepository::InsertCustomPlayer(db, MakeSkater("Real Custom", Archetype::Sniper), -1, 'M');
    // A flag of 2 is not zero, but it must not count as custom: the test is for exactly 1.
    ASSERT_TRUE(db.exec("INSERT INTO Players (PlayerName, IsCustom) VALUES ('Odd Flag', 2);"));
    const int odd = LastRowId(db);
    EXPECT_FALSE(RosterRepository::IsCustomPlayer(db, -1));
    EXPECT_FALSE(RosterRepository::IsCustomPlayer(db, gen));
    EXPECT_FALSE(RosterRepository::IsCustomPlayer(db, odd));
    // An id with no row is simply not custom.
    EXPECT_FALSE(RosterRepository::IsCustomPlayer(db, 12345));
    EXPECT_TRUE(RosterRepository::IsCustomPlayer(db, sid));
    EXPECT_EQ(RosterRepository::AuthoredPlayerIds(db), std::set<int>{sid});
}
