// Club rosters by club id: the preferred database, national teams picked
// from a nation's players, and generated rosters when no database serves.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/logger.h"
#include "league/database.h"
#include "league/defaultTeams.h"
#include "league/rosterGenerator.h"
#include "league/rosterLoader.h"
#include "league/rosterRepository.h"
#include "league/rosterSchema.h"
#include "league/teamRepository.h"
#include "support/tempBase.h"

namespace {

// Looks for a substring in any captured log entry. Logger::messages keeps growing during a test,
// so a hit may come from any load since the last clear, not just the latest one.
bool LogHas(const std::string& text) {
    for (const auto& entry : norvik::Logger::messages) {
        if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

// Calls the generator directly, without the loader, to give the expected value for a roster made
// in memory. The comparisons cover whole rosters, so firstId has to be the number the loader
// passed on for that club.
Roster GeneratedFrom(const std::string& club, int firstId) {
    return GenerateRoster(club, TeamTemplate(club), firstId, nullptr);
}

class RosterLoader : public testsupport::TempBase {
protected:
    void SetUp() override {
        TempBase::SetUp();
        // The message list is static and outlives a test. Without this clear, LogHas could match a
        // line logged by an earlier test in the same process.
        norvik::Logger::messages.clear();
    }
    // Creates the folder of the shipped database but no file in it. A test that leaves this call
    // out gets loaders that cannot open the database.
    void MakeShippedFolder() { std::filesystem::create_directories("data/db"); }
};

// A database holding the clubs and players a national team is picked from.
class NationalRoster : public RosterLoader {
protected:
    void SetUp() override {
        RosterLoader::SetUp();
        MakeShippedFolder();
        ASSERT_TRUE(db.open(kShippedDbPath));
        // The version is stamped here, while the file has no players. AddPlayer leaves IsCustom
        // unset, so its rows count as generated, and a version step that first ran inside
        // LoadRoster would wipe them before the pick.
        RosterRepository::EnsureSchema(db);
        EnsureGenVersion(db);
        // The national pick tells men's clubs from women's by the League text here, so each kind
        // has one club: EURO for men and WOMEN_EURO for women.
        ASSERT_TRUE(db.exec("CREATE TABLE Teams (TeamID TEXT PRIMARY KEY, Name TEXT, Abbr TEXT, League TEXT, "
                            "PrimaryColor TEXT, SecondaryColor TEXT);"
                            "INSERT INTO Teams (TeamID, League) VALUES ('stockholm', 'EURO'), "
                            "('stockholm_w', 'WOMEN_EURO');"));
    }
    // A stored skater (position "F" or "D") or goalie ("G") of a club; all
    // ratings equal `rating`.
    void AddPlayer(std::int64_t key, const std::string& name, int jersey, const char* position,
                   const std::string& country, const std::string& club, int rating) {
        // PlayerID is left out, so SQLite numbers the rows from 1 in the order they are added. The
        // tests recognise players by the key given here and by that insertion order.
        ASSERT_TRUE(db.execBound("INSERT INTO Players (Jersey, PlayerName, Position, DateOfBirth, Country, Hand, "
                                 "Height, Weight, PlayerKey) VALUES (?, ?, ?, '28', ?, 'R', 70, 180, ?);",
                                 {jersey, name, position, country, static_cast<long long>(key)}));
        // Has to be read before the next insert, which would replace the connection's last row id.
        // The attribute row and the roster slot below both hang on this id.
        const int id = LastRowId(db);
        if (std::string(position) == "G") {
            ASSERT_TRUE(db.execBound("INSERT INTO GoalieAttributes VALUES (?, ?, ?, ?, ?, ?);",
                                     {id, rating, rating, rating, rating, rating}));
        } else {
            // The player id and the archetype (6 for "D", otherwise 0) come first, then 14 equal
            // ratings: 2 + 14 = 16 values for the 16 placeholders.
            std::vector<SqlValue> values{id, std::string(position) == "D" ? 6 : 0};
            for (int i = 0; i < 14; ++i) values.emplace_back(rating);
            ASSERT_TRUE(db.execBound("INSERT INTO PlayerAttributes VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);", values));
        }
        ASSERT_TRUE(db.execBound("INSERT INTO TeamRosters VALUES (?, ?, 0, 0, 0);", {club, id}));
    }
    // Keys start at 100 for forwards, 200 for defencemen and 300 for goalies. Ratings fall by one
    // per player, so best first is also lowest key first: the third defenceman has key 202, number
    // 42 and ratings of 73.
    void AddSwedes(int forwards, int defence, int goalies) {
        for (int i = 0; i < forwards; ++i) AddPlayer(100 + i, "Fwd " + std::to_string(i), 10 + i, "F", "SWE", "stockholm", 80 - i);
        for (int i = 0; i < defence; ++i) AddPlayer(200 + i, "Def " + std::to_string(i), 40 + i, "D", "SWE", "stockholm", 75 - i);
        for (int i = 0; i < goalies; ++i) AddPlayer(300 + i, "Gk " + std::to_string(i), 60 + i, "G", "SWE", "stockholm", 85 - i);
    }
    Database db;
};

// Checks the limits of a made-up skater on a national team: an id from 5000 up, which sets him
// apart from stored players, an age of 17 to 35 and ratings held between 20 and 62. The place is
// printed when a check fails.
void ExpectWeakFiller(const Player& p, int place) {
    EXPECT_GE(p.id, 5000) << place;
    EXPECT_GE(p.age, 17) << place;
    EXPECT_LE(p.age, 35) << place;
    for (int i = 0; i < SkaterRatings::kCount; ++i) {
        EXPECT_GE(p.ratings[i], 20) << place;
        EXPECT_LE(p.ratings[i], 62) << place;
    }
}

}  // namespace

// "anaheim" is asked for twice to show that a repeated id yields an equal roster in both places
// without storing the club a second time.
TEST_F(RosterLoader, FirstLoadOfAFreshFileLogsTheVersionAndSeedsEveryClub) {
    MakeShippedFolder();
    testing::internal::CaptureStderr();
    const std::vector<Roster> rosters = LoadRosters({"anaheim", "boston", "anaheim"}, 1);
    const std::string err = testing::internal::GetCapturedStderr();
    // The -1 is what the log shows when the file has no version yet. The wipe is reported even
    // though there were no rows to delete.
    EXPECT_NE(err.find("ROSTER: gen version -1 -> 19; wiped generated rows (nothing to snapshot: no player rows)\n"),
              std::string::npos)
        << err;
    ASSERT_EQ(rosters.size(), 3u);
    EXPECT_EQ(rosters[0], rosters[2]);
    EXPECT_EQ(rosters[1].teamId, "boston");

    Database db;
    ASSERT_TRUE(db.open(kShippedDbPath));
    // Two different clubs of 20 players make 40 slots, which split into 2 x 18 = 36 skater rows
    // and 2 x 2 = 4 goalie rows. Storing the repeated club again would give 60 slots.
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM TeamRosters;")[0][0], "40");
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM PlayerAttributes;")[0][0], "36");
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM GoalieAttributes;")[0][0], "4");
    EXPECT_EQ(db.query("SELECT GenVersion FROM RosterMeta;")[0][0], "19");
    db.close();

    // A later run reads the same players and writes nothing.
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadRoster("boston", 1), rosters[1]);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(RosterLoader, WholeMensWorldIsStoredOnceAndNationalTeamsPickFromIt) {
    MakeShippedFolder();
    LoadTeams();  // the Teams table the national teams' pick joins
    std::vector<std::string> clubs;
    for (const TeamInfo& team : DefaultTeams()) {
        // rfind with position 0 is a prefix test, so every league starting with WOMEN_ is skipped,
        // along with OTHER and INTL. What remains are the men's clubs.
        if (team.League.rfind("WOMEN_", 0) == 0 || team.League == "OTHER" || team.League == "INTL") continue;
        clubs.push_back(team.TeamID);
    }
    testing::internal::CaptureStderr();
    const std::vector<Roster> first = LoadRosters(clubs, 1);
    testing::internal::GetCapturedStderr();

    Database db;
    ASSERT_TRUE(db.open(kShippedDbPath));
    // The IsGoalie conditions sit in the ON clauses, so a slot without attributes still counts as
    // a slot but adds nothing to the pa or ga count. The expected 20, 2, 18, 2 therefore means
    // that skaters and goalies all have a row in the table of their own kind.
    const DbRows perClub = db.query(
        "SELECT tr.TeamID, COUNT(*), SUM(tr.IsGoalie), COUNT(pa.PlayerID), COUNT(ga.PlayerID) FROM TeamRosters tr "
        "LEFT JOIN PlayerAttributes pa ON pa.PlayerID = tr.PlayerID AND tr.IsGoalie = 0 "
        "LEFT JOIN GoalieAttributes ga ON ga.PlayerID = tr.PlayerID AND tr.IsGoalie = 1 GROUP BY tr.TeamID;");
    EXPECT_EQ(perClub.size(), clubs.size());
    for (const DbRow& row : perClub) EXPECT_EQ(DbRow(row.begin() + 1, row.end()), (DbRow{"20", "2", "18", "2"})) << row[0];
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        const DbRows slot = db.queryBound(
            "SELECT PlayerID FROM TeamRosters WHERE TeamID=? AND LineNo=0 AND Role=0 AND IsGoalie=0;", {clubs[i]});
        ASSERT_EQ(slot.size(), 1u) << clubs[i];
        EXPECT_EQ(slot[0][0], std::to_string(first[i].lines[0][0].id)) << clubs[i];  // stored, not in memory
    }
    const std::string before = db.query("SELECT COUNT(*), SUM(PlayerID), MAX(PlayerID) FROM Players;")[0][0];
    db.close();

    EXPECT_EQ(LoadRosters(clubs, 1), first);
    ASSERT_TRUE(db.open(kShippedDbPath));
    EXPECT_EQ(db.query("SELECT COUNT(*), SUM(PlayerID), MAX(PlayerID) FROM Players;")[0][0], before);
    db.close();

    const Roster swe = LoadRoster("intl_swe", 1000);
    int stored = 0;
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(swe, i);
        // Fillers are numbered from 5000, so a lower id marks a player read from the database.
        // Fillers are left out of the nationality check.
        if (p.id < 5000) {
            ++stored;
            EXPECT_EQ(p.nationality, Nationality::SWE) << p.name;
        }
    }
    EXPECT_GT(stored, 0);
}

// Compares two ways to a national team. LoadRoster picks from players already in the file, here
// those of one club, while LoadNationalRosters also brings the other men's clubs into play before
// it picks.
TEST_F(RosterLoader, NationalTeamsPickFromClubsNothingHasOpenedYet) {
    MakeShippedFolder();
    LoadTeams();
    testing::internal::CaptureStderr();
    LoadRoster("carolina", 1);  // a single season has opened its own club only
    const auto storedSwedes = [](const Roster& r) {
        int n = 0;
        for (int i = 0; i < kRosterSkaters; ++i) n += SkaterAtPlace(r, i).id < 5000 ? 1 : 0;
        for (const Goalie& g : r.goalies) n += g.id < 5000 ? 1 : 0;
        return n;
    };
    // Must run before LoadNationalRosters, which enlarges the pool of stored players. Afterwards
    // this count would no longer show what a single opened club offers.
    const int seenBefore = storedSwedes(LoadRoster("intl_swe", 1000));
    const std::vector<Roster> rosters = LoadNationalRosters({"intl_swe", "intl_can"}, 1000);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(rosters.size(), 2u);
    EXPECT_EQ(rosters[0].teamId, "intl_swe");
    EXPECT_LT(seenBefore, 10);
    EXPECT_EQ(storedSwedes(rosters[0]), kRosterSkaters + kRosterGoalies) << "a full squad of Swedes from the world";
    Database db;
    ASSERT_TRUE(db.open(kShippedDbPath));
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM TeamRosters tr JOIN Teams t ON t.TeamID=tr.TeamID WHERE t.League LIKE "
                       "'WOMEN_%';")[0][0],
              "0")
        << "a men's cup opens no women's club";
}

TEST_F(RosterLoader, PreviousGeneratorVersionIsSnapshottedAndRebuiltAroundTheCustomPlayer) {
    MakeShippedFolder();
    // Two clubs fill PlayerIDs 1 to 40 of the fresh file and the custom player takes 41. Ids are
    // not reused after the wipe, so the rebuilt club has to start above 41.
    const std::vector<Roster> before = LoadRosters({"boston", "vegas"}, 1);
    Database db;
    ASSERT_TRUE(db.open(kShippedDbPath));
    Player mine;
    mine.name = "Kept Custom";
    const int customId = RosterRepository::InsertCustomPlayer(db, mine, 2, 'W');
    // Setting the stored version back by one makes the next load treat these rows as the work of
    // an older generator. The connection is closed before that load opens the file itself.
    ASSERT_TRUE(db.exec("UPDATE RosterMeta SET GenVersion = 18;"));
    db.close();

    testing::internal::CaptureStderr();
    const Roster boston = LoadRoster("boston", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ROSTER: gen version 18 -> 19; wiped generated rows; snapshot ./data/db/qel.db.pre-genv19.bak (written)\n");
    EXPECT_TRUE(FileIsPresent("./data/db/qel.db.pre-genv19.bak"));
    ASSERT_TRUE(db.open(kShippedDbPath));
    EXPECT_EQ(db.query("SELECT COUNT(*) FROM TeamRosters;")[0][0], "20");  // vegas waits for its next load
    EXPECT_EQ(RosterRepository::AuthoredPlayerIds(db), std::set<int>{customId});
    EXPECT_EQ(RosterRepository::ListCustomPlayers(db).at(0).name, "Kept Custom");
    db.close();
    // The new generation under new PlayerIDs: the same people as before.
    EXPECT_GT(boston.lines[0][0].id, 41);
    // Name and key depend on the club and not on the PlayerID, so a rebuild gives back the same
    // people under new ids.
    EXPECT_EQ(boston.lines[0][0].name, before[0].lines[0][0].name);
    EXPECT_EQ(boston.goalies[1].key, before[0].goalies[1].key);
}

TEST_F(RosterLoader, FileLockedForWritingServesStoredRostersAndGeneratesTheRest) {
    MakeShippedFolder();
    const Roster stored = LoadRoster("boston", 1);
    Database other;  // another program holds the write lock
    ASSERT_TRUE(other.open(kShippedDbPath));
    // BEGIN IMMEDIATE takes SQLite's write lock at once but still lets other connections read.
    // Boston can therefore be served from its stored rows, while vegas, which has yet to be
    // written, has to fall back to memory.
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE;"));
    // Drops the messages of the first load, so the emptiness check below speaks for the load made
    // under the lock.
    norvik::Logger::messages.clear();
    EXPECT_EQ(LoadRoster("boston", 1), stored);
    EXPECT_TRUE(norvik::Logger::messages.empty());
    EXPECT_EQ(LoadRoster("vegas", 1), GeneratedFrom("vegas", 1));
    EXPECT_TRUE(LogHas("ROSTER: the generated players of club 'vegas' could not be"));
    EXPECT_TRUE(LogHas("playing a roster generated in memory"));
    other.exec("ROLLBACK;");
    // Boston holds ids 1 to 20, so an id above 20 proves that vegas now comes from the file. A
    // roster made in memory would start at 1 again, as it did above.
    EXPECT_GT(LoadRoster("vegas", 1).lines[0][0].id, 20);  // stored once the file is free again
}

TEST_F(RosterLoader, MissingFolderGivesGeneratedRostersAndALogLine) {
    EXPECT_EQ(LoadRoster("boston", 1), GeneratedFrom("boston", 1));
    EXPECT_TRUE(LogHas("ROSTER: cannot open the league database"));
    const std::vector<Roster> rosters = LoadRosters({"boston", "vegas"}, 1000);
    ASSERT_EQ(rosters.size(), 2u);
    EXPECT_EQ(rosters[0], GeneratedFrom("boston", 1000));
    // With no database to open, the starting id moves on with the place in the list: 1000 for the
    // first club and 1000 + 1 = 1001 for the second.
    EXPECT_EQ(rosters[1], GeneratedFrom("vegas", 1001));
    EXPECT_TRUE(LoadAuthoredPlayerIds().empty());
    // A failed load must not create the folder as a side effect.
    EXPECT_FALSE(Exists("data"));
}

TEST_F(RosterLoader, DamagedFileGivesGeneratedRostersAndStaysAsItWas) {
    // These bytes lack the header of an SQLite file, so nothing can be read from or stored in it.
    // The loader must neither replace nor repair it, which the byte comparison at the end checks.
    const std::string junk(8192, 'x');
    WriteFile("data/db/qel.db", junk);
    testing::internal::CaptureStderr();
    const std::vector<Roster> rosters = LoadRosters({"boston", "vegas", "intl_swe"}, 1);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(rosters.size(), 3u);
    EXPECT_EQ(rosters[0], GeneratedFrom("boston", 1));
    // Vegas starts at the id passed in, 1, and not at 1 + 1 as it would with the folder missing.
    EXPECT_EQ(rosters[1], GeneratedFrom("vegas", 1));
    EXPECT_GE(rosters[2].lines[0][0].id, 5000);  // a national team of fillers only
    EXPECT_TRUE(LogHas("playing a roster generated in memory"));
    // The national team is made of fillers yet is not counted here, so the line says 2 of 3.
    EXPECT_TRUE(LogHas("ROSTER: 2 of 3 clubs are playing rosters generated in memory"));
    EXPECT_EQ(ReadFile("data/db/qel.db"), junk);
}

TEST_F(RosterLoader, TheUsersCopyIsPreferredOnceItExists) {
    MakeShippedFolder();
    std::filesystem::create_directories("data/custom");
    {
        // The block ends this connection's life before the loaders open the same file.
        Database custom;
        ASSERT_TRUE(custom.open(kCustomDbPath));
        Player p;
        p.name = "My Guy";
        // The file is brand new and no schema call comes first, so an id above 0 also shows that
        // the insert sets up the player tables itself.
        ASSERT_GT(RosterRepository::InsertCustomPlayer(custom, p, -1, 'M'), 0);
    }
    EXPECT_EQ(LoadAuthoredPlayerIds().size(), 1u);
    LoadRoster("boston", 1);
    Database custom;
    ASSERT_TRUE(custom.open(kCustomDbPath));
    EXPECT_EQ(custom.query("SELECT COUNT(*) FROM TeamRosters WHERE TeamID='boston';")[0][0], "20");
    // The shipped folder exists, so the file could have been created there. Its absence shows that
    // the load went to the user's copy alone.
    EXPECT_FALSE(FileIsPresent(kShippedDbPath));
}

TEST_F(NationalRoster, FewForwardsMoveDefencemenUpAndFillersTakeTheRest) {
    AddSwedes(10, 8, 1);
    // Both extra players are rated 99, above every Swede. If the country or the league were
    // ignored, one of them would take the first place and shift all the keys checked below.
    AddPlayer(900, "Other Nation", 5, "F", "FIN", "stockholm", 99);
    AddPlayer(901, "Women Swede", 6, "F", "SWE", "stockholm_w", 99);
    db.close();
    const Roster roster = LoadRoster("intl_swe", 1);
    EXPECT_EQ(roster.teamId, "intl_swe");
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(SkaterAtPlace(roster, i).key, 100u + i) << i;
        EXPECT_EQ(SkaterAtPlace(roster, i).id, i + 1) << i;
        EXPECT_EQ(SkaterAtPlace(roster, i).nationality, Nationality::SWE);
    }
    // Line 4 places 2 and 3 hold the two best defencemen, in forward roles.
    EXPECT_EQ(roster.lines[3][1].key, 200u);
    EXPECT_EQ(roster.lines[3][1].role, LineupRole::Center);
    EXPECT_EQ(roster.lines[3][2].key, 201u);
    // Ten forwards leave two of the 12 forward places open, which take keys 200 and 201. The
    // remaining six defencemen, 202 to 207, exactly fill the three pairs.
    EXPECT_EQ(roster.pairs[0][0].key, 202u);
    EXPECT_EQ(roster.pairs[0][1].role, LineupRole::RightDefence);
    EXPECT_EQ(roster.pairs[2][1].key, 207u);
    EXPECT_EQ(roster.goalies[0].key, 300u);
    // Stored players keep their PlayerID: 10 forwards and 8 defencemen were inserted first, so the
    // goalie is row 19.
    EXPECT_EQ(roster.goalies[0].id, 19);
    EXPECT_EQ(roster.goalies[0].height, 70);

    // The missing second goalie is a weakened generated one.
    const Goalie& filler = roster.goalies[1];
    // A filler is built from the player at the same place in a roster generated for the national
    // id from 5000. Name and id stay, while the age is held to 17 to 35 and the ratings are
    // lowered.
    const Goalie generated = GeneratedFrom("intl_swe", 5000).goalies[1];
    EXPECT_EQ(filler.name, generated.name);
    EXPECT_EQ(filler.id, generated.id);
    EXPECT_GE(filler.age, 17);
    EXPECT_LE(filler.age, 35);
    for (int i = 0; i < GoalieRatings::kCount; ++i) {
        // Goalie ratings are halved, raised by 40 and held to 20 to 62. A generated 30 becomes 15
        // + 40 = 55, and 80 becomes 80, cut to 62.
        EXPECT_EQ(filler.ratings[i], std::min(62, std::max(20, generated.ratings[i] / 2 + 40)));
    }
}

TEST_F(NationalRoster, EmptyNationIsAllWeakFillersWithDistinctNumbers) {
    db.close();
    const Roster roster = LoadRoster("intlw_fin", 1);
    const Roster generated = GeneratedFrom("intlw_fin", 5000);
    std::set<int> jerseys;
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(roster, i);
        ExpectWeakFiller(p, i);
        EXPECT_EQ(p.name, SkaterAtPlace(generated, i).name);
        // Skaters are halved without the extra 40 that goalies get: 90 becomes 45, while 30
        // becomes 15 and is lifted to 20.
        EXPECT_EQ(p.ratings.Speed, std::min(62, std::max(20, SkaterAtPlace(generated, i).ratings.Speed / 2)));
        jerseys.insert(p.jersey);
    }
    for (const Goalie& g : roster.goalies) jerseys.insert(g.jersey);
    // A set drops duplicates, so a size of 20 means that all 18 skaters and 2 goalies wear
    // different numbers.
    EXPECT_EQ(jerseys.size(), 20u);
    EXPECT_GE(*jerseys.begin(), 2);
    EXPECT_LE(*jerseys.rbegin(), 97);
    // The age draw follows the club id's hash, the same on every run.
    EXPECT_EQ(LoadRoster("intlw_fin", 1), roster);
}

TEST_F(NationalRoster, CodeIsMatchedInCapitalsAndUnknownCodesFindTheirOwnPlayers) {
    AddSwedes(2, 0, 0);
    AddPlayer(700, "Nowhere Man", 12, "F", "XYZ", "stockholm", 70);
    db.close();
    EXPECT_EQ(LoadRoster("intl_SwE", 1).lines[0][0].key, 100u);
    const Roster unknown = LoadRoster("intl_xyz", 1);
    EXPECT_EQ(unknown.lines[0][0].key, 700u);
    // The pick compares the stored country text, so a code without a Nationality value still finds
    // its player, who is then given CAN.
    EXPECT_EQ(unknown.lines[0][0].nationality, Nationality::CAN);
}

// Numbers are settled in order of rating. The first 7 is kept, the second 7 clashes and takes 2,
// the lowest number allowed, and 0 and 99 are out of range and take 3 and 4. The last player finds
// his 2 gone and takes 5.
TEST_F(NationalRoster, ClashingAndOutOfRangeNumbersTakeTheSmallestFree) {
    AddPlayer(100, "Same One", 7, "F", "SWE", "stockholm", 90);
    AddPlayer(101, "Same Two", 7, "F", "SWE", "stockholm", 89);
    AddPlayer(102, "Zero", 0, "F", "SWE", "stockholm", 88);
    AddPlayer(103, "Ninety Nine", 99, "F", "SWE", "stockholm", 87);
    AddPlayer(104, "Two", 2, "F", "SWE", "stockholm", 86);
    db.close();
    const Roster roster = LoadRoster("intl_swe", 1);
    EXPECT_EQ(roster.lines[0][0].jersey, 7);
    EXPECT_EQ(roster.lines[0][1].jersey, 2);
    EXPECT_EQ(roster.lines[0][2].jersey, 3);
    EXPECT_EQ(roster.lines[1][0].jersey, 4);
    EXPECT_EQ(roster.lines[1][1].jersey, 5);  // his own 2 was taken by then
}

// The two rows share key 100. Each counts as a candidate, but the player is looked up by key and
// the first record is found both times, so he fills two places and the third goes to a filler.
TEST_F(NationalRoster, RepeatedKeyPlacesTheFirstRecordForEachRow) {
    AddPlayer(100, "First Record", 10, "F", "SWE", "stockholm", 80);
    AddPlayer(100, "Second Record", 11, "F", "SWE", "stockholm", 80);
    db.close();
    const Roster roster = LoadRoster("intl_swe", 1);
    EXPECT_EQ(roster.lines[0][0].name, "First Record");
    EXPECT_EQ(roster.lines[0][1].name, "First Record");  // both rows are candidates
    EXPECT_GE(roster.lines[0][2].id, 5000);
}
