// Computer trades: the day gates, salary dumps to the club with the most cap
// room, the franchise player kept, and one seed and day always giving the
// same trade.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "franchise/affiliations.h"
#include "franchise/market/cpuTrades.h"
#include "franchise/market/crowdedClubs.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"
#include "marketTestWorld.h"
#include "upkeepWorld.h"

using namespace markettest;
using testworld::Goaltender;
using testworld::Skater;

namespace {

// boston is 5000 over the 95000 cap: star 1 (its franchise player) at 85000
// and forward 2 at 15000. calgary and chicago have room, chicago the most.
Franchise CapWorld() {
    Franchise f = MarketWorld();
    FranchiseRoster& boston = f.clubRosters["boston"];
    boston.mainSkaters = {Skater(1, LineupRole::Center, 85, 85000), Skater(2, LineupRole::Center, 74, 15000)};
    boston.mainGoalies = {Goaltender(3, 70, 500)};
    FranchiseRoster& calgary = f.clubRosters["calgary"];
    calgary.mainSkaters = {Skater(21, LineupRole::Center, 70, 60000), Skater(22, LineupRole::LeftWing, 50, 700)};
    calgary.mainGoalies = {Goaltender(23, 70, 500)};
    FranchiseRoster& chicago = f.clubRosters["chicago"];
    chicago.mainSkaters = {Skater(31, LineupRole::Center, 70, 2000), Skater(32, LineupRole::RightWing, 50, 900),
                           Skater(33, LineupRole::LeftWing, 52, 800)};
    chicago.mainGoalies = {Goaltender(34, 70, 500)};
    f.futurePicks.push_back(FuturePick{kYear + 1, 3, "boston", "boston", true});
    return f;
}

std::string ClubOf(const Franchise& f, uint64_t key) {
    for (const auto& [club, roster] : f.clubRosters)
        for (const FranchisePlayer& p : roster.mainSkaters)
            if (p.player.key == key) return club;
    return "";
}

}  // namespace

TEST(CpuTrades, AnOverCapClubDumpsToTheClubWithTheMostRoom) {
    Franchise f = CapWorld();
    const AffiliationMap affiliations;
    ASSERT_TRUE(RunCpuTrades(f, affiliations, 99, 3, kYear, true, 0, CapSwitch::On));
    EXPECT_EQ(ClubOf(f, 2), "chicago");
    EXPECT_EQ(ClubOf(f, 1), "boston");  // the franchise player never moves
    EXPECT_EQ(ClubOf(f, 33), "boston");  // the cheapest forward comes back
    ASSERT_EQ(f.transactions.size(), 2u);
    EXPECT_EQ(f.transactions[0].type, TransactionType::Trade);
    EXPECT_EQ(f.transactions[0].tradeId, f.transactions[1].tradeId);
}

TEST(CpuTrades, OneSeedAndDayGiveTheSameTradeTwice) {
    const AffiliationMap affiliations;
    for (uint32_t seed : {1u, 77u, 4000000000u}) {
        Franchise a = CapWorld();
        Franchise b = CapWorld();
        const bool madeA = RunCpuTrades(a, affiliations, seed, 5, kYear, true, 0, CapSwitch::On);
        const bool madeB = RunCpuTrades(b, affiliations, seed, 5, kYear, true, 0, CapSwitch::On);
        EXPECT_EQ(madeA, madeB);
        EXPECT_EQ(SaveText(a), SaveText(b));
        ASSERT_EQ(a.transactions.size(), b.transactions.size());
        for (size_t i = 0; i < a.transactions.size(); ++i) EXPECT_EQ(a.transactions[i].notes, b.transactions[i].notes);
    }
}

TEST(CpuTrades, ARoundKeptAcrossBackToBackCallsTradesAsFreshRoundsWould) {
    const AffiliationMap affiliations;
    Franchise kept = CapWorld();
    Franchise fresh = CapWorld();
    // A second club over the cap like boston, and dallas with less room than
    // chicago until chicago takes the first dump: the second dump goes to
    // dallas only when the round finds out afresh after the first trade.
    for (Franchise* f : {&kept, &fresh}) {
        f->clubRosters["calgary"].mainSkaters = {Skater(21, LineupRole::Center, 85, 85000),
                                                 Skater(22, LineupRole::Center, 74, 15000)};
        FranchiseRoster& dallas = f->clubRosters["dallas"];
        dallas.mainSkaters = {Skater(41, LineupRole::Center, 70, 9000), Skater(42, LineupRole::LeftWing, 50, 500)};
        dallas.mainGoalies = {Goaltender(43, 70, 500)};
    }
    CpuTradeRound round;
    int made = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        const bool a = RunCpuTrades(kept, affiliations, seed, 3, kYear, true, static_cast<int32_t>(seed % 3), CapSwitch::On,
                                    &round);
        const bool b = RunCpuTrades(fresh, affiliations, seed, 3, kYear, true, static_cast<int32_t>(seed % 3), CapSwitch::On);
        EXPECT_EQ(a, b) << seed;
        EXPECT_EQ(SaveText(kept), SaveText(fresh)) << seed;
        made += a ? 1 : 0;
    }
    EXPECT_GE(made, 2);   // rounds that traded and found out afresh ...
    EXPECT_LT(made, 12);  // ... and rounds that kept what they found
    EXPECT_EQ(ClubOf(kept, 22), "chicago");
    EXPECT_EQ(ClubOf(kept, 2), "dallas");
}

namespace {

// A generated men's world with its farm clubs, some top clubs pushed over
// the cap and farm players' pay counted against their owners.
Franchise OverCapMensWorld() {
    Franchise f = upkeep::MensWorld();
    int raised = 0;
    for (auto& [club, roster] : f.clubRosters) {
        if (roster.mainSkaters.empty() || ++raised % 5 != 0) continue;
        for (FranchisePlayer& p : roster.mainSkaters) p.contract.salary += p.contract.salary / 3 + 400;
    }
    // Half of each top club's first farm club's skaters are its own, paid
    // above the buried allowance, and some farm clubs are over their cap.
    for (const auto& [club, roster] : std::map<std::string, FranchiseRoster>(f.clubRosters)) {
        if (!LeagueIsTop(LeagueForTeam(club))) continue;
        const auto farm = f.clubRosters.find(T1Affiliate(upkeep::Affiliations(), club));
        if (farm == f.clubRosters.end()) continue;
        int n = 0;
        for (FranchisePlayer& p : farm->second.mainSkaters) {
            if (++n % 2 != 0) continue;
            p.contract.salary = 2500 + 300 * (n % 7);
            f.draftRights.push_back(DraftRight{p.player.key, club, 0, 0, 0});
        }
    }
    return f;
}

}  // namespace

// On that world a round kept through many attempts trades exactly as rounds
// found out afresh would, trades of farm clubs and of buried players
// included, whether it walks the farm clubs itself or keeps the walk the
// over-cap loans took on a day they lent nobody.
TEST(CpuTrades, AKeptRoundFollowsFreshRoundsOverAWholeWorld) {
    for (const bool handed : {false, true}) {
        Franchise kept = OverCapMensWorld();
        std::optional<BuriedMinors> walked;
        if (handed) {
            // The loans go on until a call lends nobody: that call hands on its walk.
            int calls = 0;
            while (LoanOverCapContractsToEurope(kept, 2031, 3, false, CapSwitch::On, &walked) > 0) ASSERT_LT(++calls, 50);
            ASSERT_TRUE(walked.has_value());
        }
        Franchise fresh = kept;
        CpuTradeRound round = walked ? CpuTradeRound(std::move(*walked)) : CpuTradeRound();
        int made = 0;
        for (int32_t attempt = 0; attempt < 60; ++attempt) {
            const uint32_t seed = 2654435761u * static_cast<uint32_t>(attempt + 1);
            const bool a =
                RunCpuTrades(kept, upkeep::Affiliations(), seed, 3, 2031, true, attempt, CapSwitch::On, &round);
            const bool b = RunCpuTrades(fresh, upkeep::Affiliations(), seed, 3, 2031, true, attempt, CapSwitch::On);
            ASSERT_EQ(a, b) << attempt << (handed ? " handed" : " own");
            made += a ? 1 : 0;
        }
        EXPECT_EQ(SaveText(kept), SaveText(fresh)) << (handed ? "handed" : "own");
        EXPECT_GE(made, 5) << (handed ? "handed" : "own");
    }
}

TEST(CpuTrades, GatesEndTheRoundWithoutChanges) {
    const AffiliationMap affiliations;
    Franchise f = CapWorld();
    // No fixtures: no ordinary trading day.
    const std::string unscheduled = SaveText(f);
    EXPECT_FALSE(RunCpuTrades(f, affiliations, 1, 0, kYear, false, 0, CapSwitch::On));
    EXPECT_EQ(SaveText(f), unscheduled);
    for (int day = 0; day < 10; ++day) f.season.schedule.push_back(ScheduledGame{day, "boston", "calgary"});
    const std::string before = SaveText(f);
    // After 60 % of 10 game days, and before the first.
    for (uint32_t seed = 0; seed < 30; ++seed) {
        EXPECT_FALSE(RunCpuTrades(f, affiliations, seed, 7, kYear, false, 0, CapSwitch::On));
        EXPECT_FALSE(RunCpuTrades(f, affiliations, seed, -1, kYear, false, 0, CapSwitch::On));
    }
    EXPECT_EQ(SaveText(f), before);

    // Two ordinary days in three do not trade: over many seeds some do, most do not.
    int traded = 0;
    for (uint32_t seed = 0; seed < 60; ++seed) {
        Franchise g = f;
        traded += RunCpuTrades(g, affiliations, seed, 2, kYear, false, 0, CapSwitch::On) ? 1 : 0;
    }
    EXPECT_GT(traded, 5);
    EXPECT_LT(traded, 40);

    // A single eligible club never trades.
    Franchise lone = testworld::World();
    lone.clubRosters["boston"] = CapWorld().clubRosters["boston"];
    EXPECT_FALSE(RunCpuTrades(lone, affiliations, 1, 0, kYear, true, 0, CapSwitch::On));
    // An empty world ends quietly.
    Franchise empty;
    EXPECT_FALSE(RunCpuTrades(empty, affiliations, 1, 0, kYear, true, 0, CapSwitch::On));
}

TEST(CpuTrades, EligibleClubsFollowTheUsersGender) {
    Franchise f = MarketWorld();
    f.clubRosters["wtl_boston"];
    f.clubRosters["nowhere"];
    const std::vector<std::string> men = EligibleCpuClubs(f);
    EXPECT_EQ(men, (std::vector<std::string>{"abbotsford", "barrie", "boston", "glensfalls", "moscow", "tokyo"}));
    f.league = "WOMEN_TOP_LEAGUE";
    EXPECT_EQ(EligibleCpuClubs(f), (std::vector<std::string>{"wtl_boston"}));
}

TEST(CpuTrades, SmallSearches) {
    Franchise f = CapWorld();
    const FranchiseRoster& chicago = f.clubRosters["chicago"];
    EXPECT_EQ(BestTradeableInGroup(f, "chicago", chicago, kForwardGroup, 0), 31u);
    EXPECT_EQ(BestTradeableInGroup(f, "chicago", chicago, kForwardGroup, 31), 33u);
    EXPECT_EQ(BestTradeableInGroup(f, "chicago", chicago, kDefenceGroup, 0), 0u);
    EXPECT_EQ(BestTradeableInGroup(f, "chicago", chicago, kGoalieGroup, 0), 34u);
    EXPECT_EQ(WeakestDressedSkater(f, "chicago"), 32u);
    EXPECT_EQ(WeakestDressedSkater(f, "nowhere"), 0u);
    // The franchise player is kept; a player paid under a quarter of the amount is no candidate.
    EXPECT_EQ(WorstContractToShed(f, "boston", 5000, kYear), 2u);
    EXPECT_EQ(WorstContractToShed(f, "boston", 60001, kYear), 0u);
    EXPECT_EQ(WorstContractToShed(f, "boston", 0, kYear), 0u);

    f.futurePicks = {FuturePick{kYear + 1, 1, "boston", "boston", true}, FuturePick{kYear + 2, 1, "boston", "boston", true},
                     FuturePick{kYear + 1, 3, "calgary", "boston", true}, FuturePick{kYear - 1, 7, "boston", "boston", true}};
    const std::vector<TradeAsset> picks = SweetenerPicks(f, "boston", kYear);
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(picks[0].pickClub, "calgary");
    EXPECT_EQ(picks[1].pickYear, kYear + 2);
    EXPECT_EQ(picks[2].pickYear, kYear + 1);

    TeamNeeds needs;
    EXPECT_EQ(MostNeededGroup(needs), kGoalieGroup);
    needs.center = 1;
    EXPECT_EQ(MostNeededGroup(needs), kForwardGroup);
    needs.defence = 1;
    EXPECT_EQ(MostNeededGroup(needs), kDefenceGroup);
}
