// Re-signing: computer clubs renewing their expiring veterans within the
// cap, and the user organisation's expiring list with asks, terms, status,
// locks and minors charges.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/market/resignings.h"
#include "marketTestWorld.h"

using namespace markettest;

namespace {

// One year left on the contract makes it expiring. The contract id equals the key, which makes old
// deals easy to match with their players.
FranchisePlayer Expiring(uint64_t key, int age, int overall, int32_t salary = 1000, int seasons = 8) {
    FranchisePlayer p = Aged(key, age, LineupRole::Center, overall);
    p.contract = Paid(static_cast<int32_t>(key), salary, 1);
    p.seasons = seasons;
    return p;
}

}  // namespace

TEST(Resignings, ComputerClubsRenewTheirGoodVeterans) {
    Franchise f = MarketWorld();
    f.nextContractId = 50;
    // The others are set against key 1: at 33 instead of 31 the deal shrinks from three years to
    // two and becomes a veteran contract, 70 misses the rating bar, and 25 is too young.
    f.clubRosters["boston"].mainSkaters = {Expiring(1, 31, 80), Expiring(2, 33, 80), Expiring(3, 31, 70),
                                           Expiring(4, 25, 80, 1000, 3)};
    EXPECT_EQ(AiResignVeterans(f, {"boston"}, kYear + 1, CapSwitch::On), 2);
    const auto& skaters = f.clubRosters["boston"].mainSkaters;
    EXPECT_EQ(skaters[0].contract.salary, 8550);
    EXPECT_EQ(skaters[0].contract.years, 3);
    EXPECT_EQ(skaters[0].contract.type, static_cast<int32_t>(ContractType::Standard));
    // Agreed at the end of the season given, for the three after it.
    EXPECT_EQ(skaters[0].contract.firstSeason, kYear + 2);
    EXPECT_EQ(skaters[0].contract.lastSeason, kYear + 4);
    EXPECT_EQ(skaters[1].contract.years, 2);
    EXPECT_EQ(skaters[1].contract.type, static_cast<int32_t>(ContractType::Veteran));
    EXPECT_EQ(skaters[2].contract.years, 1);  // 70 is below the bar of 71
    EXPECT_EQ(skaters[3].contract.years, 1);  // young players are never renewed here
    // Each renewal adds one history record and uses one new id, 50 and then 51, but leaves no
    // entry in the transaction log.
    ASSERT_EQ(f.contractHistory.size(), 2u);
    EXPECT_EQ(f.contractHistory[0].club, "boston");
    EXPECT_EQ(f.nextContractId, 52);
    EXPECT_TRUE(f.transactions.empty());
}

TEST(Resignings, RoomDecidesUnlessTheCapIsOff) {
    for (CapSwitch cap : {CapSwitch::On, CapSwitch::Off}) {
        Franchise f = MarketWorld();
        FranchiseRoster& boston = f.clubRosters["boston"];
        // Key 5 stands first in the list, so the renewal of key 4 cannot come from list order.
        // After his 8550 only 1050 of the 9600 is left, too little for the second renewal.
        boston.mainSkaters = {Expiring(5, 30, 80), Expiring(4, 30, 80)};
        FranchisePlayer big = Aged(9, 28, LineupRole::Center, 60);
        big.contract = Paid(9, 84000, 3);
        boston.mainSkaters.push_back(big);
        // Room: 95000 - 86000 + 2000 back - 1400 set aside = 9600: one 8550 renewal, the smaller key first.
        EXPECT_EQ(AiResignVeterans(f, {"boston"}, kYear + 1, cap), cap == CapSwitch::On ? 1 : 2);
        EXPECT_EQ(boston.mainSkaters[1].contract.years, 3);
        EXPECT_EQ(boston.mainSkaters[0].contract.years, cap == CapSwitch::On ? 1 : 3);
    }
}

TEST(Resignings, TheUsersClubAndLowerLeaguesRenewNothing) {
    Franchise f = MarketWorld();
    f.roster.mainSkaters = {Expiring(1, 31, 80)};
    f.clubRosters["abbotsford"].mainSkaters = {Expiring(2, 31, 80)};
    // The user's club, a farm club, an unknown name and a club without a roster each give nothing.
    // At 31 and 80 both players match the one boston renewed in the first test.
    EXPECT_EQ(AiResignVeterans(f, {"anaheim", "abbotsford", "nowhere", "calgary"}, kYear + 1, CapSwitch::On), 0);
    Franchise empty;
    EXPECT_EQ(AiResignVeterans(empty, {}, kYear, CapSwitch::On), 0);
}

TEST(Resignings, ExpiringListAsksAndTerms) {
    // In the top league, status is 1 at 23 and 25 with four seasons, and 2 from 27 on or with
    // seven seasons; the farm and European cases give 0. Overall 80 asks 9405, a tenth above the
    // 8550 a computer club pays in the tests above. The years asked go from 3 at 23 to 4 at 25 and
    // 27, then down to 2 at 31.
    struct Case {
        const char* league;
        const char* club;
        int age;
        int overall;
        int seasons;
        int32_t status;
        int32_t ask;
        int32_t years;
    } cases[] = {
        {"TOP_LEAGUE", "anaheim", 25, 80, 4, 1, 9405, 4},
        {"TOP_LEAGUE", "anaheim", 27, 80, 4, 2, 9405, 4},
        {"TOP_LEAGUE", "anaheim", 23, 80, 4, 1, 9405, 3},
        {"TOP_LEAGUE", "anaheim", 25, 80, 7, 2, 9405, 4},
        {"TOP_LEAGUE", "anaheim", 31, 60, 4, 2, 1155, 2},
        {"FARM_LEAGUE_TIER_1", "abbotsford", 25, 55, 4, 0, 231, 4},
        {"FARM_LEAGUE_TIER_4", "athens", 25, 55, 4, 0, 38, 4},
        {"EURO", "moscow", 25, 60, 4, 0, 215, 4},
    };
    for (const Case& c : cases) {
        Franchise f = testworld::World(c.club);
        f.league = c.league;
        f.roster.mainSkaters = {Expiring(1, c.age, c.overall, 1000, c.seasons)};
        // Two years left keeps him off the list, which is why each case expects a single entry.
        FranchisePlayer longer = Expiring(2, 25, 70);
        longer.contract.years = 2;
        f.roster.farmSkaters = {longer};
        const std::vector<ExpiringEntry> list = CollectExpiring(f, AffiliationMap{});
        ASSERT_EQ(list.size(), 1u) << c.league;
        EXPECT_EQ(list[0].status, c.status) << c.league << c.age;
        EXPECT_EQ(list[0].askedSalary, c.ask) << c.league;
        EXPECT_EQ(list[0].askedYears, c.years) << c.age;
        EXPECT_EQ(list[0].position, "C");
        EXPECT_EQ(list[0].salary, 1000);
        EXPECT_TRUE(list[0].club.empty());
    }
    for (const char* league : {"JUNIOR_TIER_1", "COLLEGE_TIER_1", "OTHER"}) {
        Franchise f = MarketWorld();
        f.league = league;
        f.roster.mainSkaters = {Expiring(1, 25, 70)};
        EXPECT_TRUE(CollectExpiring(f, AffiliationMap{}).empty()) << league;
    }
}

TEST(Resignings, ExpiringListLocksAndTheMinors) {
    Franchise f = testworld::World("abbotsford");
    f.league = "FARM_LEAGUE_TIER_1";
    f.roster.mainSkaters = {Expiring(1, 25, 60), Expiring(2, 25, 60), Expiring(3, 25, 60)};
    // Key 1 is on loan from boston and gets lock 2. Key 2 is lent out by the user's own club, and
    // that loan outweighs boston's right, so there is no lock. Key 3 has no loan, so boston's
    // right counts and gives lock 1.
    f.loans.push_back(Loan{1, "boston", "abbotsford", kYear, 0});
    f.loans.push_back(Loan{2, "abbotsford", "moscow", kYear, 0});
    f.draftRights.push_back(DraftRight{2, "boston", 0, 0, 0});  // not read: a loan decides
    f.draftRights.push_back(DraftRight{3, "boston", 0, 0, 0});
    std::vector<ExpiringEntry> list = CollectExpiring(f, AffiliationMap{});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].lock, 2);
    EXPECT_EQ(list[1].lock, 0);
    EXPECT_EQ(list[2].lock, 1);

    // The user's players on farm clubs: his own rights give charges, the
    // second-tier affiliate's give the flag.
    Franchise top = MarketWorld();
    AffiliationMap affiliations;
    affiliations.tier2["anaheim"] = "glensfalls";
    // The charges fit the part of a salary above 1000: 1500 gives 500 now, and the asked 1155
    // gives 155 after renewal. Key 6 earns the same on a two-way contract, and both his charges
    // are 0.
    top.clubRosters["abbotsford"].mainSkaters = {Expiring(5, 25, 60, 1500), Expiring(6, 25, 60, 1500)};
    top.clubRosters["abbotsford"].mainSkaters[1].contract.twoWay = true;
    top.clubRosters["abbotsford"].mainSkaters[1].contract.minorSalary = 80;
    top.clubRosters["glensfalls"].farmSkaters = {Expiring(7, 25, 60)};
    top.draftRights = {DraftRight{5, "anaheim", 0, 0, 0}, DraftRight{6, "anaheim", 0, 0, 0},
                       DraftRight{7, "glensfalls", 0, 0, 0}, DraftRight{7, "anaheim", 0, 0, 0}};
    list = CollectExpiring(top, affiliations);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].club, "abbotsford");
    EXPECT_TRUE(list[0].inMinors);
    EXPECT_EQ(list[0].askedSalary, 1155);
    EXPECT_EQ(list[0].minorsCharge, 500);
    EXPECT_EQ(list[0].newMinorsCharge, 155);
    EXPECT_EQ(list[1].minorsCharge, 0);
    EXPECT_EQ(list[1].newMinorsCharge, 0);
    EXPECT_EQ(list[2].club, "glensfalls");
    EXPECT_TRUE(list[2].affiliateRights);
    EXPECT_EQ(list[2].minorsCharge, 0);

    // The checks inside the callback prove nothing if it is never called, hence the count. A
    // skater arrives with a null goalie pointer, so a callback has to test which one it was given.
    // Key 7 has two rights on record, and the earlier one names the holder.
    int visits = 0;
    ForEachOrgPlayerInTheMinors(top, affiliations, [&](const std::string&, const std::string& holder,
                                                       const FranchisePlayer* skater, const FranchiseGoalie* goalie) {
        ++visits;
        EXPECT_NE(skater, nullptr);
        EXPECT_EQ(goalie, nullptr);
        if (skater->player.key == 7) {
            EXPECT_EQ(holder, "glensfalls");  // the first record wins
        }
    });
    EXPECT_EQ(visits, 3);
}
