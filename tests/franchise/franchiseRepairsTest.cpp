// Repairs of a franchise world: duplicate players, the free-agent pool,
// amateur deals and spent college players.
#include "franchise/franchiseRepairs.h"

#include <gtest/gtest.h>

#include <string>

#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchiseTestWorld.h"
#include "leagueClubs.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"

namespace {

using testworld::Goaltender;
using testworld::Skater;
using testworld::NthClubIn;

FranchisePlayer RightsOnly(FranchisePlayer p) {
    p.contract = Contract{};
    p.contract.id = -1;
    p.contract.years = 2;
    p.contract.type = static_cast<int32_t>(ContractType::RightsOnly);
    return p;
}

size_t CountKey(const FranchiseRoster& r, uint64_t key) {
    size_t n = 0;
    for (const auto* list : {&r.mainSkaters, &r.scratchedSkaters, &r.farmSkaters})
        for (const FranchisePlayer& p : *list) n += p.player.key == key ? 1 : 0;
    for (const auto* list : {&r.mainGoalies, &r.scratchedGoalies, &r.farmGoalies})
        for (const FranchiseGoalie& g : *list) n += g.player.key == key ? 1 : 0;
    return n;
}

}  // namespace

TEST(ClubMembership, TheWinningCopyFollowsContractThenRightsThenClubId) {
    const std::string a = NthClubIn("TOP_LEAGUE", 0);
    const std::string b = NthClubIn("TOP_LEAGUE", 1);
    const std::string low = std::min(a, b);
    const std::string high = std::max(a, b);
    struct Case {
        const char* what;
        bool lowContracted, highContracted;
        std::string rightsHolder;  // "" none
        std::string winner;
    };
    const Case cases[] = {
        {"contracted beats rights-only, though the rights are elsewhere", false, true, low, high},
        {"contracted beats rights-only the other way", true, false, high, low},
        {"both contracted, the rights holder wins", true, true, high, high},
        {"both contracted, no rights: the smaller id", true, true, "", low},
        {"both rights-only, no rights: the smaller id", false, false, "", low},
        {"both contracted, rights at a third club: the smaller id", true, true, NthClubIn("EURO"), low},
    };
    for (const Case& c : cases) {
        Franchise f = testworld::World("");
        f.clubRosters[low].mainSkaters.push_back(c.lowContracted ? Skater(7, LineupRole::Center, 60, 900)
                                                                 : RightsOnly(Skater(7)));
        f.clubRosters[high].mainSkaters.push_back(c.highContracted ? Skater(7, LineupRole::Center, 60, 900)
                                                                   : RightsOnly(Skater(7)));
        if (!c.rightsHolder.empty()) f.draftRights.push_back({7, c.rightsHolder, 0, 0, 0});
        EXPECT_EQ(RepairClubMembership(f), 1) << c.what;
        EXPECT_EQ(CountKey(f.clubRosters[c.winner], 7), 1u) << c.what;
        EXPECT_EQ(CountKey(f.clubRosters[c.winner == low ? high : low], 7), 0u) << c.what;
    }
}

TEST(ClubMembership, TwoCopiesOnTheWinningClubKeepTheFirstMetInCleanUpOrder) {
    const std::string club = NthClubIn("TOP_LEAGUE");
    Franchise f = testworld::World("");
    FranchiseRoster& r = f.clubRosters[club];
    FranchisePlayer main = Skater(7, LineupRole::Center, 60, 900);
    main.player.jersey = 11;
    FranchisePlayer farm = main;
    farm.player.jersey = 12;
    r.farmSkaters.push_back(farm);
    r.mainSkaters.push_back(main);
    EXPECT_EQ(RepairClubMembership(f), 1);
    ASSERT_EQ(r.mainSkaters.size(), 1u);
    EXPECT_EQ(r.mainSkaters[0].player.jersey, 11);
    EXPECT_TRUE(r.farmSkaters.empty());

    // Within one list the later entry stays: the list is walked from its end.
    FranchisePlayer first = main;
    first.player.jersey = 20;
    FranchisePlayer later = main;
    later.player.jersey = 21;
    r.mainSkaters = {first, later};
    EXPECT_EQ(RepairClubMembership(f), 1);
    ASSERT_EQ(r.mainSkaters.size(), 1u);
    EXPECT_EQ(r.mainSkaters[0].player.jersey, 21);
}

TEST(ClubMembership, SameKeyUnderAnotherNameIsAnotherPlayer) {
    Franchise f = testworld::World("");
    FranchisePlayer other = Skater(7);
    other.player.name = "Someone Else";
    f.clubRosters[NthClubIn("EURO", 0)].mainSkaters.push_back(Skater(7));
    f.clubRosters[NthClubIn("EURO", 1)].mainSkaters.push_back(other);
    EXPECT_EQ(RepairClubMembership(f), 0);
    EXPECT_EQ(f.clubRosters.size(), 2u);
    for (const auto& [club, roster] : f.clubRosters) EXPECT_EQ(roster.mainSkaters.size(), 1u) << club;
}

TEST(ClubMembership, ARemovedDuplicateLosesHisLetterAndTheAlternatesCloseUp) {
    const std::string keep = NthClubIn("TOP_LEAGUE", 0);
    const std::string lose = NthClubIn("TOP_LEAGUE", 1);
    Franchise f = testworld::World("");
    f.draftRights.push_back({7, keep, 0, 0, 0});
    f.draftRights.push_back({8, keep, 0, 0, 0});
    for (uint64_t key : {7u, 8u}) {
        f.clubRosters[keep].mainSkaters.push_back(Skater(key, LineupRole::Center, 60, 900));
        f.clubRosters[lose].mainSkaters.push_back(Skater(key, LineupRole::Center, 60, 900));
    }
    f.clubRosters[lose].mainSkaters.push_back(Skater(30));
    f.clubRosters[lose].mainSkaters.push_back(Skater(31));
    f.clubRosters[lose].leadership = TeamLeadership{1, 0, {7, 30, 31, 0}};
    f.clubRosters[keep].leadership = TeamLeadership{0, 8, {7, 0, 0, 0}};
    TeamLeadership captained{0, 8, {30, 0, 0, 0}};
    EXPECT_EQ(RepairClubMembership(f), 2);
    EXPECT_EQ(f.clubRosters[lose].leadership, (TeamLeadership{1, 0, {30, 31, 0, 0}}));
    EXPECT_EQ(f.clubRosters[keep].leadership, (TeamLeadership{0, 8, {7, 0, 0, 0}})) << "the winner keeps his letters";

    f.clubRosters[lose].mainSkaters.push_back(Skater(8, LineupRole::Center, 60, 900));
    f.clubRosters[lose].leadership = captained;
    EXPECT_EQ(RepairClubMembership(f), 1);
    EXPECT_EQ(f.clubRosters[lose].leadership, (TeamLeadership{0, 0, {30, 0, 0, 0}}));
}

TEST(ClubMembership, APoolPlayerOnARosterLeavesThePoolAndHisFreeAgentDate) {
    const std::string user = NthClubIn("TOP_LEAGUE");
    Franchise f = testworld::World(user);
    f.roster.mainSkaters.push_back(Skater(5, LineupRole::Center, 60, 900));
    f.clubRosters[NthClubIn("EURO")].mainGoalies.push_back(Goaltender(6));
    f.freeAgentPool.mainSkaters = {Skater(5), Skater(9)};
    f.freeAgentPool.mainGoalies = {Goaltender(6)};
    FranchisePlayer renamed = Skater(6);  // a goalie's key under a skater's name: not him
    f.freeAgentPool.mainSkaters.push_back(renamed);
    f.freeAgentSince = {{5, 2029}, {6, 2029}, {9, 2029}};
    EXPECT_EQ(RepairClubMembership(f), 0);
    ASSERT_EQ(f.freeAgentPool.mainSkaters.size(), 2u);
    EXPECT_EQ(f.freeAgentPool.mainSkaters[0].player.key, 9u);
    EXPECT_EQ(f.freeAgentPool.mainSkaters[1].player.key, 6u);
    EXPECT_TRUE(f.freeAgentPool.mainGoalies.empty());
    EXPECT_EQ(f.freeAgentSince, (std::map<uint64_t, int32_t>{{9, 2029}})) << "the date goes with the key";
    EXPECT_EQ(f.roster.mainSkaters.size(), 1u) << "the roster copy stays";
}

TEST(AmateurDeals, PaidAmateursGetARightsOnlyHoldAndTheOldDealIsArchived) {
    struct Case {
        const char* league;
        int age;
        int32_t salary, minorSalary;
        int replaced;
        int32_t years;  // of the hold
    };
    const Case cases[] = {
        {"JUNIOR_TIER_1", 19, 0, 80, 1, 4},
        {"JUNIOR_TIER_1", 24, 0, 80, 1, 1},
        {"COLLEGE_TIER_2", 20, 500, 0, 1, 3},
        {"WOMEN_COLLEGE_TIER_1", 30, 50, 0, 1, 1},
        {"JUNIOR_TIER_2", 18, 0, 0, 0, 0},
        {"EURO", 19, 900, 80, 0, 0},
        {"FARM_LEAGUE_TIER_1", 19, 900, 80, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string club = NthClubIn(c.league);
        Franchise f = testworld::World("");
        FranchisePlayer p = Skater(41);
        p.player.age = c.age;
        p.contract = Contract{12, 3, c.salary, 1, c.minorSalary > 0, c.minorSalary, 0, false, false, 2029, 2031};
        p.preference = 4;
        f.clubRosters[club].farmSkaters.push_back(p);
        const Contract before = p.contract;
        EXPECT_EQ(RepairAmateurDeals(f, 2030), c.replaced) << c.league << " " << c.age;
        const FranchisePlayer& after = f.clubRosters[club].farmSkaters[0];
        EXPECT_EQ(after.preference, 4);
        if (c.replaced == 0) {
            EXPECT_EQ(after.contract, before) << c.league;
            EXPECT_TRUE(f.contractHistory.empty()) << c.league;
            continue;
        }
        EXPECT_EQ(after.contract, (Contract{-1, c.years, 0, 5, false, 0, 0, false, false, 2030, 2030 + c.years - 1}))
            << c.league << " " << c.age;
        ASSERT_EQ(f.contractHistory.size(), 1u);
        EXPECT_EQ(f.contractHistory[0], (ContractRecord{41, 12, club, before}));
        EXPECT_TRUE(f.transactions.empty()) << "a repair logs no move";
    }
}

TEST(AmateurDeals, TheUsersJuniorClubIsRepairedToo) {
    const std::string user = NthClubIn("JUNIOR_TIER_1");
    Franchise f = testworld::World(user);
    f.league = "JUNIOR_TIER_1";
    f.roster.mainGoalies.push_back(Goaltender(3, 60, 400));
    f.roster.mainGoalies[0].player.age = 17;
    EXPECT_EQ(RepairAmateurDeals(f, 2030), 1);
    EXPECT_EQ(f.roster.mainGoalies[0].contract.type, 5);
    EXPECT_EQ(f.roster.mainGoalies[0].contract.years, 6);
    EXPECT_EQ(RepairAmateurDeals(f, 2030), 0) << "a hold pays nothing: a second run changes nothing";
}

TEST(Graduation, FourCollegeSeasonsGoThreeStay) {
    const std::string college = NthClubIn("COLLEGE_TIER_1");
    Franchise f = testworld::World(NthClubIn("TOP_LEAGUE"));
    FranchiseRoster& r = f.clubRosters[college];
    r.mainSkaters = {Skater(1, LineupRole::LeftWing, 60, 300), Skater(2)};
    r.farmGoalies = {Goaltender(3)};
    r.leadership.captain = 1;
    f.collegeSeasons = {{1, 4}, {2, 3}, {3, 7}};
    const std::vector<Graduate> graduates = GraduateSpentAcrossTheWorld(f, 2030, 15);
    EXPECT_TRUE(graduates.empty()) << "only the user's college club files graduates";
    ASSERT_EQ(r.mainSkaters.size(), 1u);
    EXPECT_EQ(r.mainSkaters[0].player.key, 2u);
    EXPECT_TRUE(r.farmGoalies.empty());
    EXPECT_EQ(r.leadership.captain, 0u);
    ASSERT_EQ(f.freeAgentPool.mainSkaters.size(), 1u);
    EXPECT_EQ(f.freeAgentPool.mainSkaters[0].contract, Contract{});
    ASSERT_EQ(f.freeAgentPool.mainGoalies.size(), 1u);
    EXPECT_EQ(f.freeAgentSince.at(1), 2030);
    ASSERT_EQ(f.transactions.size(), 2u);
    EXPECT_EQ(f.transactions[0].fromClub, college);
    EXPECT_EQ(f.transactions[0].day, 15);
    EXPECT_EQ(f.transactions[0].type, TransactionType::Release);
    EXPECT_TRUE(f.alumni.empty()) << "a world club's players are no alumni of the user's";
}

TEST(Graduation, AGraduatedRecordOfAnySeasonMakesAPlayerSpent) {
    const std::string college = NthClubIn("WOMEN_COLLEGE_TIER_2");
    Franchise f = testworld::World("");
    f.clubRosters[college].mainSkaters = {Skater(1), Skater(2)};
    f.alumni.push_back(AlumniRecord{2011, 2, "Another Name", "C", 22, AlumniReason::Graduated});
    f.alumni.push_back(AlumniRecord{2029, 1, "Skater 1", "C", 22, AlumniReason::MovedOn});
    GraduateSpentAcrossTheWorld(f, 2030, 0);
    ASSERT_EQ(f.clubRosters[college].mainSkaters.size(), 1u);
    EXPECT_EQ(f.clubRosters[college].mainSkaters[0].player.key, 1u);
}

TEST(Graduation, TheUsersCollegeGraduateIsFiledOnceWithTheGraduatedReason) {
    const std::string user = NthClubIn("COLLEGE_TIER_2");
    for (bool filedBefore : {false, true}) {
        Franchise f = testworld::World(user);
        f.league = "COLLEGE_TIER_2";
        f.roster.mainSkaters = {Skater(1, LineupRole::RightDefence), Skater(2)};
        f.roster.mainSkaters[0].player.age = 22;
        f.collegeSeasons = {{1, 4}, {2, 3}};
        if (filedBefore) f.alumni.push_back(AlumniRecord{2030, 1, "Skater 1", "RD", 22, AlumniReason::Traded});
        RepairLoadedFranchise(f);
        ASSERT_EQ(f.roster.mainSkaters.size(), 1u);
        ASSERT_EQ(f.freeAgentPool.mainSkaters.size(), 1u);
        ASSERT_EQ(f.alumni.size(), 1u) << filedBefore;
        const AlumniRecord expected{2030, 1, "Skater 1", "RD", 22,
                                    filedBefore ? AlumniReason::Traded : AlumniReason::Graduated};
        EXPECT_EQ(f.alumni[0], expected) << "the release's provisional record turns to graduated; another stays";
    }
    // The graduates list names the player, his position and age.
    Franchise f = testworld::World(user);
    f.league = "COLLEGE_TIER_2";
    f.roster.scratchedGoalies = {Goaltender(9)};
    f.roster.scratchedGoalies[0].player.age = 23;
    f.collegeSeasons = {{9, 5}};
    const std::vector<Graduate> graduates = GraduateSpentAcrossTheWorld(f, 2030, 0);
    ASSERT_EQ(graduates.size(), 1u);
    EXPECT_EQ(graduates[0].key, 9u);
    EXPECT_EQ(graduates[0].name, "Goalie 9");
    EXPECT_EQ(graduates[0].position, "G");
    EXPECT_EQ(graduates[0].age, 23);
}

TEST(Graduation, AUserCollegeClubOutsideACollegeFranchiseLeagueIsNotGraduated) {
    Franchise f = testworld::World(NthClubIn("COLLEGE_TIER_1"));
    f.league = "TOP_LEAGUE";
    f.roster.mainSkaters = {Skater(1)};
    f.collegeSeasons = {{1, 4}};
    EXPECT_TRUE(GraduateSpentAcrossTheWorld(f, 2030, 0).empty());
    EXPECT_EQ(f.roster.mainSkaters.size(), 1u);
}

TEST(PlayerStandingsOfRosters, TheLastClubSeenWinsAndAProContractSticks) {
    const std::string top = NthClubIn("TOP_LEAGUE");
    const std::string junior = NthClubIn("JUNIOR_TIER_1");
    Franchise f = testworld::World(junior);
    f.clubRosters[top].mainSkaters.push_back(Skater(4, LineupRole::Center, 60, 900));
    f.roster.mainSkaters.push_back(Skater(4));
    f.roster.mainSkaters[0].player.age = 19;
    const auto standings = PlayerStandings(f);
    const PlayerStanding& s = standings.at(4);
    EXPECT_EQ(s.club, junior) << "the user's club is visited last";
    EXPECT_EQ(s.age, 19);
    EXPECT_FALSE(s.professional);
    EXPECT_TRUE(s.contracted);
}
