// Over-cap loans to Europe and the roster-crowd relief of top clubs.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/development/loans.h"
#include "franchise/franchise.h"
#include "franchise/market/crowdedClubs.h"
#include "franchise/rosterMoves.h"
#include "franchise/salaryCap.h"
#include "marketTestWorld.h"

using markettest::Aged;
using markettest::AgedGoalie;
using markettest::kYear;
using markettest::Paid;

namespace {

// boston with `skaters` healthy skaters and two goalies, each on `salary`; two
// European clubs with room.
Franchise CrowdWorld(int skaters, int32_t salary) {
    // Keys run up from 100 and ratings repeat after twenty skaters: i = 0 is a center rated 50, i
    // = 19 is rated 69, and i = 20 is a left defenceman rated 50 again.
    Franchise f = testworld::World();
    FranchiseRoster& b = f.clubRosters["boston"];
    for (int i = 0; i < skaters; ++i) {
        FranchisePlayer p = Aged(100 + static_cast<uint64_t>(i), 26, i % 3 == 2 ? LineupRole::LeftDefence : LineupRole::Center,
                                 50 + i % 20);
        p.contract = Paid(100 + i, salary);
        (i < 18 ? b.mainSkaters : b.scratchedSkaters).push_back(p);
    }
    b.mainGoalies = {AgedGoalie(900, 28), AgedGoalie(901, 28)};
    b.mainGoalies[0].contract = Paid(900, salary);
    b.mainGoalies[1].contract = Paid(901, salary);
    // Naming a club through operator[] is enough to add it to the map with an empty roster. These
    // empty rosters are what gives the loans somewhere to go.
    f.clubRosters["moscow"];
    f.clubRosters["kazan"];
    return f;
}

}  // namespace

TEST(CrowdedClubs, RoomZeroLoansNobodyOverLoansAtMostThree) {
    // Find the salary at which boston sits exactly at its ceiling.
    Franchise probe = CrowdWorld(20, 1);
    // The ceiling is read from a separate world of the same size, so the worlds under test can be
    // built around it.
    const int64_t ceiling = CapCeilingFor(probe, "boston");
    ASSERT_GT(ceiling, 0);
    Franchise exact = CrowdWorld(20, 1);
    FranchiseRoster& b = exact.clubRosters["boston"];
    // The payroll has to be read before the raise. Adding the gap between ceiling and payroll to
    // one contract then lands boston exactly on the ceiling, which the assertion below confirms
    // before the loans are tried.
    const int64_t payroll = CapPayrollFor(exact, "boston");
    b.mainSkaters[0].contract.salary += static_cast<int32_t>(ceiling - payroll);
    ASSERT_EQ(CapRoomFor(exact, "boston", CapSwitch::On), 0);
    EXPECT_EQ(LoanOverCapContractsToEurope(exact, kYear, 3, false, CapSwitch::On), 0);

    // Five contracts of half the ceiling each: still over after three loans.
    Franchise over = CrowdWorld(20, 1);
    // Five halves come to two and a half ceilings. Three loans leave two halves, about one whole
    // ceiling, and the remaining salaries of 1 on top keep boston just over it.
    for (int i = 0; i < 5; ++i) over.clubRosters["boston"].mainSkaters[i].contract.salary = static_cast<int32_t>(ceiling / 2);
    EXPECT_EQ(LoanOverCapContractsToEurope(over, kYear, 3, false, CapSwitch::On), 3);
    EXPECT_LT(CapRoomFor(over, "boston", CapSwitch::On), 0);
    EXPECT_EQ(over.loans.size(), 3u);
    // Boston is still over its ceiling at this point, so a lack of excess payroll cannot explain
    // the zero.
    EXPECT_EQ(LoanOverCapContractsToEurope(over, kYear, 3, false, CapSwitch::Off), 0) << "cap off";
}

TEST(CrowdedClubs, TwoGoalieStop) {
    Franchise probe = CrowdWorld(18, 1);
    const int64_t ceiling = CapCeilingFor(probe, "boston");
    Franchise f = CrowdWorld(18, 1);
    // Only the goalies carry the payroll: the worst contract is a goalie's.
    f.clubRosters["boston"].mainGoalies[0].contract.salary = static_cast<int32_t>(ceiling);
    // Two goalies at the full ceiling put boston at twice its limit, while the 18 skaters earn 1
    // apiece.
    f.clubRosters["boston"].mainGoalies[1].contract.salary = static_cast<int32_t>(ceiling);
    ASSERT_LT(CapRoomFor(f, "boston", CapSwitch::On), 0);
    // Lending a goalie would leave boston with one. The expected zero also shows that the loans do
    // not turn to the cheap skaters instead.
    EXPECT_EQ(LoanOverCapContractsToEurope(f, kYear, 3, false, CapSwitch::On), 0);
}

TEST(CrowdedClubs, EuropeanSeasonPlayedThroughStopsLoans) {
    Franchise probe = CrowdWorld(20, 1);
    Franchise f = CrowdWorld(20, 1);
    for (int i = 0; i < 5; ++i)
        f.clubRosters["boston"].mainSkaters[i].contract.salary = static_cast<int32_t>(CapCeilingFor(probe, "boston") / 2);
    // The copy is taken before the season entry is added, so the two worlds differ in that entry
    // alone and the two results can be compared.
    Franchise open = f;
    f.worldSeasons["EURO"];  // no games left
    EXPECT_EQ(LoanOverCapContractsToEurope(open, kYear, 3, true, CapSwitch::On), 3) << "no European season known";
    EXPECT_EQ(LoanOverCapContractsToEurope(f, kYear, 3, true, CapSwitch::On), 0);
}

TEST(CrowdedClubs, TwentyThreeIsNotCrowdedTwentyFourIs) {
    // The two goalies count towards the crowd: 21 skaters make 23 players and 22 make 24.
    for (int skaters : {21, 22}) {
        Franchise f = CrowdWorld(skaters, 800);
        const int moves = RunRosterCrowdTrades(f, {}, 12345u, 3, kYear, false, CapSwitch::On);
        EXPECT_EQ(moves, skaters == 22 ? 1 : 0) << skaters + 2;
        if (skaters == 22) {
            EXPECT_EQ(OrganisationCount(f.clubRosters["boston"]), 23);
            // The test leaves open which way the player went. It is enough that the loans, the
            // pool or the transactions hold something.
            EXPECT_FALSE(f.loans.empty() && f.freeAgentPool.mainSkaters.empty() && f.transactions.empty());
        }
    }
}

TEST(CrowdedClubs, APlayerTradedInTodayIsNoSurplus) {
    // The weakest skater came in by trade today: the crowd moves another, so
    // nobody is sent on (or back) the day he arrived.
    auto holds = [](const Franchise& f, uint64_t key) {
        for (const auto* list : {&f.clubRosters.at("boston").mainSkaters, &f.clubRosters.at("boston").scratchedSkaters})
            for (const FranchisePlayer& p : *list)
                if (p.player.key == key) return true;
        return false;
    };
    // This is the control run, with the same roster, seed and day but no trade on record. It must
    // send key 100 away, or his staying in the second world would prove nothing.
    Franchise plain = CrowdWorld(22, 800);
    ASSERT_EQ(RunRosterCrowdTrades(plain, {}, 12345u, 3, kYear, false, CapSwitch::On), 1);
    ASSERT_FALSE(holds(plain, 100)) << "the weakest goes on a day like any other";

    Franchise f = CrowdWorld(22, 800);
    Transaction arrived;
    arrived.seasonYear = kYear;
    // Year and day match those passed to the run below, which is what makes this an arrival of
    // today.
    arrived.day = 3;
    arrived.playerKey = 100;
    arrived.fromClub = "chicago";
    arrived.toClub = "boston";
    arrived.type = TransactionType::Trade;
    arrived.tradeId = 1;
    f.transactions.push_back(arrived);
    // The crowd is still relieved by one move, so sparing key 100 must not simply cancel the day's
    // work.
    EXPECT_EQ(RunRosterCrowdTrades(f, {}, 12345u, 3, kYear, false, CapSwitch::On), 1);
    EXPECT_TRUE(holds(f, 100));
    EXPECT_EQ(OrganisationCount(f.clubRosters["boston"]), 23);
}

TEST(CrowdedClubs, CrowdPassesEndWithoutMoves) {
    Franchise f = CrowdWorld(26, 800);
    const int moves = RunRosterCrowdTrades(f, {}, 7u, 3, kYear, true, CapSwitch::On);
    // 26 skaters and two goalies make 28 players, so five moves bring boston down to 23.
    EXPECT_EQ(moves, 5);
    EXPECT_LE(OrganisationCount(f.clubRosters["boston"]), 23);
    // The first world has already been changed by its run, so a new one is built from the same
    // arguments. Comparing the saved text covers the saved state as a whole, not just the number
    // of moves.
    Franchise again = CrowdWorld(26, 800);
    RunRosterCrowdTrades(again, {}, 7u, 3, kYear, true, CapSwitch::On);
    EXPECT_EQ(markettest::SaveText(again), markettest::SaveText(f)) << "the same seed gives the same moves";
}

TEST(CrowdedClubs, TheLoansHandOnTheirWalkOnlyWhenNobodyWasLent) {
    Franchise probe = CrowdWorld(20, 1);
    const int64_t ceiling = CapCeilingFor(probe, "boston");
    struct Case {
        const char* name;
        int32_t overpaid;  // contracts of half the ceiling
        bool lends;
    };
    for (const Case& c : {Case{"under the cap", 0, false}, Case{"over the cap", 5, true}}) {
        Franchise f = CrowdWorld(20, 1);
        // boston's farm club holds two of its contracts, paid above the buried allowance.
        FranchiseRoster& farm = f.clubRosters["abbotsford"];
        for (uint64_t key : {950u, 951u}) {
            FranchisePlayer p = Aged(key, 24);
            p.contract = Paid(static_cast<int32_t>(key), 2400);
            farm.mainSkaters.push_back(p);
            // The rights tie the farm club's player to boston. They are what makes his buried pay
            // count in boston's total, checked further down.
            f.draftRights.push_back(DraftRight{key, "boston", 0, 0, 0});
        }
        for (int i = 0; i < c.overpaid; ++i)
            f.clubRosters["boston"].mainSkaters[i].contract.salary = static_cast<int32_t>(ceiling / 2);
        std::optional<BuriedMinors> walked;
        EXPECT_EQ(LoanOverCapContractsToEurope(f, kYear, 3, false, CapSwitch::On, &walked) > 0, c.lends) << c.name;
        // A loan changes the rosters and so outdates a walk made before it. The walk is therefore
        // handed on only if nothing moved.
        ASSERT_EQ(walked.has_value(), !c.lends) << c.name;
        // The lending case ends here, because the checks below read the optional's value.
        if (!walked) continue;
        EXPECT_TRUE(walked->Tracking()) << c.name;
        const BuriedMinors fresh(f);
        EXPECT_GT(walked->For("boston"), 0) << c.name;
        for (const auto& [club, roster] : f.clubRosters) EXPECT_EQ(walked->For(club), fresh.For(club)) << club;
    }
}
