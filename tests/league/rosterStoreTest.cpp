// Reading, seeding and completing club rosters in the league database.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/logger.h"
#include "league/rosterGenerator.h"
#include "league/rosterRepository.h"
#include "league/rosterSchema.h"
#include "league/rosterSession.h"
#include "playerStoreFixture.h"

namespace {

// The name set starts empty on each call, so the result stands for the first club seeded into a
// fresh database.
Roster Generated(const std::string& club) {
    PlayerNameSet names;
    return GenerateRoster(club, TeamTemplate(club), 1, &names);
}

// A stored player is the generated one under its PlayerID; the store keeps
// no experience years (readers derive them from the age).
void ExpectStoredAs(const Player& read, Player generated, const std::string& where) {
    // The argument came in by value, so only this copy changes. The id is given by the store, not
    // by the generator, and would spoil the comparison.
    generated.id = read.id;
    generated.experienceYears = 0;
    EXPECT_EQ(read, generated) << where;
}
void ExpectStoredAs(const Goalie& read, Goalie generated, const std::string& where) {
    generated.id = read.id;
    generated.experienceYears = 0;
    EXPECT_EQ(read, generated) << where;
}

// A set drops duplicates, so a size of 20 (18 skaters and two goalies) proves that no two players
// share a number.
std::set<int> JerseysOf(const Roster& r) {
    std::set<int> numbers;
    for (int i = 0; i < kRosterSkaters; ++i) numbers.insert(SkaterAtPlace(r, i).jersey);
    for (const Goalie& g : r.goalies) numbers.insert(g.jersey);
    return numbers;
}

// Matches a part of a message. The list is shared by the whole process, and SetUp empties it so
// that messages of earlier tests cannot match.
bool LogHas(const std::string& text) {
    for (const auto& entry : norvik::Logger::messages) {
        if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

class RosterStore : public PlayerStoreFixture {
protected:
    void SetUp() override {
        PlayerStoreFixture::SetUp();
        norvik::Logger::messages.clear();
    }
    // Gives the stored slots as LineNo/Role/IsGoalie, joined by commas. Role < 3 is 1 for forwards
    // and 0 for defenders, so DESC puts the forwards first; goalies come last because IsGoalie is
    // the first sort key.
    std::string Slots(const std::string& club) {
        return One("SELECT group_concat(s) FROM (SELECT LineNo || '/' || Role || '/' || IsGoalie AS s FROM "
                   "TeamRosters WHERE TeamID='" + club + "' ORDER BY IsGoalie, Role < 3 DESC, LineNo, Role);");
    }
};

}  // namespace

TEST_F(RosterStore, FirstLoadStoresTwentyPlayersInTheirSlots) {
    const Roster roster = RosterRepository::LoadRoster(db, "boston");
    const Roster generated = Generated("boston");
    EXPECT_EQ(Count("Players"), 20);
    EXPECT_EQ(Count("PlayerAttributes"), 18);
    EXPECT_EQ(Count("GoalieAttributes"), 2);
    EXPECT_EQ(One("SELECT COUNT(*) FROM TeamRosters WHERE TeamID='boston';"), "20");
    EXPECT_EQ(Slots("boston"),
              "0/0/0,0/1/0,0/2/0,1/0/0,1/1/0,1/2/0,2/0/0,2/1/0,2/2/0,3/0/0,3/1/0,3/2/0,"
              "0/3/0,0/4/0,1/3/0,1/4/0,2/3/0,2/4/0,0/0/1,1/0/1");
    EXPECT_EQ(One("SELECT COUNT(*) FROM Players WHERE COALESCE(IsCustom,0)=0 AND SkinTone IS NULL "
                  "AND ((Position='G') = (PlayerID IN (SELECT PlayerID FROM GoalieAttributes)));"),
              "20");
    std::set<int> ids;
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(roster, i);
        ExpectStoredAs(p, SkaterAtPlace(generated, i), "skater place " + std::to_string(i));
        ids.insert(p.id);
    }
    for (int g = 0; g < 2; ++g) {
        ExpectStoredAs(roster.goalies[g], generated.goalies[g], "goalie " + std::to_string(g));
        ids.insert(roster.goalies[g].id);
    }
    EXPECT_EQ(ids.size(), 20u);
    // A set is sorted, so its first element is the lowest id. At least 1 means that all twenty
    // came from the store, as places without a stored player carry a negative id.
    EXPECT_GE(*ids.begin(), 1);
    EXPECT_EQ(roster.teamId, "boston");
    EXPECT_TRUE(roster.hurt.empty());
}

TEST_F(RosterStore, SecondLoadAddsAndChangesNothing) {
    const Roster first = RosterRepository::LoadRoster(db, "boston");
    const std::string before = Digest();
    const Roster second = RosterRepository::LoadRoster(db, "boston");
    EXPECT_EQ(Digest(), before);
    EXPECT_EQ(second, first);
}

TEST_F(RosterStore, SameClubGivesTheSamePlayersInAnotherRun) {
    const Roster first = RosterRepository::LoadRoster(db, "vegas");
    Database other;
    ASSERT_TRUE(other.open("other.db"));
    EXPECT_EQ(RosterRepository::LoadRoster(other, "vegas"), first);
}

TEST_F(RosterStore, MissingSecondGoalieIsRefilledWithAFreeNumber) {
    const Roster first = RosterRepository::LoadRoster(db, "boston");
    // Only the slot row goes; the goalie's Players row stays. The refill therefore adds a 21st
    // player and does not bring the old goalie back.
    ASSERT_TRUE(db.exec("DELETE FROM TeamRosters WHERE TeamID='boston' AND IsGoalie=1 AND LineNo=1;"));
    const Roster second = RosterRepository::LoadRoster(db, "boston");
    EXPECT_EQ(Count("Players"), 21);
    EXPECT_EQ(second.goalies[0], first.goalies[0]);
    EXPECT_GT(second.goalies[1].id, 20);
    std::set<int> others = JerseysOf(first);
    // The removed goalie's number is free again and the new one may wear it, so it leaves the set
    // before the check.
    others.erase(first.goalies[1].jersey);
    EXPECT_EQ(others.count(second.goalies[1].jersey), 0u);
    for (int i = 0; i < kRosterSkaters; ++i) EXPECT_EQ(SkaterAtPlace(second, i), SkaterAtPlace(first, i));
}

TEST_F(RosterStore, OneStoredPlayerKeepsHisSlotAndTheRestIsFilledAroundHim) {
    RosterRepository::EnsureSchema(db);
    EnsureGenVersion(db);  // first, or it would wipe the row below as stale
    const int jersey = SkaterAtPlace(Generated("boston"), 5).jersey;  // a number the generator wants
    // The values after the club id are PlayerID, LineNo, Role and IsGoalie, so the row reads back
    // as lines[0][1]. The attribute row is needed too, as a skater without one is unusable.
    ASSERT_TRUE(db.exec("INSERT INTO Players (PlayerID, Jersey, PlayerName, Position, PlayerKey) "
                        "VALUES (500, " + std::to_string(jersey) + ", 'Lone Star', 'F', 77);"
                        "INSERT INTO PlayerAttributes (PlayerID, Archetype, Speed) VALUES (500, 1, 88);"
                        "INSERT INTO TeamRosters VALUES ('boston', 500, 0, 1, 0);"));
    const Roster roster = RosterRepository::LoadRoster(db, "boston");
    EXPECT_EQ(roster.lines[0][1].id, 500);
    EXPECT_EQ(roster.lines[0][1].name, "Lone Star");
    EXPECT_EQ(roster.lines[0][1].key, 77u);
    EXPECT_EQ(Count("Players"), 20);
    EXPECT_EQ(JerseysOf(roster).size(), 20u);  // nineteen new numbers, none clashing with his
}

TEST_F(RosterStore, SlotWithAnUnusableRowIsNotFilledOver) {
    RosterRepository::LoadRoster(db, "boston");
    // The slot row and the Players row stay; only the ratings are gone. The slot still counts as
    // taken, so the load writes nothing and returns a negative id at that place.
    ASSERT_TRUE(db.exec("DELETE FROM PlayerAttributes WHERE PlayerID=(SELECT PlayerID FROM TeamRosters WHERE "
                        "TeamID='boston' AND LineNo=0 AND Role=2 AND IsGoalie=0);"));
    const std::string before = Digest();
    const Roster roster = RosterRepository::LoadRoster(db, "boston");
    EXPECT_EQ(Digest(), before);
    EXPECT_LT(roster.lines[0][2].id, 0);

    // The first forward unusable: the club plays a roster generated in memory.
    ASSERT_TRUE(db.exec("DELETE FROM PlayerAttributes WHERE PlayerID=(SELECT PlayerID FROM TeamRosters WHERE "
                        "TeamID='boston' AND LineNo=0 AND Role=0 AND IsGoalie=0);"));
    const std::string still = Digest();
    const Roster fallback = RosterRepository::LoadRoster(db, "boston");
    EXPECT_EQ(Digest(), still);
    EXPECT_EQ(fallback, GenerateRoster("boston", TeamTemplate("boston"), 1, nullptr));
    EXPECT_TRUE(LogHas("ROSTER: club 'boston' has no usable stored roster"));
}

// RAISE(ABORT) undoes only the statement it stops, so rows from earlier statements for the same
// club would stay unless the loader takes them back. Boston holds 20 players: the trigger sees 20
// to 23 for the first four of vegas and stops the fifth at 24.
TEST_F(RosterStore, FailedPlayerInsertKeepsNothingOfThatClub) {
    RosterRepository::LoadRoster(db, "boston");
    // The fifth player of the next club cannot be stored.
    ASSERT_TRUE(db.exec("CREATE TRIGGER Full BEFORE INSERT ON Players WHEN (SELECT COUNT(*) FROM Players) >= 24 "
                        "BEGIN SELECT RAISE(ABORT, 'full'); END;"));
    const std::string before = Digest();
    const Roster roster = RosterRepository::LoadRoster(db, "vegas");
    EXPECT_EQ(Digest(), before);  // no attribute or slot row under boston's last id
    EXPECT_EQ(roster, GenerateRoster("vegas", TeamTemplate("vegas"), 1, nullptr));
    EXPECT_TRUE(LogHas("ROSTER: the generated players of club 'vegas' could not be stored"));

    ASSERT_TRUE(db.exec("DROP TRIGGER Full;"));
    const Roster stored = RosterRepository::LoadRoster(db, "vegas");
    EXPECT_EQ(One("SELECT COUNT(*) FROM TeamRosters WHERE TeamID='vegas';"), "20");
    EXPECT_GT(stored.lines[0][0].id, 20);
}

TEST_F(RosterStore, ReadOnlyConnectionPlaysAGeneratedRosterAndSaysSo) {
    // Both calls may write, so they come before query_only, which makes SQLite refuse writes on
    // this connection while reads go on working.
    RosterRepository::EnsureSchema(db);
    EnsureGenVersion(db);
    ASSERT_TRUE(db.exec("PRAGMA query_only=1;"));
    const Roster roster = RosterRepository::LoadRoster(db, "anaheim");
    EXPECT_EQ(roster, GenerateRoster("anaheim", TeamTemplate("anaheim"), 1, nullptr));
    EXPECT_EQ(Count("Players"), 0);
    EXPECT_TRUE(LogHas("could not be stored"));
    EXPECT_TRUE(LogHas("playing a roster generated in memory"));
}

TEST_F(RosterStore, ClubIdWithAQuoteIsMatchedExactly) {
    RosterRepository::LoadRoster(db, "o'hare");
    EXPECT_EQ(One("SELECT COUNT(*) FROM TeamRosters WHERE TeamID='o''hare';"), "20");
    EXPECT_TRUE(RosterRepository::HasRoster(db, "o'hare"));
    // The doubled form would be found if the id had been stored with its quote doubled, and "o" if
    // the id had been cut off at the quote.
    EXPECT_FALSE(RosterRepository::HasRoster(db, "o''hare"));
    EXPECT_FALSE(RosterRepository::HasRoster(db, "o"));
    EXPECT_EQ(RosterRepository::ReadRoster(db, "o'hare").lines[3][2].name,
              Generated("o'hare").lines[3][2].name);
}

TEST_F(RosterStore, GoaliesComeAsAPairOrNotAtAll) {
    RosterRepository::LoadRoster(db, "boston");
    // An empty name makes the second goalie unusable. The first one's rows are intact, yet both
    // come back with negative ids, while the skaters are read as usual.
    ASSERT_TRUE(db.exec("UPDATE Players SET PlayerName='' WHERE PlayerID=(SELECT PlayerID FROM TeamRosters "
                        "WHERE TeamID='boston' AND IsGoalie=1 AND LineNo=1);"));
    const Roster read = RosterRepository::ReadRoster(db, "boston");
    EXPECT_LT(read.goalies[0].id, 0);
    EXPECT_LT(read.goalies[1].id, 0);
    EXPECT_GT(read.lines[0][0].id, 0);
}

TEST_F(RosterStore, SeededNamesAvoidEveryStoredName) {
    for (const char* club : {"boston", "vegas", "florida", "carolina"}) RosterRepository::LoadRoster(db, club);
    EXPECT_EQ(One("SELECT COUNT(DISTINCT PlayerName) FROM Players;"), "80");
}

TEST_F(RosterStore, OneBatchIsOneTransactionAndAFailedCommitKeepsNothing) {
    ASSERT_TRUE(db.exec("PRAGMA foreign_keys=ON; CREATE TABLE Parent (id INTEGER PRIMARY KEY);"
                        "CREATE TABLE Child (pid INTEGER REFERENCES Parent(id) DEFERRABLE INITIALLY DEFERRED);"));
    {
        RosterSession session(db);
        session.BeginBatch();
        // TeamRosters exists only once the batch has created it, so the trigger is made here. It
        // fires for vegas alone, and the loss of boston shows that both clubs share one
        // transaction.
        ASSERT_TRUE(db.exec("CREATE TRIGGER BreakCommit AFTER INSERT ON TeamRosters WHEN NEW.TeamID='vegas' "
                            "BEGIN INSERT INTO Child VALUES (1); END;"));
        session.LoadRoster("boston");
        session.LoadRoster("vegas");
        EXPECT_FALSE(session.EndBatch());
    }
    // SQLite leaves the transaction open when a deferred key makes COMMIT fail, and it refuses a
    // BEGIN inside another. This BEGIN therefore succeeds only if the session has rolled back.
    EXPECT_TRUE(db.exec("BEGIN;"));  // not left inside the failed transaction
    db.exec("ROLLBACK;");
    // The fresh file's tables came in with the batch, so they went with it:
    // a new world reaches the disk in one commit.
    EXPECT_EQ(One("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('Players', 'TeamRosters', 'RosterMeta');"), "0");
    EXPECT_TRUE(LogHas("ROSTER: could not commit the rosters stored in"));
    // The next session sets the file up and stores the club again.
    RosterSession again(db);
    again.BeginBatch();
    again.LoadRoster("boston");
    EXPECT_TRUE(again.EndBatch());
    EXPECT_EQ(Count("Players"), 20);
}

TEST_F(RosterStore, FreshClubIsGivenExactlyWhatAReadOfItGives) {
    const std::vector<std::string> clubs = {"boston", "vegas", "o'hare", "carolina"};
    std::vector<Roster> loaded;
    {
        RosterSession session(db);
        session.BeginBatch();
        for (const std::string& club : clubs) loaded.push_back(session.LoadRoster(club));
        ASSERT_TRUE(session.EndBatch());
    }
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        EXPECT_EQ(loaded[i], RosterRepository::ReadRoster(db, clubs[i])) << clubs[i];
    }
}

TEST_F(RosterStore, ABatchGivesTheConnectionItsOwnCacheSizeBack) {
    ASSERT_TRUE(db.exec("PRAGMA cache_size = -1234;"));
    {
        RosterSession session(db);
        session.BeginBatch();
        session.LoadRoster("boston");
        // Without this check the last one would also pass if the batch had left the cache size
        // alone.
        EXPECT_NE(One("PRAGMA cache_size;"), "-1234");
        EXPECT_TRUE(session.EndBatch());
    }
    EXPECT_EQ(One("PRAGMA cache_size;"), "-1234");
}

TEST_F(RosterStore, KillDuringABuildLeavesEachClubWholeOrAbsent) {
    // An SQLite connection must not be carried over a fork, so the parent closes its own first and
    // the child opens another.
    db.close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, as a plain return would let it run the rest of the test
    // program a second time. The codes 2, 3 and 4 tell the parent which step failed.
    if (child == 0) {
        Database own;
        if (!own.open("qel.db")) _exit(2);
        RosterSession done(own);
        done.BeginBatch();
        for (const char* club : {"boston", "vegas"}) done.LoadRoster(club);
        if (!done.EndBatch()) _exit(3);
        RosterSession cut(own);
        cut.BeginBatch();
        for (const char* club : {"florida", "carolina", "dallas"}) cut.LoadRoster(club);
        // SIGKILL cannot be caught, so neither the destructor of cut nor SQLite gets to roll back;
        // the next open has to recover the file from its state on disk.
        std::raise(SIGKILL);  // before the second batch commits
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_TRUE(db.open("qel.db"));
    EXPECT_EQ(One("PRAGMA integrity_check;"), "ok");
    for (const char* club : {"boston", "vegas"}) {
        EXPECT_EQ(One(std::string("SELECT COUNT(*) FROM TeamRosters WHERE TeamID='") + club + "';"), "20") << club;
    }
    // Two whole clubs of 18 skaters and two goalies. One row more would belong to a club of the
    // cut batch.
    EXPECT_EQ(Count("Players"), 40);
    EXPECT_EQ(Count("PlayerAttributes"), 36);
    EXPECT_EQ(Count("GoalieAttributes"), 4);
    EXPECT_EQ(Count("TeamRosters"), 40);
    // The next load stores the cut clubs whole.
    const Roster dallas = RosterRepository::LoadRoster(db, "dallas");
    EXPECT_EQ(dallas, RosterRepository::ReadRoster(db, "dallas"));
    EXPECT_EQ(One("SELECT COUNT(*) FROM TeamRosters WHERE TeamID='dallas';"), "20");
}

TEST_F(RosterStore, SkinToneMapHoldsOnlyChosenTones) {
    RosterRepository::EnsureSchema(db);
    // Only the third row qualifies: the first has no tone, the second's 7 is outside 0 to 5, and
    // the last is not custom.
    ASSERT_TRUE(db.exec("INSERT INTO Players (PlayerName, PlayerKey, IsCustom, SkinTone) VALUES "
                        "('No Tone', -4611686018427387903, 1, NULL), ('Too Dark', -4611686018427387902, 1, 7),"
                        "('Toned', -4611686018427387901, 1, 3), ('Generated', 5, 0, 2);"));
    const auto tones = RosterRepository::AuthoredSkinToneMap(db);
    ASSERT_EQ(tones.size(), 1u);
    // SQLite integers are signed 64-bit numbers, so a key with its top bit set is stored as a
    // negative one: 0xC000000000000003 is -4611686018427387901, the key of the third row.
    EXPECT_EQ(tones.at({0xC000000000000003ull, "Toned"}), 3);
}

TEST(RosterStoreNumbers, FreeNumberPrefersTheWantedNumberThenTheLowestFree) {
    std::set<int> all;
    for (int n = 1; n <= 99; ++n) all.insert(n);
    struct Case {
        std::set<int> inUse;
        int preferred;
        int expected;
    };
    // A wanted 2 that is taken gives 4, the lowest free number, and a wanted -5 gives 3. The
    // search ends at 99: with all of them in use the wanted 12 comes back although it is taken.
    const Case cases[] = {
        {{1, 2, 3}, 2, 4}, {{}, 0, 1}, {{}, 17, 17}, {{1, 2}, -5, 3}, {all, 12, 12}, {{17}, 17, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(FreeNumber(c.inUse, c.preferred), c.expected) << c.preferred;
}

// A club's new players are written together; their ids still follow the
// slots one by one from above every id the table has held, as a write of one
// player at a time gives them, and the roster handed back is the one a read
// of the club gives.
TEST_F(RosterStore, NewPlayersTakeTheIdsThatFollowInSlotOrder) {
    struct Case {
        const char* what;
        const char* before;  // run once the schema exists
        int firstId;
    };
    // The third case tells a remembered highest id from one looked up in the table: the table is
    // empty again by then, so the highest present id plus one would give 1, not 71.
    const Case cases[] = {
        {"an empty table", "", 1},
        {"a custom player with a high id", "INSERT INTO Players (PlayerID, PlayerName) VALUES (500, 'High');", 501},
        {"the last players deleted",
         "INSERT INTO Players (PlayerID, PlayerName) VALUES (70, 'Gone'); DELETE FROM Players WHERE PlayerID = 70;",
         71},
    };
    for (const Case& c : cases) {
        db.close();
        // A new file for each case, since ids held earlier in the same file would raise the first
        // id of the next case.
        std::remove("qel.db");
        ASSERT_TRUE(db.open("qel.db"));
        RosterRepository::EnsureSchema(db);
        EnsureGenVersion(db);
        ASSERT_TRUE(db.exec(c.before)) << c.what;
        Roster loaded;
        {
            RosterSession session(db);
            session.BeginBatch();
            loaded = session.LoadRoster("boston");
            ASSERT_TRUE(session.EndBatch()) << c.what;
        }
        EXPECT_EQ(loaded, RosterRepository::ReadRoster(db, "boston")) << c.what;
        const std::vector<RosterSlot>& order = RosterSlotOrder();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const RosterSlot& slot = order[i];
            const auto line = static_cast<std::size_t>(slot.line);
            const int id = slot.goalie      ? loaded.goalies[line].id
                           : slot.role <= 2 ? loaded.lines[line][static_cast<std::size_t>(slot.role)].id
                                            : loaded.pairs[line][static_cast<std::size_t>(slot.role - 3)].id;
            EXPECT_EQ(id, c.firstId + static_cast<int>(i)) << c.what << ", slot " << i;
        }
    }
}
