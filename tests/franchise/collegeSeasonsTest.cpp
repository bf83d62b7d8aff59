// The yearly college-season charge, the user's graduating seniors and the
// age-out of an amateur club's lists.
#include <gtest/gtest.h>

#include <set>

#include "franchise/development/collegeSeasons.h"
#include "franchise/franchise.h"
#include "franchiseTestWorld.h"
#include "leagueClubs.h"

using testworld::ClubIn;
using testworld::Goaltender;
using testworld::Skater;

namespace {

// The key ties a player to his collegeSeasons count and alumni record, and the assertions find him
// by it. The role matters only where positions are reported or places are counted.
FranchisePlayer AgedSkater(uint64_t key, int32_t age, LineupRole role = LineupRole::Center) {
    FranchisePlayer p = Skater(key, role);
    p.player.age = age;
    return p;
}

}  // namespace

TEST(CollegeSeasons, ChargeStartsNewcomersFromTheirAgeAndCountsOthersUpToFour) {
    const std::string college = ClubIn("COLLEGE_TIER_1");
    const std::string junior = ClubIn("JUNIOR_TIER_1");
    // An empty id would still index clubRosters and create a club under that name, so the test
    // stops here instead of failing later with a confusing map.
    ASSERT_FALSE(college.empty());
    Franchise f = testworld::World();
    f.clubRosters[college].mainSkaters = {AgedSkater(1, 19), AgedSkater(2, 17), AgedSkater(3, 30), AgedSkater(4, 20),
                                          AgedSkater(5, 21)};
    f.clubRosters[college].farmGoalies = {Goaltender(6)};
    f.clubRosters[college].farmGoalies[0].player.age = 20;
    f.clubRosters[junior].mainSkaters = {AgedSkater(7, 19)};
    f.freeAgentPool.mainSkaters = {AgedSkater(8, 20)};
    // Keys 1, 2, 3 and 6 have no entry and so are newcomers. Keys 90 to 92 have an entry but no
    // player on any list: the 4 is kept, while the 2 and the 0 are erased.
    f.collegeSeasons = {{4, 4}, {5, 2}, {7, 1}, {8, 3}, {90, 4}, {91, 2}, {92, 0}};
    ChargeCollegeSeason(f);

    // The whole map is compared, so an entry that should have been dropped fails the test just as
    // a wrong count does. Newcomers here get their age less 18, held between 0 and 4: 19 gives 1,
    // the goalie of 20 gives 2, 17 gives 0 and 30 gives 4.
    const std::map<uint64_t, int32_t> expected = {
        {1, 1},  // 19 at a club whose band starts at 18
        {2, 0},  // 17
        {3, 4},  // at most four
        {4, 4},  // four stays four
        {5, 3},
        {6, 2},  // goalies and farm lists count
        {7, 1},  // not at a college club: unchanged
        {8, 3},  // in the pool: seen, unchanged
        {90, 4}, // found nowhere, but four survives
    };
    EXPECT_EQ(f.collegeSeasons, expected);
}

TEST(CollegeSeasons, UsersCollegeClubSpreadsNewcomersByAge) {
    const std::string college = ClubIn("COLLEGE_TIER_1");
    Franchise f = testworld::World(college);
    f.league = "COLLEGE_TIER_1";
    f.roster.mainSkaters = {AgedSkater(1, 25), AgedSkater(2, 24), AgedSkater(3, 18), AgedSkater(4, 17)};
    // Fifty keys of one age are enough for each of the starting values to turn up. They sit on the
    // scratched list, which must be charged like the main one.
    for (uint64_t k = 10; k < 60; ++k) f.roster.scratchedSkaters.push_back(AgedSkater(k, 20));
    ChargeCollegeSeason(f);
    // At the user's club the newcomers of 24 and 25 start at 3, where the 30-year-old at the other
    // college club above went straight to 4.
    EXPECT_EQ(f.collegeSeasons.at(1), 3);
    EXPECT_EQ(f.collegeSeasons.at(2), 3);
    EXPECT_EQ(f.collegeSeasons.at(3), 0);
    EXPECT_EQ(f.collegeSeasons.at(4), 0);
    std::set<int32_t> seen;
    for (uint64_t k = 10; k < 60; ++k) seen.insert(f.collegeSeasons.at(k));
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2})) << "a 20-year-old starts at 0 to 2, by his key";

    // Charged again a year later, everyone counts one more.
    ChargeCollegeSeason(f);
    EXPECT_EQ(f.collegeSeasons.at(1), 4);
    EXPECT_EQ(f.collegeSeasons.at(3), 1);
}

TEST(CollegeSeasons, SeniorsGraduateFromTheBackOfTheList) {
    Franchise f = testworld::World(ClubIn("COLLEGE_TIER_1"));
    f.league = "COLLEGE_TIER_1";
    // Keys 1, 5 and 6 have four seasons. Key 3 has three and stays. Key 4 is the oldest but has no
    // count at all, so age alone does not graduate him.
    std::vector<FranchisePlayer> list = {AgedSkater(1, 22, LineupRole::LeftWing), AgedSkater(2, 21),
                                         AgedSkater(3, 22), AgedSkater(4, 23), AgedSkater(5, 22),
                                         AgedSkater(6, 22, LineupRole::RightDefence)};
    f.collegeSeasons = {{1, 4}, {2, 1}, {3, 3}, {5, 4}, {6, 4}};
    // These records carry the season the step is run for. Key 2 has one season only, and this
    // Graduated record is what makes him leave.
    f.alumni.push_back({2030, 2, "Skater 2", "C", 21, AlumniReason::Graduated});
    f.alumni.push_back({2030, 5, "Skater 5", "C", 22, AlumniReason::MovedOn});
    f.alumni.push_back({2030, 6, "Skater 6", "RD", 22, AlumniReason::Traded});
    std::vector<Graduate> graduates;
    GraduateSeniorsStep step{f, graduates, 2030, 150};
    step(list);

    ASSERT_EQ(graduates.size(), 4u);
    // The list is walked from its end, so the graduates come out as 6, 5, 2, 1, while those who
    // stay keep their order.
    EXPECT_EQ(graduates[0].key, 6u);
    EXPECT_EQ(graduates[0].position, "RD");
    EXPECT_EQ(graduates[1].key, 5u);
    EXPECT_EQ(graduates[2].key, 2u) << "filed as graduated with fewer than four seasons";
    EXPECT_EQ(graduates[3].key, 1u);
    EXPECT_EQ(graduates[3].position, "LW");
    EXPECT_EQ(graduates[3].age, 22);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].player.key, 3u);
    EXPECT_EQ(list[1].player.key, 4u);

    // Three records were there before and only key 1 had none, so one is added. Keys 2, 5 and 6
    // must not get a second.
    ASSERT_EQ(f.alumni.size(), 4u) << "one record each";
    EXPECT_EQ(f.alumni[1].reason, AlumniReason::Graduated) << "moved on becomes graduated";
    EXPECT_EQ(f.alumni[2].reason, AlumniReason::Traded) << "another reason stays";
    EXPECT_EQ(f.alumni[3].key, 1u);
    EXPECT_EQ(f.alumni[3].season, 2030);
    EXPECT_EQ(f.alumni[3].reason, AlumniReason::Graduated);

    std::vector<FranchiseGoalie> goalies = {Goaltender(7)};
    // The count is set after the step was built and the step still finds him, so it reads the
    // franchise as it stands at the call. It also appends to the same graduates list.
    f.collegeSeasons[7] = 4;
    step(goalies);
    EXPECT_TRUE(goalies.empty());
    EXPECT_EQ(graduates.back().position, "G");
}

TEST(CollegeSeasons, AgeOutCountsOnlyMainListPlacesToFill) {
    IntakeOutcome outcome;
    int32_t defence = 0, forwards = 0, goalies = 0;
    // The step adds to the outcome and the three counters passed in, so their totals run on over
    // the four calls below.
    const AgeOutStep step{AgeBandFor("JUNIOR_TIER_1", false), outcome, defence, forwards, goalies};
    std::vector<FranchisePlayer> main = {AgedSkater(1, 22, LineupRole::LeftDefence), AgedSkater(2, 21),
                                         AgedSkater(3, 23, LineupRole::RightWing), AgedSkater(4, 16),
                                         AgedSkater(5, 22, LineupRole::RightDefence)};
    std::vector<FranchisePlayer> farm = {AgedSkater(6, 22, LineupRole::LeftDefence), AgedSkater(7, 20)};
    std::vector<FranchiseGoalie> mainGoalies = {Goaltender(8), Goaltender(9)};
    mainGoalies[0].player.age = 22;
    mainGoalies[1].player.age = 21;
    std::vector<FranchiseGoalie> farmGoalies = {Goaltender(10)};
    farmGoalies[0].player.age = 25;
    // The flag says whether the list is a main one. A farm leaver is still removed and handed
    // over, but leaves no place to fill.
    step(main, true);
    step(farm, false);
    step(mainGoalies, true);
    step(farmGoalies, false);

    // Three main skaters, one farm skater and a goalie from each list leave. The places come to 2
    // + 1 + 1 = 4, because key 6 and key 10 were on farm lists.
    EXPECT_EQ(outcome.leavers, 6);
    EXPECT_EQ(defence, 2);
    EXPECT_EQ(forwards, 1);
    EXPECT_EQ(goalies, 1);
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(main[0].player.key, 2u) << "exactly at the oldest age he stays";
    EXPECT_EQ(main[1].player.key, 4u);
    ASSERT_EQ(outcome.leavingSkaters.size(), 4u);
    // Main leavers come before farm leavers because the calls ran in that order; the step appends
    // and does not sort.
    EXPECT_EQ(outcome.leavingSkaters[0].player.key, 1u);
    EXPECT_EQ(outcome.leavingSkaters[3].player.key, 6u);
    ASSERT_EQ(outcome.leavingGoalies.size(), 2u);
    EXPECT_EQ(mainGoalies.size(), 1u);
    EXPECT_TRUE(farmGoalies.empty());
    // The step only takes players out; filling the counted places is not its work.
    EXPECT_TRUE(outcome.generatedSkaters.empty());
}
