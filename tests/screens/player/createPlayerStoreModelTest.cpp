// The create-a-player model's database side on temporary files: the first
// save asks before it makes the user's copy, declining writes nothing, the
// copy is the shipped file plus the new player, edits keep the player's id
// and key, deletes remove his rows, the name checks run in their order, and
// damaged, missing or locked databases end in the status message.
#include "screens/player/createPlayerModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/database.h"
#include "league/rosterRepository.h"
#include "support/tempBase.h"

namespace {

namespace fs = std::filesystem;

// Every test starts in a temporary folder with one shipped database, holding a marker table and
// one authored player, and drives a CreatePlayerModel through the calls a screen would make. A
// save runs from BeginNew or BeginEdit, through fields set on player(), to AskToSave, and on to
// AnswerForkQuestion while the fork prompt is open. A delete runs from StartDelete to
// AnswerDeleteQuestion, with the fork question first if there is no copy yet. Results are read
// back from the database files over separate connections, so what the model says and what it wrote
// are checked apart. LoadCustom has to run before createdPlayers() is read after a save.
constexpr const char* kShipped = "data/db/qel.db";
constexpr const char* kCopy = "data/custom/qel.db";

// The model is a member, so it is constructed before SetUp makes the database, and its constructor
// must not need one. Each test gets a new fixture, so an accepted fork question or an open prompt
// does not carry over.
class CreatePlayerStoreTest : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        fs::create_directories(base() / "data/db");
        Database db;
        ASSERT_TRUE(db.open(kShipped));
        RosterRepository::EnsureSchema(db);
        // The marker table is not part of the roster schema, so finding its row in the copy proves
        // that the shipped file was copied and not a new database built. The authored player has
        // IsCustom=0, which keeps him out of the counts of created players.
        ASSERT_TRUE(db.exec("CREATE TABLE ShippedWorld (Note TEXT); INSERT INTO ShippedWorld VALUES ('the league');"
                            "INSERT INTO Players (PlayerName, Position, PlayerKey, IsCustom) "
                            "VALUES ('Authored Star', 'F', 4242, 0);"));
        // Closed before the bytes are read, so the snapshot is of a finished file that this
        // connection can no longer change.
        db.close();
        shippedBytes_ = ReadFile(kShipped);
        ASSERT_FALSE(shippedBytes_.empty());
    }

    // The first cell of the first row of a query on a file, "<none>" without one.
    std::string One(const char* file, const std::string& sql) {
        // A new connection for each call reads what is in the file, not what the model remembers.
        // Opening can create a missing file, so absence is tested with Exists and not with this
        // helper.
        Database db;
        if (!db.open(file)) return "<unopened>";
        const DbRows rows = db.query(sql);
        return rows.empty() || rows[0].empty() ? "<none>" : rows[0][0];
    }
    int Count(const char* file, const std::string& sql) { return std::stoi(One(file, sql)); }

    // A new skater named on the review step.
    void NewPlayer(const std::string& name) {
        // Starts a new pass with savedPlayerId at -1. The name then goes straight into the player,
        // past the steps and the letter wheel, which lets a test use bytes such as \xe9.
        m.BeginNew();
        m.player().name = name;
    }
    // Saves a new player through the question the first time, straight after.
    int SavePlayer(const std::string& name, bool goalie = false) {
        NewPlayer(name);
        if (goalie) {
            m.player().isGoalie = true;
            m.applyGoalieTemplate();
        }
        m.AskToSave();
        // The question opens only while there is no copy, so the same helper serves the first save
        // and later ones.
        if (m.forkPromptOpen()) m.AnswerForkQuestion(true);
        // ASSERT macros need a void function, so a failure is recorded here and the caller still
        // gets savedPlayerId, which is -1 when nothing was saved.
        EXPECT_FALSE(m.messageIsError()) << m.message();
        return m.player().savedPlayerId;
    }

    CreatePlayerModel m;
    std::string shippedBytes_;
};

TEST_F(CreatePlayerStoreTest, DecliningTheFirstSaveWritesNothing) {
    NewPlayer("ABC");
    m.AskToSave();
    ASSERT_TRUE(m.forkPromptOpen());
    EXPECT_EQ(m.forkPrompt(), kForkQuestion);
    m.AnswerForkQuestion(false);
    EXPECT_FALSE(m.forkPromptOpen());
    EXPECT_EQ(m.message(), kMsgCancelled);
    EXPECT_FALSE(m.messageIsError());
    EXPECT_FALSE(Exists(kCopy));
    // Not even the folder may appear: it is made only after the question is accepted.
    EXPECT_FALSE(Exists("data/custom"));
    EXPECT_EQ(ReadFile(kShipped), shippedBytes_);
    EXPECT_EQ(m.player().savedPlayerId, -1);
    // A refusal is not remembered. The pass is still unsaved, so the same player can be offered
    // again.
    m.AskToSave();  // asked again
    EXPECT_TRUE(m.forkPromptOpen());
}

TEST_F(CreatePlayerStoreTest, AcceptingCopiesTheShippedDatabaseOnAFreshInstallAndInserts) {
    ASSERT_FALSE(Exists("data/custom"));
    NewPlayer("ABC");
    m.AskToSave();
    m.AnswerForkQuestion(true);
    // The number in the portrait name ends in 713 for the first player and in 714 for the second
    // one below. It is above the signed 64-bit maximum, so it has to be handled as unsigned or as
    // text.
    EXPECT_EQ(m.message(), "SAVED. PORTRAIT: 13835058055282163713_abc.png");
    EXPECT_FALSE(m.messageIsError());
    EXPECT_TRUE(m.forkAccepted());
    const int id = m.player().savedPlayerId;
    ASSERT_GT(id, 0);
    // The shipped file is untouched; the copy holds it all and the player too.
    EXPECT_EQ(ReadFile(kShipped), shippedBytes_);
    EXPECT_EQ(One(kCopy, "SELECT Note FROM ShippedWorld;"), "the league");
    EXPECT_EQ(One(kCopy, "SELECT PlayerName FROM Players WHERE PlayerKey=4242;"), "Authored Star");
    const std::string where = " WHERE PlayerID=" + std::to_string(id) + ";";
    EXPECT_EQ(One(kCopy, "SELECT PlayerName || '|' || Position || '|' || IsCustom || '|' || Country FROM Players" +
                             where),
              "ABC|F|1|CAN");
    EXPECT_EQ(One(kCopy, "SELECT ShotPower FROM PlayerAttributes" + where), "94");
    EXPECT_EQ(Count(kCopy, "SELECT COUNT(*) FROM TeamRosters;"), 0);  // a free agent
    // This pass is saved: asking again writes nothing more.
    m.AskToSave();
    EXPECT_FALSE(m.forkPromptOpen());
    // The prompt would stay closed anyway now that the copy exists; it is the count of one that
    // shows the second request inserted nothing.
    EXPECT_EQ(Count(kCopy, "SELECT COUNT(*) FROM Players WHERE IsCustom=1;"), 1);
    // With the copy there, the next player is saved without a question.
    NewPlayer("DEF");
    m.AskToSave();
    EXPECT_FALSE(m.forkPromptOpen());
    EXPECT_EQ(m.message(), "SAVED. PORTRAIT: 13835058055282163714_def.png");
}

TEST_F(CreatePlayerStoreTest, AnEditKeepsThePlayerIdAndKey) {
    const int id = SavePlayer("Cee Forward");
    // Kept as text and compared as text after the edit, so no integer conversion can change a
    // large key.
    const std::string key = One(kCopy, "SELECT PlayerKey FROM Players WHERE PlayerID=" + std::to_string(id) + ";");
    m.LoadCustom();
    ASSERT_EQ(m.createdPlayers().size(), 1u);
    ASSERT_TRUE(m.BeginEdit(id));
    EXPECT_EQ(m.step(), CreatePlayerStep::Identity);
    EXPECT_EQ(m.player().editingId, id);
    // editingId names the row to update, while savedPlayerId stays -1 to mark this pass as
    // unsaved. Both hold the same id once the save succeeds.
    EXPECT_EQ(m.player().savedPlayerId, -1);
    EXPECT_EQ(m.player().name, "Cee Forward");
    EXPECT_EQ(m.player().targetOverall, 56);  // 952 = 17 x 56
    m.player().name = "Dee Fence";
    m.player().targetOverall = 65;
    m.player().skaterRatings = SeedSkater(Archetype::DefensiveDefence, TeamRatings{}, 0);
    m.player().positionIndex = 3;  // LD
    m.AskToSave();
    EXPECT_EQ(m.message(), "UPDATED Dee Fence");
    EXPECT_EQ(m.player().savedPlayerId, id);
    const std::string where = " WHERE PlayerID=" + std::to_string(id) + ";";
    // The Position column holds only D for a left defenseman, so it cannot tell LD from RD. The
    // exact place has to be stored elsewhere, which the reload below checks.
    EXPECT_EQ(One(kCopy, "SELECT PlayerName || '|' || Position || '|' || PlayerKey FROM Players" + where),
              "Dee Fence|D|" + key);
    // Still one created player: the edit updated his row and did not insert a second.
    EXPECT_EQ(Count(kCopy, "SELECT COUNT(*) FROM Players WHERE IsCustom=1;"), 1);
    // Loaded back, he is on the place he was given.
    ASSERT_TRUE(m.BeginEdit(id));
    EXPECT_EQ(m.player().positionIndex, 3);
}

TEST_F(CreatePlayerStoreTest, AWingerMadeWithADarkToneComesBackAsHeWasMade) {
    NewPlayer("Ree Wing");
    m.player().positionIndex = 2;  // RW
    m.player().skinTone = 5;
    m.AskToSave();
    if (m.forkPromptOpen()) m.AnswerForkQuestion(true);
    const int id = m.player().savedPlayerId;
    ASSERT_GT(id, 0) << m.message();
    // Wings and centers share the letter F in this column, so RW can come back only if the save
    // keeps the finer position as well.
    EXPECT_EQ(One(kCopy, "SELECT Position FROM Players WHERE PlayerID=" + std::to_string(id) + ";"), "F");
    m.LoadCustom();
    ASSERT_TRUE(m.BeginEdit(id));
    EXPECT_EQ(PositionCode(m.player()), "RW");
    EXPECT_EQ(m.player().skinTone, 5);
}

TEST_F(CreatePlayerStoreTest, DeleteAsksThenRemovesThePlayersRows) {
    const int skater = SavePlayer("ABC");
    const int goalie = SavePlayer("GHI", true);
    m.LoadCustom();
    ASSERT_EQ(m.createdPlayers().size(), 2u);
    m.StartDelete(skater);
    ASSERT_TRUE(m.deletePromptOpen());
    EXPECT_EQ(m.deletePrompt(), "DELETE ABC? THIS REMOVES THEM AND NOTHING CAN BRING THEM BACK.");
    m.AnswerDeleteQuestion(false);
    EXPECT_EQ(m.message(), kMsgNotDeleted);
    // Refusing also clears the pending id, so a later answer cannot act on a player chosen
    // earlier.
    EXPECT_EQ(m.pendingDeleteId(), -1);
    EXPECT_EQ(m.createdPlayers().size(), 2u);

    m.StartDelete(skater);
    m.AnswerDeleteQuestion(true);
    EXPECT_EQ(m.message(), kMsgDeleted);
    EXPECT_FALSE(m.messageIsError());
    // LoadCustom is not called here: a successful delete refreshes the list itself.
    ASSERT_EQ(m.createdPlayers().size(), 1u);
    const std::string id = std::to_string(skater);
    // A row left in an attribute table would carry the id of a player who no longer exists, so all
    // three tables are checked.
    for (const char* table : {"Players", "PlayerAttributes", "GoalieAttributes"})
        EXPECT_EQ(Count(kCopy, std::string("SELECT COUNT(*) FROM ") + table + " WHERE PlayerID=" + id + ";"), 0)
            << table;
    // The last one goes too: the list is NEW PLAYER alone, the cursor on it.
    m.StartDelete(goalie);
    m.AnswerDeleteQuestion(true);
    EXPECT_TRUE(m.createdPlayers().empty());
    // The cursor must come back as the list shrinks, or it would point past the last row.
    EXPECT_EQ(m.cursorRow(), 0);
    EXPECT_EQ(Count(kCopy, "SELECT COUNT(*) FROM GoalieAttributes;"), 0);
    EXPECT_EQ(Count(kCopy, "SELECT COUNT(*) FROM Players;"), 1);  // the authored player stays
    // A player no longer there cannot be deleted.
    m.StartDelete(goalie);
    // With no row there is no name to show, so the general wording is used. The failure is
    // reported only when the question is answered with yes.
    EXPECT_EQ(m.deletePrompt(), "DELETE THIS PLAYER? THIS CANNOT BE UNDONE.");
    m.AnswerDeleteQuestion(true);
    EXPECT_EQ(m.message(), kMsgDeleteFailed);
    EXPECT_TRUE(m.messageIsError());
}

TEST_F(CreatePlayerStoreTest, ADeleteBeforeAnyCopyAsksForTheCopyFirst) {
    {
        Database db;
        ASSERT_TRUE(db.open(kShipped));
        // Inserted into the shipped file directly, because saving through the model would make the
        // copy this test needs to be absent.
        ASSERT_GT(RosterRepository::InsertCustomPlayer(db, Player{}, -1, 'M'), 0);
    }
    // The insert changed the shipped file, so the snapshot from SetUp no longer matches and is
    // taken again.
    shippedBytes_ = ReadFile(kShipped);
    m.LoadCustom();
    ASSERT_EQ(m.createdPlayers().size(), 1u);
    const int id = m.createdPlayers()[0].id;
    m.StartDelete(id);
    ASSERT_TRUE(m.forkPromptOpen());
    // Refusing the copy also drops the delete that was waiting on it, and the message is the
    // delete's own, not the one for a cancelled save.
    m.AnswerForkQuestion(false);
    EXPECT_EQ(m.message(), kMsgNotDeleted);
    EXPECT_EQ(m.pendingDeleteId(), -1);
    EXPECT_FALSE(Exists(kCopy));

    m.StartDelete(id);
    m.AnswerForkQuestion(true);
    ASSERT_TRUE(m.deletePromptOpen());  // accepted once, the delete question follows
    m.AnswerDeleteQuestion(true);
    EXPECT_EQ(m.message(), kMsgDeleted);
    EXPECT_EQ(Count(kCopy, "SELECT COUNT(*) FROM Players WHERE IsCustom=1;"), 0);
    EXPECT_EQ(ReadFile(kShipped), shippedBytes_);
}

TEST_F(CreatePlayerStoreTest, APlayerWhoIsGoneOrHasLostHisRatingsCannotBeEdited) {
    EXPECT_FALSE(m.BeginEdit(999));
    EXPECT_EQ(m.message(), kMsgPlayerGone);
    EXPECT_TRUE(m.messageIsError());
    EXPECT_EQ(m.step(), CreatePlayerStep::Manage);

    const int goalie = SavePlayer("GHI", true);
    Database db;
    ASSERT_TRUE(db.open(kCopy));
    // Takes away the ratings but leaves the row in Players. Listing needs only that row, while
    // editing needs the ratings too.
    ASSERT_TRUE(db.exec("DELETE FROM GoalieAttributes;"));
    db.close();
    m.LoadCustom();
    ASSERT_EQ(m.createdPlayers().size(), 1u);  // still listed as created
    EXPECT_FALSE(m.BeginEdit(goalie));
    EXPECT_EQ(m.message(), kMsgPlayerGone);
}

TEST_F(CreatePlayerStoreTest, NameChecksRunInTheirOrderBeforeAnythingIsWritten) {
    // Names that break two rules show the order of the checks: the empty name wins over the
    // budget, and "A|B,C" reports the pipe before the comma. Characters are checked byte by byte
    // as unsigned values, so the two-byte letter in the fourth case reports its first byte, 0xC3 =
    // 195, and a lone 0xE9 reports 233 and not a negative number.
    struct Case {
        const char* name;
        bool overBudget;
        std::string message;
    } cases[] = {
        {"", true, kMsgNameEmpty},
        {"O'NEIL, JR", false, kMsgNameComma},
        {"A|B,C", false, kMsgNamePipe},
        {"JOS\xc3\xa9", false, "NAME HAS A CHARACTER WE CANNOT DRAW (code 195)"},
        {"ABC\xe9", false, "NAME HAS A CHARACTER WE CANNOT DRAW (code 233)"},
        {"TAB\tX", false, "NAME HAS A CHARACTER WE CANNOT DRAW (code 9)"},
        {"ABC", true, kMsgOverBudget},
    };
    for (const Case& c : cases) {
        NewPlayer(c.name);
        if (c.overBudget) m.player().skaterRatings.Speed = 101;
        // Calls save() directly, so the checks are shown to belong to the save itself and not to
        // the question before it.
        m.save();
        EXPECT_EQ(m.message(), c.message) << c.name;
        EXPECT_TRUE(m.messageIsError()) << c.name;
        EXPECT_EQ(m.player().savedPlayerId, -1) << c.name;
    }
    EXPECT_FALSE(Exists(kCopy));
    // Blanks pass.
    NewPlayer("   ");
    m.save();
    EXPECT_FALSE(m.messageIsError()) << m.message();
    // A name of blanks leaves nothing for the name part of the file, so the underscore is followed
    // directly by the extension.
    EXPECT_EQ(m.message(), "SAVED. PORTRAIT: 13835058055282163713_.png");
}

TEST_F(CreatePlayerStoreTest, OddStoredCellsLoadAsDefaultsAndTheScreenGoesOn) {
    const int id = SavePlayer("Odd Cells");
    Database db;
    ASSERT_TRUE(db.open(kCopy));
    // Each cell gets a value the editor cannot use: a tone out of range, an unknown country, an
    // empty hand, a date that does not parse, an unknown gender and jersey 0. Each is replaced on
    // its own and none of them stops the load.
    ASSERT_TRUE(db.execBound("UPDATE Players SET SkinTone=9, Country='ZZZ', Hand='', DateOfBirth='old', "
                             "Gender='X', Jersey=0 WHERE PlayerID=?;",
                             {id}));
    db.close();
    ASSERT_TRUE(m.BeginEdit(id));
    EXPECT_EQ(m.player().skinTone, -1);
    EXPECT_EQ(m.player().nationality, 0);
    EXPECT_EQ(m.player().hand, 'L');
    EXPECT_EQ(m.player().age, 16);
    EXPECT_EQ(m.player().gender, 'M');
    EXPECT_EQ(m.player().jerseyNumber, 2);
    m.AskToSave();
    EXPECT_EQ(m.message(), "UPDATED Odd Cells");
}

TEST_F(CreatePlayerStoreTest, AFailedCopyLeavesNoFileAndSaysTheDatabaseIsUnreachable) {
    // A file where the user's folder should be: neither folder nor copy can be made.
    WriteFile("data/custom", "in the way");
    NewPlayer("ABC");
    m.AskToSave();
    m.AnswerForkQuestion(true);
    EXPECT_EQ(m.message(), kMsgDatabaseUnreachable);
    EXPECT_TRUE(m.messageIsError());
    EXPECT_EQ(m.player().savedPlayerId, -1);
    EXPECT_EQ(ReadFile("data/custom"), "in the way");
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(base() / "data")) files += entry.is_regular_file();
    EXPECT_EQ(files, 2u);  // the shipped database and the file in the way
    EXPECT_EQ(ReadFile(kShipped), shippedBytes_);
}

TEST_F(CreatePlayerStoreTest, ALockedDatabaseEndsInTheMessageWithNothingHalfWritten) {
    SavePlayer("ABC");
    Database holder;
    ASSERT_TRUE(holder.open(kCopy));
    // Holds the write lock on a second connection, so the model can open the copy but cannot save
    // into it.
    ASSERT_TRUE(holder.exec("BEGIN EXCLUSIVE;"));
    NewPlayer("DEF");
    m.AskToSave();
    EXPECT_EQ(m.message(), kMsgSaveFailed);
    EXPECT_TRUE(m.messageIsError());
    EXPECT_EQ(m.player().savedPlayerId, -1);
    // Released before the counts, because the helper reads through a connection of its own.
    holder.exec("ROLLBACK;");
    holder.close();
    EXPECT_EQ(Count(kCopy, "SELECT COUNT(*) FROM Players WHERE IsCustom=1;"), 1);
    // One row in each table: the failed save left neither a player without ratings nor ratings
    // without a player.
    EXPECT_EQ(Count(kCopy, "SELECT COUNT(*) FROM PlayerAttributes;"), 1);
    m.AskToSave();  // freed, the same pass saves
    // rfind from position 0 tests only how the message starts, so the test leaves open whether the
    // failed try used up a key.
    EXPECT_EQ(m.message().rfind("SAVED. PORTRAIT: ", 0), 0u) << m.message();
}

TEST_F(CreatePlayerStoreTest, AnUnreachableDatabaseEmptiesTheList) {
    SavePlayer("ABC");
    // Both files have to go, since without the copy the model reads the shipped database.
    fs::remove(base() / kCopy);
    fs::remove(base() / kShipped);
    // Opening a missing file creates it, as SetUp relies on, so deleting alone would not make the
    // database unreachable. A folder of that name cannot be opened as one.
    fs::create_directories(base() / kShipped);  // a folder where the file was
    m.LoadCustom();
    EXPECT_TRUE(m.createdPlayers().empty());
    EXPECT_EQ(m.message(), kMsgDatabaseUnreachable);
    EXPECT_FALSE(m.BeginEdit(1));
    EXPECT_EQ(m.message(), kMsgDatabaseUnreachable);
}

}  // namespace
