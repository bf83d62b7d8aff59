// The league world of a new franchise: which clubs it holds for a men's and a
// women's franchise, the user's club left as the caller set it, the same
// players on a second build (read back from the league database a fresh
// install creates), the conversion of match rosters and the parent order.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/leagueWorld.h"
#include "league/database.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"
#include "league/rosterLoader.h"
#include "support/tempBase.h"

namespace {

// Each test sets up a Franchise, hands it to BuildLeagueWorld with a seed and then compares
// f.clubRosters with a second source: the default club table, a freshly generated roster, or the
// serialized text of another build. The helpers below supply that second source and a starting
// franchise whose own club sits in f.roster, apart from clubRosters. Tests that touch the database
// depend on the order of builds, since the first build in an empty base creates the file and later
// ones read it. The last two tests need neither, as they check a roster conversion and an ordering
// function directly.
class LeagueWorldTest : public testsupport::TempBase {};

// Derives the expected ids from DefaultTeams by league name alone, so the comparison does not lean
// on the code that builds the world. The user's club is left out because its players live in
// f.roster.
std::set<std::string> ExpectedClubs(bool women, const std::string& userClub) {
    std::set<std::string> ids;
    for (const TeamInfo& team : DefaultTeams()) {
        // With a start position of 0, rfind can match only at the front, so this is a prefix test:
        // WOMEN_TOP_LEAGUE matches, while TOP_LEAGUE gives npos and counts as a men's league.
        const bool womenClub = team.League.rfind("WOMEN_", 0) == 0;
        if (womenClub != women || team.TeamID == userClub) continue;
        // The prefix test has already settled the gender, so the men's and women's names of both
        // excluded leagues can stand in one condition.
        if (team.League == "OTHER" || team.League == "INTL" || team.League == "WOMEN_OTHER" ||
            team.League == "WOMEN_INTL")
            continue;
        ids.insert(team.TeamID);
    }
    return ids;
}

std::set<std::string> Keys(const Franchise& f) {
    std::set<std::string> ids;
    for (const auto& [club, roster] : f.clubRosters) ids.insert(club);
    return ids;
}

// Takes the first match in table order, so tests name a league and not a fixed club. An empty
// string means that no default club plays in that league.
std::string FirstClubOf(const std::string& league) {
    for (const TeamInfo& team : DefaultTeams()) {
        if (team.League == league) return team.TeamID;
    }
    return {};
}

// A franchise as the team picker sets it up: the user's club loaded, one
// player marked so a reload would show.
Franchise NewFranchise(const std::string& league, const std::string& club) {
    Franchise f;
    f.league = league;
    f.playerTeam = club;
    f.startYear = 2031;
    // The generator arguments here are the same ones the later tests use to work out which players
    // a club should have.
    f.roster = FromGameRoster(GenerateRoster(club, TeamTemplate(club), 1, nullptr));
    f.roster.mainSkaters[0].player.name = "Marked By The Picker";
    return f;
}

}  // namespace

TEST_F(LeagueWorldTest, MensWorldHoldsEveryMensClubButTheRestOfTheWorldNationsAndTheUser) {
    Franchise f = NewFranchise("TOP_LEAGUE", "anaheim");
    BuildLeagueWorld(f, 17);

    EXPECT_EQ(Keys(f), ExpectedClubs(false, "anaheim"));
    EXPECT_EQ(f.clubRosters.count("anaheim"), 0u);
    for (const auto& [club, roster] : f.clubRosters) {
        // Checks the club id itself, whereas ExpectedClubs filters on the league name. A national
        // side listed under another league would still be caught here.
        EXPECT_NE(club.rfind("intl", 0), 0u) << club;
        // 18 skaters are four lines of three forwards plus three pairs of defenders: 12 + 6.
        EXPECT_EQ(roster.mainSkaters.size(), 18u) << club;
        EXPECT_GE(roster.mainGoalies.size(), 2u) << club;
        EXPECT_EQ(roster.scratchedSkaters.size(), 3u) << club;
    }
    // The user's club keeps the caller's players and is seeded like the rest.
    EXPECT_EQ(f.roster.mainSkaters[0].player.name, "Marked By The Picker");
    EXPECT_EQ(f.roster.scratchedSkaters.size(), 3u);
    // FromGameRoster hands out no contracts, so the ones found here were added by the world build.
    for (const FranchisePlayer& p : f.roster.mainSkaters) EXPECT_TRUE(HasContract(p.contract));
}

TEST_F(LeagueWorldTest, WomensWorldHoldsOnlyWomensLeaguesOutsideOtherAndNations) {
    const std::string club = FirstClubOf("WOMEN_TOP_LEAGUE");
    // Stops the test early, because an empty id would make the franchise and the checks on it
    // meaningless.
    ASSERT_FALSE(club.empty());
    Franchise f = NewFranchise("WOMEN_TOP_LEAGUE", club);
    BuildLeagueWorld(f, 3);

    EXPECT_EQ(Keys(f), ExpectedClubs(true, club));
    EXPECT_EQ(f.clubRosters.count(club), 0u);
    for (const auto& [id, roster] : f.clubRosters) {
        // Looks the league up again from the id, so each stored club is checked by itself as well
        // as through the set comparison.
        const std::string league = LeagueForTeam(id);
        EXPECT_EQ(league.rfind("WOMEN_", 0), 0u) << id;
        EXPECT_NE(league, "WOMEN_OTHER");
        EXPECT_NE(league, "WOMEN_INTL");
    }
}

TEST_F(LeagueWorldTest, FreshInstallStoresTheWorldSoASecondBuildReadsTheSamePlayers) {
    // The first build must start without a database. With one already there, it would read players
    // and the test would no longer cover the fresh install.
    ASSERT_FALSE(Exists("data/db/qel.db"));
    Franchise first = NewFranchise("TOP_LEAGUE", "boston");
    BuildLeagueWorld(first, 1);
    EXPECT_TRUE(FileIsPresent(ResolveDbPath(kShippedDbPath)));

    Franchise second = NewFranchise("TOP_LEAGUE", "boston");
    // The seeds differ, 1 and then 999, so equal text means that nothing SerializeFranchise writes
    // here varies with the seed.
    BuildLeagueWorld(second, 999);
    EXPECT_EQ(SerializeFranchise(first), SerializeFranchise(second));

    // The second build really comes from the stored rows: a stored change shows.
    const std::string club = FirstClubOf("EURO");
    // The key is taken from the first build and used to address the stored row. This works only
    // because both builds agree on the players.
    const uint64_t key = first.clubRosters.at(club).mainSkaters[0].player.key;
    {
        // The inner block ends this connection's life before the third build opens the same file.
        Database db;
        ASSERT_TRUE(db.open(ResolveDbPath(kShippedDbPath)));
        ASSERT_TRUE(db.exec("UPDATE Players SET PlayerName='Stored Only' WHERE PlayerKey=" + std::to_string(key) + ";"));
    }
    Franchise third = NewFranchise("TOP_LEAGUE", "boston");
    BuildLeagueWorld(third, 5);
    EXPECT_EQ(third.clubRosters.at(club).mainSkaters[0].player.name, "Stored Only");
}

// However early or late the world build of a fresh install is stopped, the
// league database holds the club table and every club's players together or
// none of them, never a club in part; the next build finishes the world.
TEST_F(LeagueWorldTest, AKillDuringAFreshBuildLeavesTheWholeWorldOrNothing) {
    const std::string path = ResolveDbPath(kShippedDbPath);
    auto one = [](Database& db, const std::string& sql) {
        const DbRows rows = db.query(sql);
        return rows.empty() || rows[0].empty() ? std::string("<none>") : rows[0][0];
    };
    auto removeDatabase = [&] {
        // The journal has to go with the database: SQLite could otherwise take a leftover one as
        // belonging to the new file of the same name. Removing a file that does not exist is no
        // error.
        std::filesystem::remove(path);
        std::filesystem::remove(path + "-journal");
    };
    Franchise after;
    // Each round starts without a database, so every delay interrupts a first build and not the
    // reading of a finished one.
    for (int delayMs : {0, 5, 15, 30, 60, 120}) {
        removeDatabase();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Franchise f = NewFranchise("TOP_LEAGUE", "boston");
            BuildLeagueWorld(f, 1);
            // _exit ends the child at once. A plain return would let it go on as a second copy of
            // the test runner, with its own results and exit handlers.
            _exit(0);
        }
        // usleep counts microseconds, so a delay of 5 becomes 5000.
        usleep(static_cast<useconds_t>(delayMs) * 1000);
        // A child that has already finished stays a zombie until waitpid, so its process id cannot
        // have passed to another process and the signal harms nothing.
        kill(child, SIGKILL);
        int status = 0;
        // Waiting comes before opening the file: once the child is reaped, it can no longer write
        // or hold a lock.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A kill before the file was created leaves nothing to inspect, which is one of the
        // allowed outcomes.
        if (FileIsPresent(path)) {
            Database db;
            ASSERT_TRUE(db.open(path)) << delayMs;
            // SQLite rolls back a journal left by a killed writer when the file is next read, so
            // the queries below see committed data only.
            EXPECT_EQ(one(db, "PRAGMA integrity_check;"), "ok") << delayMs;
            const std::string tables = one(db, "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('Teams', 'TeamRosters');");
            // A count of 0 means that the stop came before the world was committed. A count of 1
            // would mean that one table was committed without the other.
            if (tables != "0") {
                ASSERT_EQ(tables, "2") << "the club table without the rosters, after " << delayMs << " ms";
                EXPECT_NE(one(db, "SELECT COUNT(*) FROM Teams;"), "0") << delayMs;
                EXPECT_NE(one(db, "SELECT COUNT(*) FROM TeamRosters;"), "0") << delayMs;
                // A whole club is 18 skaters and 2 goalies, so the inner query lists each club
                // whose row count is not 20, and the outer one must count none.
                EXPECT_EQ(one(db, "SELECT COUNT(*) FROM (SELECT TeamID FROM TeamRosters GROUP BY TeamID "
                                  "HAVING COUNT(*) <> 20);"),
                          "0")
                    << "a club stored in part, after " << delayMs << " ms";
            }
        }
        // Only this round's result is kept in after. It is compared below with a build that was
        // never interrupted.
        if (delayMs == 30) {
            // What this stop left is finished by the next build.
            after = NewFranchise("TOP_LEAGUE", "boston");
            BuildLeagueWorld(after, 1);
        }
    }
    removeDatabase();
    Franchise fresh = NewFranchise("TOP_LEAGUE", "boston");
    BuildLeagueWorld(fresh, 1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole serialized franchises.
    EXPECT_TRUE(SerializeFranchise(after) == SerializeFranchise(fresh));
}

TEST_F(LeagueWorldTest, WithoutADatabaseEveryClubIsGeneratedFromItsIdAndNumberedFromOne) {
    // With a plain file at this path, no folder of that name can be made, so no database can be
    // created inside it.
    WriteFile("data/db", "a file where the database folder belongs\n");
    Franchise f = NewFranchise("TOP_LEAGUE", "anaheim");
    BuildLeagueWorld(f, 4);
    EXPECT_EQ(Keys(f), ExpectedClubs(false, "anaheim"));
    for (const std::string& club : {FirstClubOf("EURO"), FirstClubOf("JUNIOR_TIER_2"), std::string("boston")}) {
        const Roster generated = GenerateRoster(club, TeamTemplate(club), 1, nullptr);
        const FranchiseRoster& built = f.clubRosters.at(club);
        EXPECT_EQ(built.mainSkaters[0].player.id, 1) << club;
        // Numbering runs through the skaters first, 1 to 18, so the goalies get 19 and 20.
        EXPECT_EQ(built.mainGoalies[1].player.id, 20) << club;
        // Equal keys show that the generator, given nothing but the club id and its template,
        // reproduces the player in the built world.
        EXPECT_EQ(built.mainSkaters[0].player.key, generated.lines[0][0].key) << club;
        EXPECT_EQ(built.mainGoalies[0].player.name, generated.goalies[0].name) << club;
    }
}

TEST_F(LeagueWorldTest, ASecondCallOnABuiltWorldChangesNothingWhateverTheSeed) {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "anaheim";
    // A single club with one skater is enough to count as a built world: the build neither adds
    // the other clubs nor fills up this one.
    FranchiseRoster lone;
    lone.mainSkaters.resize(1);
    f.clubRosters.emplace("boston", lone);
    const std::string before = SerializeFranchise(f);
    // The seeds include both ends of the 32-bit range, 0 and 0xFFFFFFFF.
    for (uint32_t seed : {0u, 1u, 0xFFFFFFFFu}) {
        BuildLeagueWorld(f, seed);
        EXPECT_EQ(SerializeFranchise(f), before);
    }
}

TEST_F(LeagueWorldTest, YoungSkatersAreSoftenedOutsideTheTopLeaguesButNotCustomPlayers) {
    const std::string farm = FirstClubOf("FARM_LEAGUE_TIER_1");
    const std::string top = "boston";
    std::vector<TeamInfo> clubs;
    for (const TeamInfo& t : DefaultTeams()) {
        if (t.TeamID == farm || t.TeamID == top) clubs.push_back(t);
    }
    // Every place an 18-year-old of 80 in each rating; the first one custom.
    auto load = [](const std::string& club) {
        Roster r = GenerateRoster(club, TeamTemplate(club), 1, nullptr);
        for (int i = 0; i < kRosterSkaters; ++i) {
            Player& p = SkaterAtPlace(r, i);
            p.age = 18;
            // Ids run upward from 100, so the skater in the first place has the one id passed as
            // custom in the build call below.
            p.id = 100 + i;
            for (int j = 0; j < SkaterRatings::kCount; ++j) p.ratings[j] = 80;
        }
        return FromGameRoster(r);
    };
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "anaheim";
    f.startYear = 2030;
    // This form takes the club list and the loader from the caller, so the test decides exactly
    // which players go in.
    BuildLeagueWorldFrom(f, clubs, load, AffiliationMap{}, {100});

    const FranchiseRoster& farmRoster = f.clubRosters.at(farm);
    EXPECT_EQ(farmRoster.mainSkaters[0].player.ratings[0], 80);  // custom
    // Starts at 1 to pass over the custom player. Everyone else drops from 80 to 72 in each
    // rating.
    for (size_t i = 1; i < farmRoster.mainSkaters.size(); ++i) {
        for (int j = 0; j < SkaterRatings::kCount; ++j) EXPECT_EQ(farmRoster.mainSkaters[i].player.ratings[j], 72);
    }
    // The same 18-year-olds in a top league club stay at 80, so age alone does not lower a rating.
    for (const FranchisePlayer& p : f.clubRosters.at(top).mainSkaters) EXPECT_EQ(p.player.ratings[5], 80);
}

TEST(FromGameRoster, ForwardsLineByLineThenPairsThenGoaliesWithExperienceFromAge) {
    Roster r;
    int id = 1;
    // Ids are handed out in the order the conversion must keep: 1 to 12 for the lines, then 13 to
    // 18 for the pairs.
    for (auto& line : r.lines)
        for (Player& p : line) {
            p.id = id++;
            p.age = 25;
        }
    for (auto& pair : r.pairs)
        for (Player& p : pair) {
            p.id = id++;
            p.age = 17;
        }
    r.lines[0][1].experienceYears = 5;
    r.goalies[0].id = 50;
    r.goalies[0].age = 30;
    r.goalies[1].id = -7;  // copied as it is
    r.goalies[1].age = 12;
    // The hurt player must not turn up in the result: the main squad stays at 18 and the scratched
    // list stays empty.
    r.hurt.push_back({});

    const FranchiseRoster fr = FromGameRoster(r);
    ASSERT_EQ(fr.mainSkaters.size(), 18u);
    ASSERT_EQ(fr.mainGoalies.size(), 2u);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(fr.mainSkaters[i].player.id, i + 1);
    // Without stored experience, the years are the age less 17, so 25 gives 8 and the goalie of 30
    // gives 13.
    EXPECT_EQ(fr.mainSkaters[0].player.experienceYears, 8);
    EXPECT_EQ(fr.mainSkaters[0].seasons, 8);
    // A stored experience of 5 wins over the 8 that the age of 25 would give.
    EXPECT_EQ(fr.mainSkaters[1].seasons, 5);
    // Index 12 is the first defender. At 17 the difference is 0, but the result is never below 1,
    // as the goalie of 12 shows too.
    EXPECT_EQ(fr.mainSkaters[12].player.experienceYears, 1);
    EXPECT_EQ(fr.mainSkaters[12].seasons, 1);
    EXPECT_EQ(fr.mainGoalies[0].player.id, 50);
    EXPECT_EQ(fr.mainGoalies[0].seasons, 13);
    EXPECT_EQ(fr.mainGoalies[1].player.id, -7);
    EXPECT_EQ(fr.mainGoalies[1].seasons, 1);
    EXPECT_TRUE(fr.scratchedSkaters.empty());
    EXPECT_TRUE(fr.farmGoalies.empty());
    EXPECT_FALSE(HasContract(fr.mainSkaters[0].contract));
}

TEST(ParentBefore, ByteOrderWithTheShorterIdFirst) {
    // The cases pin a strict order on unsigned bytes: equal ids give false, "Zed" precedes "abc"
    // because Z is 0x5A and a is 0x61, and the byte 0xC3 sorts after z. Compared as signed chars,
    // 0xC3 would be negative and come first.
    struct Case {
        const char* a;
        const char* b;
        bool before;
    } cases[] = {{"ab", "abc", true}, {"abc", "ab", false}, {"Zed", "abc", true}, {"abc", "Zed", false},
                 {"same", "same", false}, {"", "a", true}, {"anaheim", "boston", true}, {"\xC3\xA9", "z", false}};
    for (const Case& c : cases) EXPECT_EQ(ParentBefore(c.a, c.b), c.before) << c.a << " / " << c.b;
}
