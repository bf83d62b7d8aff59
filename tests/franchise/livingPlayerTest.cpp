// The living-player look-up: search order, the identity it fills, and keys
// it never finds.
#include <gtest/gtest.h>

#include "franchise/livingPlayer.h"
#include "franchiseTestWorld.h"

using namespace testworld;

// Key 7 stands on two club rosters at once, and the ages 30 and 31 tell which record answered.
// Calgary is filled first and boston second, yet boston is expected, so neither the order of
// filling nor the kind of list decides, only the club id.
TEST(LivingPlayer, SearchesTheUsersClubThenClubsByIdThenThePool) {
    Franchise f = World();
    FranchisePlayer twice = Skater(7, LineupRole::LeftWing, 70);
    twice.player.age = 30;
    f.clubRosters["calgary"].farmSkaters.push_back(twice);
    twice.player.age = 31;
    f.clubRosters["boston"].scratchedSkaters.push_back(twice);
    f.freeAgentPool.mainSkaters.push_back(Skater(8, LineupRole::RightDefence, 64));
    f.freeAgentPool.mainGoalies.push_back(Goaltender(9, 72));

    LivingPlayerIdentity id;
    ASSERT_TRUE(FindLivingPlayer(f, 7, id));
    EXPECT_EQ(id.club, "boston");  // the smaller id wins on a damaged save
    EXPECT_EQ(id.age, 31);
    EXPECT_EQ(id.position, "LW");
    EXPECT_EQ(id.overall, 70);

    // This copy still carries age 31, like boston's record, so the club name is the only field
    // that shows the answer now comes from the user's roster.
    f.roster.mainSkaters.push_back(twice);
    ASSERT_TRUE(FindLivingPlayer(f, 7, id));
    EXPECT_EQ(id.club, "anaheim");  // and the user's club before any other

    ASSERT_TRUE(FindLivingPlayer(f, 8, id));
    EXPECT_EQ(id.club, "");
    EXPECT_EQ(id.position, "RD");
    ASSERT_TRUE(FindLivingPlayer(f, 9, id));
    EXPECT_EQ(id.club, "");
    EXPECT_EQ(id.isGoalie, 1);
    EXPECT_EQ(id.position, "G");
    EXPECT_EQ(id.archetypeCode, "GOL");
    EXPECT_EQ(id.archetypeLabel, "");
    EXPECT_EQ(id.overall, 72);
}

// Key 5 exists only as a retired record, in the world's list and in the roster's own. Key 0 does
// match a skater in the pool and must still be refused, while 99 is on no list. The name set
// beforehand shows that a failed look-up leaves the caller's identity as it was.
TEST(LivingPlayer, RetiredAndUnknownKeysAreNotFoundAndLeaveTheIdentity) {
    Franchise f = World();
    RetiredPlayer gone;
    gone.key = 5;
    f.retiredPlayers.push_back(gone);
    f.roster.retired.push_back(gone);
    f.freeAgentPool.mainSkaters.push_back(Skater(0));  // a keyless record is nobody

    LivingPlayerIdentity id;
    id.name = "untouched";
    for (uint64_t key : {uint64_t{0}, uint64_t{5}, uint64_t{99}}) {
        EXPECT_FALSE(FindLivingPlayer(f, key, id)) << key;
        EXPECT_EQ(id.name, "untouched");
    }
}

// Role 9 and archetype 12 are cast in from plain numbers to reach the fallbacks: an unknown role
// gives an empty position, while an unknown archetype still gives a skater the general forward
// label and code.
TEST(LivingPlayer, IdentityOfASkaterWithAnUnknownArchetype) {
    FranchiseRoster roster;
    FranchisePlayer p = Skater(3, static_cast<LineupRole>(9));
    p.player.archetype = static_cast<Archetype>(12);
    p.player.hand = 'R';
    p.player.nationality = Nationality::USA;
    p.seasons = 4;
    roster.mainSkaters.push_back(p);
    LivingPlayerIdentity id;
    ASSERT_TRUE(FindInFranchiseRoster(roster, "boston", 3, id));
    EXPECT_EQ(id.archetypeLabel, "F");
    EXPECT_EQ(id.archetypeCode, "FWD");
    EXPECT_EQ(id.position, "");
    EXPECT_EQ(id.handedness, 'R');
    EXPECT_EQ(id.nationality, "USA");
    EXPECT_EQ(id.seasons, 4);
    EXPECT_EQ(id.club, "boston");
    EXPECT_EQ(id.name, "Skater 3");

    // The same identity object is filled again, so the fallback label and code from the first
    // look-up have to be overwritten.
    roster.mainSkaters[0].player.archetype = Archetype::Enforcer;
    ASSERT_TRUE(FindInFranchiseRoster(roster, "boston", 3, id));
    EXPECT_EQ(id.archetypeLabel, "Enforcer");
    EXPECT_EQ(id.archetypeCode, "ENF");
}

TEST(LivingPlayer, ManyKeysAtOnceAnswerAsOneAtATime) {
    Franchise f = World();
    FranchisePlayer twice = Skater(7, LineupRole::LeftWing, 70);
    f.clubRosters["calgary"].farmSkaters.push_back(twice);
    twice.player.age = 31;
    f.clubRosters["boston"].scratchedSkaters.push_back(twice);
    f.roster.mainGoalies.push_back(Goaltender(9, 72));
    f.freeAgentPool.mainSkaters.push_back(Skater(8, LineupRole::RightDefence, 64));
    f.freeAgentPool.mainSkaters.push_back(Skater(0));
    // Five keys are asked for and three come back: 0 and 99 are left out of the result instead of
    // getting an empty identity. Key 7 is again at two clubs, where the look-up of many keys must
    // settle on the same record as the single one.
    const auto found = FindLivingPlayers(f, {0, 7, 8, 9, 99});
    EXPECT_EQ(found.size(), 3u);
    for (uint64_t key : {7u, 8u, 9u}) {
        LivingPlayerIdentity one;
        ASSERT_TRUE(FindLivingPlayer(f, key, one));
        ASSERT_TRUE(found.count(key)) << key;
        const LivingPlayerIdentity& many = found.at(key);
        EXPECT_EQ(many.club, one.club) << key;
        EXPECT_EQ(many.age, one.age) << key;
        EXPECT_EQ(many.archetypeCode, one.archetypeCode) << key;
        EXPECT_EQ(many.isGoalie, one.isGoalie) << key;
    }
}
