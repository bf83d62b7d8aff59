// Created players taken into a franchise's free-agent pool: only those of
// the franchise's gender who play for no stored club and whom the franchise
// does not hold yet, a player whose rows do not read left out, and the
// database only read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "franchise/franchise.h"
#include "franchise/libraryIntake.h"
#include "league/database.h"
#include "league/rosterRepository.h"
#include "support/tempBase.h"

namespace {

// Fills a league database with created players, then lets TakeCreatedPlayers move the fitting ones
// into a franchise's freeAgentPool and checks its returned count against the pool. Skaters and
// goalies land in separate lists of the pool, while the count covers both. The franchise's league
// decides which gender is taken.
class LibraryIntake : public testsupport::TempBase {};

Player Skater(const std::string& name) {
    Player p;
    p.name = name;
    p.jersey = 12;
    p.age = 24;
    for (int i = 0; i < SkaterRatings::kCount; ++i) p.ratings[i] = 60;
    return p;
}

Goalie Keeper(const std::string& name) {
    Goalie g;
    g.name = name;
    g.jersey = 30;
    g.age = 26;
    for (int i = 0; i < GoalieRatings::kCount; ++i) g.ratings[i] = 65;
    return g;
}

// Reads the raw file in binary mode, so that two calls can show whether a single byte of the
// database changed.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST_F(LibraryIntake, OnlyFreeCreatedPlayersOfTheFranchisesGenderJoinThePoolOnce) {
    const std::string path = (base() / "league.db").string();
    int rostered = -1;
    int broken = -1;
    {
        // The setup has its own connection in an inner block, which ends before the bytes are read
        // for the later comparison.
        Database db;
        ASSERT_TRUE(db.open(path));
        RosterRepository::EnsureSchema(db);
        ASSERT_GE(RosterRepository::InsertCustomPlayer(db, Skater("Free Man"), -1, 'M'), 0);
        ASSERT_GE(RosterRepository::InsertCustomGoalie(db, Keeper("Free Keeper"), -1, 'M'), 0);
        ASSERT_GE(RosterRepository::InsertCustomPlayer(db, Skater("Free Woman"), -1, 'W'), 0);
        rostered = RosterRepository::InsertCustomPlayer(db, Skater("Signed Man"), -1, 'M');
        // The roster row is what makes this player taken: he is created like the others and
        // differs only in being listed for a club.
        ASSERT_TRUE(db.exec("INSERT INTO TeamRosters (TeamID, PlayerID, LineNo, Role) VALUES ('boston', " +
                            std::to_string(rostered) + ", 1, 0);"));
        broken = RosterRepository::InsertCustomPlayer(db, Skater("Broken Rows"), -1, 'M');
        // Removing the attribute rows leaves a player who is still listed but has no ratings to
        // read. He must be skipped without stopping the rest.
        ASSERT_TRUE(db.exec("DELETE FROM PlayerAttributes WHERE PlayerID=" + std::to_string(broken) + ";"));
    }
    const std::string before = Bytes(path);

    Franchise men;
    men.league = "TOP_LEAGUE";
    men.playerTeam = "anaheim";
    Database db;
    ASSERT_TRUE(db.open(path));
    // Of the five created players, the skater and the goalie who are free count. The woman, the
    // rostered man and the one without attributes do not.
    EXPECT_EQ(TakeCreatedPlayers(men, db), 2);
    ASSERT_EQ(men.freeAgentPool.mainSkaters.size(), 1u);
    EXPECT_EQ(men.freeAgentPool.mainSkaters[0].player.name, "Free Man");
    EXPECT_EQ(men.freeAgentPool.mainSkaters[0].contract.id, 0) << "a free agent holds no contract";
    ASSERT_EQ(men.freeAgentPool.mainGoalies.size(), 1u);
    EXPECT_EQ(men.freeAgentPool.mainGoalies[0].player.name, "Free Keeper");
    // The pool filled by the first call is what makes the second one return 0.
    EXPECT_EQ(TakeCreatedPlayers(men, db), 0) << "each player once";

    // A new franchise on the same database still finds her, so the men's intake neither used up
    // nor marked any rows.
    Franchise women;
    women.league = "WOMEN_TOP_LEAGUE";
    women.playerTeam = "w_boston";
    EXPECT_EQ(TakeCreatedPlayers(women, db), 1);
    ASSERT_EQ(women.freeAgentPool.mainSkaters.size(), 1u);
    EXPECT_EQ(women.freeAgentPool.mainSkaters[0].player.name, "Free Woman");
    // Closing first means that anything the connection would still write is in the file before the
    // bytes are compared.
    db.close();
    EXPECT_EQ(Bytes(path), before) << "the user's database is only read";
}

TEST_F(LibraryIntake, ACreatedPlayerJoinsWithThePlaceAndToneHeWasMadeWith) {
    const std::string path = (base() / "league.db").string();
    Database db;
    ASSERT_TRUE(db.open(path));
    Player wing = Skater("Right Wing");
    // A role other than the one Skater leaves in place shows that the stored role is read back.
    wing.role = LineupRole::RightWing;
    ASSERT_GE(RosterRepository::InsertCustomPlayer(db, wing, 5, 'M'), 0);
    ASSERT_GE(RosterRepository::InsertCustomGoalie(db, Keeper("Dark Keeper"), 4, 'M'), 0);
    Franchise men;
    men.league = "TOP_LEAGUE";
    men.playerTeam = "anaheim";
    // Both must arrive, as the checks below index the first skater and the first goalie.
    ASSERT_EQ(TakeCreatedPlayers(men, db), 2);
    ASSERT_EQ(men.freeAgentPool.mainSkaters.size(), 1u);
    EXPECT_EQ(men.freeAgentPool.mainSkaters[0].player.role, LineupRole::RightWing);
    EXPECT_EQ(men.freeAgentPool.mainSkaters[0].player.skinTone, 5);
    ASSERT_EQ(men.freeAgentPool.mainGoalies.size(), 1u);
    EXPECT_EQ(men.freeAgentPool.mainGoalies[0].player.skinTone, 4);
}

}  // namespace
