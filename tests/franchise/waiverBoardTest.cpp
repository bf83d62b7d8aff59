// The waiver board of a club, the position labels of its rows, the players
// who may go down for a claim and the hub's test before it opens the wire.
#include <gtest/gtest.h>

#include "franchise/franchise.h"
#include "franchise/market/waiverBoard.h"
#include "franchiseTestWorld.h"
#include "leagueClubs.h"

using testworld::ClubIn;
using testworld::Goaltender;
using testworld::Hurt;
using testworld::Skater;

namespace {

// Two clubs of the same farm league, so the tests can tell the holder of a player from another
// farm club.
const std::string kFarm = ClubIn("FARM_LEAGUE_TIER_1");
const std::string kOtherFarm = ClubIn("FARM_LEAGUE_TIER_1", 1);

// The salary is fixed at 900, which the row tests expect back.
FranchisePlayer Named(uint64_t key, const std::string& name, int rating = 60, LineupRole role = LineupRole::Center) {
    FranchisePlayer p = Skater(key, role, rating, 900);
    p.player.name = name;
    return p;
}

// anaheim is the user's; boston waived Ames (skater 11) and Bell (goalie 12)
// to its farm club, chicago waived Cobb (13) to another.
Franchise Wire() {
    Franchise f = testworld::World("anaheim");
    FranchiseRoster& farm = f.clubRosters[kFarm];
    farm.mainSkaters = {Named(11, "Ames", 70, LineupRole::RightDefence)};
    FranchiseGoalie bell = Goaltender(12, 65, 1200);
    bell.player.name = "Bell";
    farm.mainGoalies = {bell};
    f.clubRosters[kOtherFarm].mainSkaters = {Named(13, "Cobb", 55)};
    // Each entry holds the player's key, the club holding him, the club that waived him and the
    // day. The boards are expected in this order.
    f.waivers = {{11, kFarm, "boston", 4}, {12, kFarm, "boston", 4}, {13, kOtherFarm, "chicago", 5}};
    return f;
}

// Keeps the row order, so comparing the result checks the sorting as well as who is listed.
std::vector<uint64_t> Keys(const std::vector<WaiverBoardRow>& rows) {
    std::vector<uint64_t> keys;
    for (const WaiverBoardRow& r : rows) keys.push_back(r.playerId);
    return keys;
}

}  // namespace

TEST(WaiverBoard, RowsInWireOrderWithTheirFacts) {
    const Franchise f = Wire();
    const std::vector<WaiverBoardRow> rows = WaiverBoardFor(f, "anaheim");
    ASSERT_EQ(Keys(rows), (std::vector<uint64_t>{11, 12, 13}));
    EXPECT_EQ(rows[0].name, "Ames");
    EXPECT_EQ(rows[0].fromClub, "boston");
    EXPECT_EQ(rows[0].club, kFarm);
    EXPECT_EQ(rows[0].overall, 70);
    EXPECT_EQ(rows[0].salary, 900);
    EXPECT_FALSE(rows[0].goalie);
    // 4 is the position of a right defenceman, the role Ames was given; PositionLabels below
    // expects "RD" for it.
    EXPECT_EQ(rows[0].position, 4);
    EXPECT_TRUE(rows[1].goalie);
    EXPECT_EQ(rows[1].position, 1);
    EXPECT_EQ(rows[1].overall, 65);
}

TEST(WaiverBoard, OnlyAMensTopLeagueFranchiseHasOne) {
    // The wire is the one that gives three rows in the test above, so the league alone empties the
    // board.
    for (const char* league : {"WOMEN_TOP_LEAGUE", "FARM_LEAGUE_TIER_1", "FARM_LEAGUE_TIER_3", "COLLEGE_TIER_1",
                               "JUNIOR_TIER_1", "EURO", ""}) {
        Franchise f = Wire();
        f.league = league;
        EXPECT_TRUE(WaiverBoardFor(f, "anaheim").empty()) << league;
    }
}

TEST(WaiverBoard, EmptyOnceTheLastScheduledGameIsPlayed) {
    struct Case {
        int games;
        int next;
        size_t rows;
    } cases[] = {{0, 0, 3}, {2, 1, 3}, {2, 2, 0}, {2, 3, 0}};
    // An empty schedule does not count as a finished season, so {0, 0} keeps all three rows. With
    // two games, one left to play still shows them, while a next game at or past the end shows
    // none.
    for (const Case& c : cases) {
        Franchise f = Wire();
        f.season.schedule.assign(static_cast<size_t>(c.games), ScheduledGame{0, "anaheim", "boston"});
        f.season.nextGame = c.next;
        EXPECT_EQ(WaiverBoardFor(f, "anaheim").size(), c.rows) << c.games << " games, next " << c.next;
    }
}

TEST(WaiverBoard, TheWaivingClubAndTheHolderNeverSeeThePlayer) {
    const Franchise f = Wire();
    // Boston waived Ames and Bell and kFarm holds them, so both clubs see only Cobb; chicago and
    // kOtherFarm are the same case the other way round.
    EXPECT_EQ(Keys(WaiverBoardFor(f, "boston")), (std::vector<uint64_t>{13}));
    EXPECT_EQ(Keys(WaiverBoardFor(f, kFarm)), (std::vector<uint64_t>{13}));
    EXPECT_EQ(Keys(WaiverBoardFor(f, "chicago")), (std::vector<uint64_t>{11, 12}));
    EXPECT_EQ(Keys(WaiverBoardFor(f, kOtherFarm)), (std::vector<uint64_t>{11, 12}));
}

TEST(WaiverBoard, PlayersNoLongerDressedAtTheHolderOrGoneGiveNoRows) {
    Franchise f = Wire();
    FranchiseRoster& farm = f.clubRosters[kFarm];
    // The list is copied before the dressed one is cleared, so Ames is still at the holder but no
    // longer dressed there.
    farm.scratchedSkaters = farm.mainSkaters;  // the farm club scratched Ames
    farm.mainSkaters.clear();
    f.waivers.push_back({99, kFarm, "boston", 5});           // a key nobody has
    f.waivers.push_back({13, "nowhere", "chicago", 5});      // a holder without a roster
    f.clubRosters.erase(kOtherFarm);                         // Cobb's club is gone
    // Bell alone is left, since he still stands among the main goalies of the club his entry
    // names.
    EXPECT_EQ(Keys(WaiverBoardFor(f, "anaheim")), (std::vector<uint64_t>{12}));
}

TEST(WaiverBoard, PositionLabels) {
    struct Case {
        bool goalie;
        int32_t position;
        const char* label;
    } cases[] = {{false, 0, "LW"}, {false, 1, "C"}, {false, 2, "RW"}, {false, 3, "LD"}, {false, 4, "RD"},
                 {false, 5, ""},   {false, -1, ""}, {true, 1, "G"},   {true, 3, "G"},   {true, 77, "G"}};
    // The goalie flag decides before the position does, so even 77 reads "G"; a skater outside 0
    // to 4 gets an empty label.
    for (const Case& c : cases) {
        WaiverBoardRow row;
        row.goalie = c.goalie;
        row.position = c.position;
        EXPECT_EQ(PosOf(row), c.label) << c.goalie << " " << c.position;
    }
}

TEST(WaiverBoard, DemotionCandidatesAreHealthyScratchedSkatersWeakestFirst) {
    Franchise f = Wire();
    FranchiseRoster& r = f.roster;
    // The main, farm and goalie lists each get a 40, lower than the 45 expected first, so a player
    // wrongly let in would head the result.
    r.mainSkaters = {Named(1, "Main", 40)};
    r.mainGoalies = {Goaltender(2, 40)};
    r.farmSkaters = {Named(3, "Farm", 40)};
    r.scratchedGoalies = {Goaltender(4, 40)};
    FranchisePlayer hurt = Named(5, "Hurt", 40);
    hurt.injury = Hurt(3);
    FranchisePlayer emergency = Named(6, "Emergency", 40);
    emergency.contract.type = static_cast<int32_t>(ContractType::Emergency);
    r.scratchedSkaters = {Named(9, "Late", 62), hurt, Named(8, "Second", 50), emergency, Named(7, "First", 50),
                          Named(10, "Weak", 45)};
    const std::vector<WaiverBoardRow> rows = DemotionCandidatesFor(f, "anaheim");
    // 45 comes first, then the two rated 50 by smaller key, 7 before 8 although 8 stands earlier
    // in the list, then 62. The hurt and emergency players are left out.
    EXPECT_EQ(Keys(rows), (std::vector<uint64_t>{10, 7, 8, 9}));
    // Nobody has waived these players, so the two club fields stay empty.
    EXPECT_TRUE(rows[0].fromClub.empty());
    EXPECT_TRUE(rows[0].club.empty());
    EXPECT_EQ(rows[0].salary, 900);
    EXPECT_TRUE(DemotionCandidatesFor(f, "nowhere").empty());
}

TEST(WaiverBoard, TheHubAsksOnlyWhenAClaimCouldBeMade) {
    auto full = [] {
        Franchise f = Wire();
        // Keys 100 to 122 make 23 skaters, all on the main squad, so no scratched player could go
        // down to make room.
        for (uint64_t k = 100; k < 123; ++k) f.roster.mainSkaters.push_back(Named(k, "Full", 60));
        return f;
    };
    Franchise open = Wire();
    EXPECT_TRUE(WaiverClaimPossible(open));
    // Each refusal from here to `noBoard` changes one thing in the wire that has just passed.
    Franchise ignoring = Wire();
    ignoring.ignoreWaivers = true;
    EXPECT_FALSE(WaiverClaimPossible(ignoring));
    Franchise noClub = Wire();
    noClub.playerTeam.clear();
    EXPECT_FALSE(WaiverClaimPossible(noClub));
    Franchise noBoard = Wire();
    noBoard.waivers.clear();
    EXPECT_FALSE(WaiverClaimPossible(noBoard));
    Franchise atCap = full();
    EXPECT_FALSE(WaiverClaimPossible(atCap));
    Franchise atCapWithSpare = full();
    // The total stays the same, but one skater is now a healthy scratch who could be sent down,
    // and that makes a claim possible again.
    atCapWithSpare.roster.mainSkaters.pop_back();
    atCapWithSpare.roster.scratchedSkaters.push_back(Named(200, "Spare", 50));
    EXPECT_TRUE(WaiverClaimPossible(atCapWithSpare));
}
