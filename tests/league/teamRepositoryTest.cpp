// Tests of the club registry: seeding and migrating the Teams table, the
// club list, jersey registration, display labels and the club look-ups.
#include "league/teamRepository.h"

#include "engine/logger.h"
#include "league/database.h"
#include "league/rosterLoader.h"
#include "league/defaultTeams.h"
#include "league/jerseyRegistry.h"
#include "league/teamIdRenames.h"
#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

// A test can lay down a Teams table in some earlier state with OpenShipped, close it, let
// LoadTeams work on the file, then open it again and look at the result with Cell.
class TeamRepositoryTest : public testsupport::TempBase {
protected:
    // Opens the shipped database path, creating its folder.
    void OpenShipped(Database& db) {
        std::filesystem::create_directories(base() / "data/db");
        ASSERT_TRUE(db.open(kShippedDbPath));
    }
    std::string Cell(Database& db, const std::string& sql) {
        const DbRows rows = db.query(sql);
        return rows.empty() || rows[0].empty() ? "<none>" : rows[0][0];
    }
};

bool SameClub(const TeamInfo& a, const TeamInfo& b) {
    return a.TeamID == b.TeamID && a.Name == b.Name && a.Abbr == b.Abbr && a.League == b.League &&
           a.PrimaryColor == b.PrimaryColor && a.SecondaryColor == b.SecondaryColor;
}

// The pointer reaches into teams, so it holds only while that vector lives unchanged; nullptr
// means that the id is not listed.
const TeamInfo* Find(const std::vector<TeamInfo>& teams, const std::string& id) {
    for (const TeamInfo& t : teams) {
        if (t.TeamID == id) return &t;
    }
    return nullptr;
}

}  // namespace

TEST_F(TeamRepositoryTest, WithoutADatabaseTheBuiltInListComesBackInItsOrder) {
    // No data/db folder: the database cannot be opened.
    const std::vector<TeamInfo> teams = LoadTeams();
    const std::vector<TeamInfo>& builtIn = DefaultTeams();
    ASSERT_EQ(teams.size(), builtIn.size());
    // Compared place by place, since the built-in list keeps its own order here, whereas clubs
    // read from a database come sorted by name.
    for (size_t i = 0; i < teams.size(); ++i) ASSERT_TRUE(SameClub(teams[i], builtIn[i])) << i;
    EXPECT_FALSE(Exists("data/db/qel.db"));
    EXPECT_NE(FindJerseyScheme("anaheim"), nullptr);
}

TEST_F(TeamRepositoryTest, FreshDatabaseIsSeededWithEveryClubAndBothMarkers) {
    std::filesystem::create_directories(base() / "data/db");
    const std::vector<TeamInfo> teams = LoadTeams();
    ASSERT_EQ(teams.size(), 895u);
    ASSERT_EQ(DefaultTeams().size(), 895u);
    // Ordered by name, namesakes by club id.
    for (size_t i = 1; i < teams.size(); ++i) {
        // Both comparisons are strict, so two rows with the same name and the same id would fail
        // as well.
        const bool ordered = teams[i - 1].Name < teams[i].Name ||
                             (teams[i - 1].Name == teams[i].Name && teams[i - 1].TeamID < teams[i].TeamID);
        ASSERT_TRUE(ordered) << teams[i - 1].TeamID << " before " << teams[i].TeamID;
    }
    // Every built-in club is there field for field, quotes included.
    for (const TeamInfo& club : DefaultTeams()) {
        const TeamInfo* loaded = Find(teams, club.TeamID);
        ASSERT_NE(loaded, nullptr) << club.TeamID;
        EXPECT_TRUE(SameClub(*loaded, club)) << club.TeamID;
    }
    Database db;
    ASSERT_TRUE(db.open(kShippedDbPath));
    EXPECT_EQ(Cell(db, "SELECT COUNT(*) FROM Teams;"), "895");
    // Both migrations leave their marker even on a new file with nothing to move, so a later load
    // does not run them on rows added since.
    EXPECT_EQ(db.query("SELECT Name FROM SchemaMigrations ORDER BY Name;"),
              (DbRows{{"intlTeamNames1"}, {"teamIdRename1"}}));
    EXPECT_EQ(Cell(db, "SELECT Name FROM Teams WHERE TeamID = 'valdor';"), "Jr Val-d'Or");
}

TEST_F(TeamRepositoryTest, AFreshFolderGetsTheSeededDatabaseAndItsRostersAreStored) {
    ASSERT_FALSE(Exists("data/db"));
    ASSERT_TRUE(EnsureLeagueDatabase());
    Database db;
    ASSERT_TRUE(db.open(kShippedDbPath));
    EXPECT_EQ(Cell(db, "SELECT COUNT(*) FROM Teams;"), "895");
    // LoadRoster is given no connection and works through one of its own, so the test closes the
    // file first and opens it again for the count.
    db.close();
    // A match's roster load now finds the database instead of reporting it missing.
    const size_t from = norvik::Logger::messages.size();
    LoadRoster("carolina", 1);
    // Only messages logged since from count: the list is shared by the process and may still hold
    // those of earlier tests.
    for (size_t i = from; i < norvik::Logger::messages.size(); ++i)
        EXPECT_NE(norvik::Logger::messages[i].type, norvik::LOG_ERROR) << norvik::Logger::messages[i].message;
    ASSERT_TRUE(db.open(kShippedDbPath));
    EXPECT_EQ(Cell(db, "SELECT COUNT(*) FROM TeamRosters WHERE TeamID = 'carolina';"), "20");
    db.close();
    // Run again, it keeps what is there.
    const std::string bytes = ReadFile("data/db/qel.db");
    EXPECT_TRUE(EnsureLeagueDatabase());
    // Comparing the whole file also catches a rewrite that would leave the rows the same.
    EXPECT_EQ(ReadFile("data/db/qel.db"), bytes);
}

TEST_F(TeamRepositoryTest, SecondLoadChangesNothingInTheFile) {
    std::filesystem::create_directories(base() / "data/db");
    const std::vector<TeamInfo> first = LoadTeams();
    const std::string bytes = ReadFile("data/db/qel.db");
    ASSERT_FALSE(bytes.empty());
    const std::vector<TeamInfo> second = LoadTeams();
    EXPECT_EQ(ReadFile("data/db/qel.db"), bytes);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_TRUE(SameClub(first[i], second[i])) << i;
}

TEST_F(TeamRepositoryTest, UserCopyIsPreferredAndItsEditsSurvive) {
    std::filesystem::create_directories(base() / "data/custom");
    {
        Database db;
        ASSERT_TRUE(db.open(kCustomDbPath));
        ASSERT_TRUE(db.exec("CREATE TABLE Teams(TeamID TEXT PRIMARY KEY, Name TEXT, Abbr TEXT, League TEXT, "
                            "PrimaryColor TEXT, SecondaryColor TEXT);"));
        ASSERT_TRUE(db.execBound("INSERT INTO Teams VALUES (?,?,?,?,?,?);",
                                 {"anaheim", "Anaheim O'Neill", "AON", "TOP_LEAGUE", "#222222", "#333333"}));
        ASSERT_TRUE(db.execBound("INSERT INTO Teams VALUES (?,?,?,?,?,?);",
                                 {"homemade", "Homemade", "HOM", "OTHER", "", ""}));
    }
    const std::vector<TeamInfo> teams = LoadTeams();
    // The 895 built-in clubs are seeded into the user's copy as well. Anaheim is already there and
    // keeps its edited row, so only homemade comes on top: 896.
    EXPECT_EQ(teams.size(), 896u);
    ASSERT_NE(Find(teams, "anaheim"), nullptr);
    EXPECT_EQ(Find(teams, "anaheim")->Name, "Anaheim O'Neill");
    EXPECT_EQ(Find(teams, "homemade")->League, "OTHER");
    EXPECT_FALSE(Exists("data/db/qel.db"));
    const TeamJerseyColors* scheme = FindJerseyScheme("anaheim");
    ASSERT_NE(scheme, nullptr);
    // The scheme is built from the edited colour #222222, not from the built-in one; homemade has
    // no colours and so no scheme.
    EXPECT_EQ(scheme->primary[0], (Rgb{0x22, 0x22, 0x22}));
    EXPECT_EQ(FindJerseyScheme("homemade"), nullptr);
}

TEST(TeamIdRenames, FormerIdsMapOntoCurrentClubsAndNeverClashWithThem) {
    std::map<std::string, std::string> leagueOf;
    for (const TeamInfo& t : DefaultTeams()) leagueOf[t.TeamID] = t.League;
    std::set<std::string> oldIds;
    std::map<std::string, int> perLeague;
    // A former id has to occur once, must not be the id of a present club, since that club's rows
    // would be moved away, and has to lead to a club in the built-in list.
    for (const TeamIdRename& r : kTeamIdRenames) {
        const std::string oldId = r.oldId;
        EXPECT_TRUE(oldIds.insert(oldId).second) << "twice: " << oldId;
        EXPECT_EQ(leagueOf.count(oldId), 0u) << "a current id: " << oldId;
        EXPECT_TRUE(std::all_of(oldId.begin(), oldId.end(),
                                [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }))
            << oldId;
        // An ASSERT, because operator[] below would add an empty league for an id that is missing
        // from the map.
        ASSERT_EQ(leagueOf.count(r.newId), 1u) << "not a club: " << r.newId;
        ++perLeague[leagueOf[r.newId]];
        // Outside WOMEN_TOP_LEAGUE a former id needs at least one character before a closing _w;
        // the former ids of that league are not held to this.
        if (leagueOf[r.newId] != "WOMEN_TOP_LEAGUE") {
            EXPECT_TRUE(oldId.size() > 2 && oldId.compare(oldId.size() - 2, 2, "_w") == 0) << oldId;
        }
    }
    EXPECT_EQ(perLeague["WOMEN_COLLEGE_TIER_1"], 12);
    EXPECT_EQ(perLeague["WOMEN_COLLEGE_TIER_2"], 48);
    EXPECT_EQ(perLeague["WOMEN_TOP_LEAGUE"], 16);
}

TEST_F(TeamRepositoryTest, FormerIdsMoveToTheCurrentIdsOnce) {
    Database db;
    OpenShipped(db);
    // Two renames for two cases: the current id of the first is not in the table yet, so the club
    // moves; that of the last is already there.
    const TeamIdRename& rename = kTeamIdRenames[0];
    const TeamIdRename& taken = kTeamIdRenames[kTeamIdRenameCount - 1];
    ASSERT_TRUE(db.exec("CREATE TABLE Teams(TeamID TEXT PRIMARY KEY, Name TEXT, Abbr TEXT, League TEXT, "
                        "PrimaryColor TEXT, SecondaryColor TEXT);"
                        "CREATE TABLE TeamRosters(TeamID TEXT, PlayerID INTEGER, LineNo INTEGER, Role INTEGER, "
                        "IsGoalie INTEGER);"));
    ASSERT_TRUE(db.execBound("INSERT INTO Teams VALUES (?, 'Old Name', 'OLD', 'WOMEN_COLLEGE_TIER_1', '', '');",
                             {rename.oldId}));
    ASSERT_TRUE(db.execBound("INSERT INTO TeamRosters VALUES (?, 1, 0, 1, 0), (?, 2, 0, 2, 0);",
                             {rename.oldId, rename.oldId}));
    // A former id whose current id is already in the table.
    ASSERT_TRUE(db.execBound("INSERT INTO Teams VALUES (?, 'Stale', 'STA', 'X', '', ''), (?, 'Current', 'CUR', "
                             "'WOMEN_TOP_LEAGUE', '', '');",
                             {taken.oldId, taken.newId}));
    ASSERT_TRUE(db.execBound("INSERT INTO TeamRosters VALUES (?, 3, 0, 1, 0);", {taken.oldId}));
    db.close();

    LoadTeams();
    ASSERT_TRUE(db.open(kShippedDbPath));
    EXPECT_EQ(db.queryBound("SELECT Name FROM Teams WHERE TeamID = ?;", {rename.newId}), (DbRows{{"Old Name"}}));
    EXPECT_TRUE(db.queryBound("SELECT 1 FROM Teams WHERE TeamID = ?;", {rename.oldId}).empty());
    EXPECT_EQ(db.queryBound("SELECT COUNT(*) FROM TeamRosters WHERE TeamID = ?;", {rename.newId}), (DbRows{{"2"}}));
    // With the current id taken, the old club row cannot move without breaking the primary key, so
    // Stale stays where it is; its roster row still goes over to the current id.
    EXPECT_EQ(db.queryBound("SELECT Name FROM Teams WHERE TeamID = ?;", {taken.oldId}), (DbRows{{"Stale"}}));
    EXPECT_EQ(db.queryBound("SELECT Name FROM Teams WHERE TeamID = ?;", {taken.newId}), (DbRows{{"Current"}}));
    EXPECT_EQ(db.queryBound("SELECT COUNT(*) FROM TeamRosters WHERE TeamID = ?;", {taken.newId}), (DbRows{{"1"}}));
    // The 895 built-in clubs, the moved and the current one among them, plus Stale, whose id is no
    // built-in club.
    EXPECT_EQ(Cell(db, "SELECT COUNT(*) FROM Teams;"), "896");

    // Once marked, the migration never runs again on this file.
    ASSERT_TRUE(db.execBound("INSERT INTO TeamRosters VALUES (?, 9, 0, 1, 0);", {rename.oldId}));
    db.close();
    LoadTeams();
    ASSERT_TRUE(db.open(kShippedDbPath));
    EXPECT_EQ(db.queryBound("SELECT COUNT(*) FROM TeamRosters WHERE TeamID = ?;", {rename.oldId}), (DbRows{{"1"}}));
}

TEST_F(TeamRepositoryTest, AFailedMigrationLeavesNoMarkerAndNoHalfDoneChange) {
    Database db;
    OpenShipped(db);
    // A roster table of a broken layout (no TeamID column) makes the rename fail.
    ASSERT_TRUE(db.exec("CREATE TABLE TeamRosters(PlayerID INTEGER);"
                        "CREATE TABLE Teams(TeamID TEXT PRIMARY KEY, Name TEXT, Abbr TEXT, League TEXT, "
                        "PrimaryColor TEXT, SecondaryColor TEXT);"));
    // This club row could be renamed on its own, as its current id is free. It must keep the
    // former id all the same: the roster half of the migration fails, and both halves have to be
    // undone together.
    ASSERT_TRUE(db.execBound("INSERT INTO Teams VALUES (?, 'Old', 'OLD', 'WOMEN_COLLEGE_TIER_2', '', '');",
                             {kTeamIdRenames[20].oldId}));
    db.close();
    LoadTeams();
    ASSERT_TRUE(db.open(kShippedDbPath));
    EXPECT_TRUE(db.query("SELECT 1 FROM SchemaMigrations WHERE Name = 'teamIdRename1';").empty());
    EXPECT_EQ(db.queryBound("SELECT Name FROM Teams WHERE TeamID = ?;", {kTeamIdRenames[20].oldId}),
              (DbRows{{"Old"}}));
    // The other migration and the seeding still ran.
    EXPECT_FALSE(db.query("SELECT 1 FROM SchemaMigrations WHERE Name = 'intlTeamNames1';").empty());
    // The row left under its former id does not stop the seeding of the current club, so there are
    // 895 built-in clubs and one more.
    EXPECT_EQ(Cell(db, "SELECT COUNT(*) FROM Teams;"), "896");
}

TEST_F(TeamRepositoryTest, NationalTeamNamesAreRestoredOnTheFirstLoadOnly) {
    std::filesystem::create_directories(base() / "data/db");
    Database db;
    ASSERT_TRUE(db.open(kShippedDbPath));
    ASSERT_TRUE(db.exec("CREATE TABLE Teams(TeamID TEXT PRIMARY KEY, Name TEXT, Abbr TEXT, League TEXT, "
                        "PrimaryColor TEXT, SecondaryColor TEXT);"
                        "INSERT INTO Teams VALUES ('intl_can', 'Kanada', 'CAN', 'INTL', '#C8102E', '#FFFFFF');"
                        "INSERT INTO Teams VALUES ('intlw_swe', 'Sverige', 'SWE', 'OTHER', '#C8102E', '#FFFFFF');"));
    db.close();
    LoadTeams();
    ASSERT_TRUE(db.open(kShippedDbPath));
    EXPECT_EQ(Cell(db, "SELECT Name FROM Teams WHERE TeamID = 'intl_can';"), "Canada");
    // Only a row still in its national league is touched.
    EXPECT_EQ(Cell(db, "SELECT Name FROM Teams WHERE TeamID = 'intlw_swe';"), "Sverige");
    // Undoes the correction by hand after the marker is set. A load that ran the migration again
    // would turn the name back to Canada.
    ASSERT_TRUE(db.exec("UPDATE Teams SET Name = 'Kanada' WHERE TeamID = 'intl_can';"));
    db.close();
    LoadTeams();
    ASSERT_TRUE(db.open(kShippedDbPath));
    EXPECT_EQ(Cell(db, "SELECT Name FROM Teams WHERE TeamID = 'intl_can';"), "Kanada");
}

TEST_F(TeamRepositoryTest, OlderLayoutGainsColourColumnsBeforeSeeding) {
    Database db;
    OpenShipped(db);
    // The table lacks both colour columns. Seeding fills them, so they have to be added first;
    // otherwise the inserts would fail on this load and the built-in clubs would be missing from
    // the table.
    ASSERT_TRUE(db.exec("CREATE TABLE Teams(TeamID TEXT PRIMARY KEY, Name TEXT, Abbr TEXT, League TEXT);"
                        "INSERT INTO Teams VALUES ('oldclub', 'Old Club', 'OLC', 'OTHER');"));
    db.close();
    const std::vector<TeamInfo> teams = LoadTeams();
    // The built-in clubs arrive on the first load, not only on the second.
    EXPECT_EQ(teams.size(), 896u);
    const TeamInfo* old = Find(teams, "oldclub");
    ASSERT_NE(old, nullptr);
    // The added columns hold nothing for the old row, which reads as empty text. Without two valid
    // colours the club gets no scheme.
    EXPECT_EQ(old->PrimaryColor, "");
    EXPECT_EQ(old->SecondaryColor, "");
    EXPECT_EQ(FindJerseyScheme("oldclub"), nullptr);
    ASSERT_NE(Find(teams, "vegas"), nullptr);
    EXPECT_EQ(Find(teams, "vegas")->PrimaryColor, "#B4975A");
}

// CHECK (0) is false for any row, so the table exists but is still empty after seeding. An empty
// list from a database that opens is treated like having no database.
TEST_F(TeamRepositoryTest, EmptyTableFallsBackToTheBuiltInList) {
    Database db;
    OpenShipped(db);
    // A Teams table that refuses every insert yields no club.
    ASSERT_TRUE(db.exec("CREATE TABLE Teams(TeamID TEXT PRIMARY KEY, Name TEXT, Abbr TEXT, League TEXT, "
                        "PrimaryColor TEXT, SecondaryColor TEXT, CHECK (0));"));
    db.close();
    const std::vector<TeamInfo> teams = LoadTeams();
    ASSERT_EQ(teams.size(), DefaultTeams().size());
    EXPECT_TRUE(SameClub(teams.front(), DefaultTeams().front()));
}

TEST_F(TeamRepositoryTest, RowsWithoutAClubIdAreSkipped) {
    Database db;
    OpenShipped(db);
    ASSERT_TRUE(db.exec("CREATE TABLE Teams(TeamID TEXT, Name TEXT, Abbr TEXT, League TEXT, "
                        "PrimaryColor TEXT, SecondaryColor TEXT);"
                        "INSERT INTO Teams VALUES (NULL, 'Ghost', 'GHO', 'OTHER', NULL, NULL);"
                        "INSERT INTO Teams VALUES ('real', NULL, NULL, NULL, NULL, NULL);"));
    // Calls LoadAll directly, as LoadTeams would seed the built-in clubs among the stored rows.
    // NULL in the other columns turns into empty text; NULL as the club id drops the row.
    const std::vector<TeamInfo> teams = TeamRepository::LoadAll(db);
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_TRUE(SameClub(teams[0], TeamInfo{"real", "", "", "", "", ""}));
}

TEST(ClubColours, ClubsGetASchemeOnlyWithTwoValidColours) {
    // The registry is shared by the process, so these ids carry a prefix of their own. Each of the
    // last three clubs has one good colour and one bad: five digits, a letter outside hex, or none
    // at all. One bad colour is enough to lose the scheme.
    RegisterColors({
        {"ctest_ok", "A", "AAA", "OTHER", "#111111", "#F47A38"},
        {"ctest_bare", "B", "BBB", "OTHER", "111111", "f47a38"},
        {"ctest_five", "C", "CCC", "OTHER", "#11111", "#F47A38"},
        {"ctest_letter", "D", "DDD", "OTHER", "#111111", "#G47A38"},
        {"ctest_empty", "E", "EEE", "OTHER", "", "#F47A38"},
    });
    const TeamJerseyColors* ok = FindJerseyScheme("ctest_ok");
    ASSERT_NE(ok, nullptr);
    // #111111 is 17 in each channel and #F47A38 is 244, 122, 56. The colour itself comes first and
    // darker shades follow, two for the primary and one for the secondary.
    EXPECT_EQ(ok->primary, (std::vector<Rgb>{{17, 17, 17}, {12, 12, 12}, {7, 7, 7}}));
    EXPECT_EQ(ok->secondary, (std::vector<Rgb>{{244, 122, 56}, {158, 79, 36}}));
    const TeamJerseyColors* bare = FindJerseyScheme("ctest_bare");
    ASSERT_NE(bare, nullptr);
    // The # is optional, and the case of the digits does not matter.
    EXPECT_EQ(bare->secondary, ok->secondary);
    EXPECT_EQ(FindJerseyScheme("ctest_five"), nullptr);
    EXPECT_EQ(FindJerseyScheme("ctest_letter"), nullptr);
    EXPECT_EQ(FindJerseyScheme("ctest_empty"), nullptr);
}

TEST(ClubColours, EveryBuiltInClubGetsItsScheme) {
    RegisterColors(DefaultTeams());
    for (const TeamInfo& t : DefaultTeams()) {
        const TeamJerseyColors* s = FindJerseyScheme(t.TeamID);
        ASSERT_NE(s, nullptr) << t.TeamID;
        ASSERT_EQ(s->primary.size(), 3u);
        ASSERT_EQ(s->secondary.size(), 2u);
        EXPECT_EQ(s->primary[0], *ParseHexColor(t.PrimaryColor)) << t.TeamID;
    }
    // A second registration replaces, it does not append.
    const size_t size = JerseyRegistry().size();
    RegisterColors(DefaultTeams());
    EXPECT_EQ(JerseyRegistry().size(), size);
}

// ---- labels -----------------------------------------------------------------

TEST(ClubLabels, LeagueTagsOfEveryCode) {
    // A tag is W for a WOMEN_ code, the initial of the word that follows, and the closing number:
    // WOMEN_COLLEGE_TIER_2 gives WC2. LEAGUE and TIER add nothing. The last rows are edge cases:
    // 1A is not a pure number and is dropped, and an empty end adds nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"TOP_LEAGUE", "T"},           {"FARM_LEAGUE_TIER_1", "F1"},    {"FARM_LEAGUE_TIER_2", "F2"},
        {"FARM_LEAGUE_TIER_3", "F3"},  {"FARM_LEAGUE_TIER_4", "F4"},    {"JUNIOR_TIER_1", "J1"},
        {"JUNIOR_TIER_2", "J2"},       {"COLLEGE_TIER_1", "C1"},        {"COLLEGE_TIER_2", "C2"},
        {"EURO", "E"},                 {"OTHER", "O"},                  {"WOMEN_TOP_LEAGUE", "WT"},
        {"WOMEN_JUNIOR_TIER_1", "WJ1"}, {"WOMEN_EURO", "WE"},           {"WOMEN_COLLEGE_TIER_1", "WC1"},
        {"WOMEN_COLLEGE_TIER_2", "WC2"}, {"WOMEN_OTHER", "WO"},         {"INTL", "I"},
        {"WOMEN_INTL", "WI"},          {"", ""},                        {"WOMEN_", "W"},
        {"X_12", "X12"},               {"X_1A", "X"},                   {"X_", "X"},
    };
    for (const auto& [code, tag] : cases) EXPECT_EQ(LeagueTag(code), tag) << code;
}

TEST(ClubLabels, NamesakesCarryTheirLeagueTag) {
    // Labels are keyed by club id, and a tag comes only with a shared name. It tells leagues
    // apart, not clubs: both Twins are in EURO and get the same label. Without a league there is
    // no tag and there are no empty brackets.
    const auto labels = ClubDisplayLabels({
        {"riv1", "Riverton", "RIV", "TOP_LEAGUE", "", ""},
        {"riv2", "Riverton", "RIV", "WOMEN_TOP_LEAGUE", "", ""},
        {"dup1", "Twin", "TWI", "EURO", "", ""},
        {"dup2", "Twin", "TWI", "EURO", "", ""},
        {"solo", "Solo", "SOL", "EURO", "", ""},
        {"nol1", "Nowhere", "NOW", "", "", ""},
        {"nol2", "Nowhere", "NOW", "", "", ""},
    });
    EXPECT_EQ(labels.at("riv1"), "Riverton(T)");
    EXPECT_EQ(labels.at("riv2"), "Riverton(WT)");
    EXPECT_EQ(labels.at("dup1"), "Twin(E)");
    EXPECT_EQ(labels.at("dup2"), "Twin(E)");
    EXPECT_EQ(labels.at("solo"), "Solo");
    EXPECT_EQ(labels.at("nol1"), "Nowhere");
}

TEST(ClubLabels, LongNamesLoseOneLeadingPrefixOnly) {
    // The tag counts towards the length: 17 characters plus (WC1) make 22, which is too long,
    // while 20 still fit. One prefix at most is cut, so jr2 goes from 24 to 21 characters and
    // keeps its "U of"; a long name without a prefix stays as it is.
    const auto labels = ClubDisplayLabels({
        {"u24", "U of Abcdefghijklmnopqrs", "AAA", "COLLEGE_TIER_1", "", ""},  // 24 characters
        {"u20", "U of Abcdefghijklmno", "BBB", "COLLEGE_TIER_1", "", ""},      // 20 characters
        {"wc1", "U of Abcdefghijkl", "CCC", "WOMEN_COLLEGE_TIER_1", "", ""},   // 17 + "(WC1)"
        {"wc2", "U of Abcdefghijkl", "CCC", "WOMEN_COLLEGE_TIER_2", "", ""},
        {"jr1", "Jr Abcdefghijklmnopqrs", "DDD", "JUNIOR_TIER_1", "", ""},
        {"jr2", "Jr U of Abcdefghijklmnop", "EEE", "JUNIOR_TIER_1", "", ""},
        {"nop", "Abcdefghijklmnopqrstuvwxyz", "FFF", "EURO", "", ""},
    });
    EXPECT_EQ(labels.at("u24"), "Abcdefghijklmnopqrs");
    EXPECT_EQ(labels.at("u20"), "U of Abcdefghijklmno");
    EXPECT_EQ(labels.at("wc1"), "Abcdefghijkl(WC1)");
    EXPECT_EQ(labels.at("wc2"), "Abcdefghijkl(WC2)");
    EXPECT_EQ(labels.at("jr1"), "Abcdefghijklmnopqrs");
    EXPECT_EQ(labels.at("jr2"), "U of Abcdefghijklmnop");
    EXPECT_EQ(labels.at("nop"), "Abcdefghijklmnopqrstuvwxyz");
}

TEST(ClubLabels, ALaterClubOfTheSameIdReplacesTheEarlierLabel) {
    const auto labels = ClubDisplayLabels({{"same", "First", "FIR", "EURO", "", ""},
                                           {"same", "Second", "SEC", "EURO", "", ""}});
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels.at("same"), "Second");
}

TEST(ClubLabels, BuiltInNamesakesAreToldApart) {
    const auto labels = ClubDisplayLabels(DefaultTeams());
    // Namesakes from the built-in list itself: here the pairs differ in their league, so the tag
    // is enough to tell them apart.
    EXPECT_EQ(labels.at("calgary"), "Calgary(T)");
    EXPECT_EQ(labels.at("calgaryfarm"), "Calgary(F1)");
    EXPECT_EQ(labels.at("boston"), "Boston(T)");
    EXPECT_EQ(labels.at("wtl_boston"), "Boston(WT)");
    EXPECT_EQ(labels.at("intl_can"), "Canada(I)");
    EXPECT_EQ(labels.at("intlw_can"), "Canada(WI)");
}

// ---- look-ups -------------------------------------------------------------------

TEST_F(TeamRepositoryTest, LookUpsAnswerFromTheClubIndex) {
    // No database here: the index is built from the built-in clubs.
    EXPECT_EQ(ClubNameFor("stlouis"), "St. Louis");
    EXPECT_EQ(ClubAbbrFor("stlouis"), "STL");
    EXPECT_EQ(ClubLeagueFor("stlouis"), "TOP_LEAGUE");
    EXPECT_EQ(ClubLeagueFor("intlw_can"), "WOMEN_INTL");
    EXPECT_EQ(ClubLabelFor("calgaryfarm"), "Calgary(F1)");
    EXPECT_EQ(ClubLabelFor("vegas"), "Vegas");
    // Empty and unknown ids.
    const std::string unknown = "no_such_club";
    EXPECT_EQ(ClubNameFor(""), "");
    EXPECT_EQ(ClubAbbrFor(""), "");
    EXPECT_EQ(ClubLeagueFor(""), "");
    EXPECT_EQ(ClubLabelFor(""), "");
    // The addresses are compared: for an unknown id the caller's own string comes back by
    // reference. The argument therefore has to outlive the result, which is why the id is held in
    // a named variable and not passed as a literal.
    EXPECT_EQ(&ClubNameFor(unknown), &unknown);
    EXPECT_EQ(&ClubAbbrFor(unknown), &unknown);
    EXPECT_EQ(&ClubLabelFor(unknown), &unknown);
    // The league look-up is the exception: an id is no league code, so an unknown club gives an
    // empty text.
    EXPECT_EQ(ClubLeagueFor(unknown), "");
    // Answers point into the process-wide index and stay put.
    EXPECT_EQ(&ClubNameFor("vegas"), &ClubNameFor(std::string("vegas")));
}
