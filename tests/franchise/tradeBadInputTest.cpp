// Damaged saves and bad arguments for trading, re-signing and the off-season
// market: extreme ages, ratings, salaries, scales and counters answer with
// bounded results (the sanitizers watch for overflow), and an empty world
// or table ends a round quietly.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/market/cpuTrades.h"
#include "franchise/market/offseasonFreeAgency.h"
#include "franchise/market/resignings.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/market/tradeExecution.h"
#include "franchise/market/tradeValuation.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Skater;

namespace {

// Layers extremes over the ordinary market world: skaters 1 and 2 carry opposite ends of age and
// rating, goalie 3 has a negative age, and contracts run from the largest to the smallest int. Any
// plain sum or product of these fields would leave the 32-bit range.
Franchise DamagedWorld() {
    Franchise f = MarketWorld();
    FranchisePlayer young = Aged(1, INT32_MIN, LineupRole::Center, 2000000000);
    young.contract = Paid(1, INT32_MAX, 1);
    young.seasons = INT32_MAX;
    FranchisePlayer old = Aged(2, INT32_MAX, LineupRole::LeftDefence, -2000000000);
    old.contract = Paid(2, INT32_MIN, INT32_MAX);
    FranchiseGoalie goalie = AgedGoalie(3, -5, 2000000000);
    goalie.contract = Paid(3, INT32_MAX, 1);
    f.clubRosters["boston"].mainSkaters = {young, old};
    f.clubRosters["boston"].mainGoalies = {goalie};
    f.roster.mainSkaters = {Aged(4, 30, LineupRole::Center, 70)};
    LeagueFinances& top = SeedLeagueFinances(f, "TOP_LEAGUE");
    top.salaryScale = INT32_MAX;
    top.capCeiling = 1;
    f.freeAgentPool.mainSkaters = {Aged(5, INT32_MAX, LineupRole::Center, 2000000000),
                                   Aged(6, 25, LineupRole::Center, 2000000000)};
    // Both id counters stand at the last value an int32_t can hold, so an unguarded increment
    // would overflow.
    f.nextTradeId = INT32_MAX;
    f.nextContractId = INT32_MAX;
    f.futurePicks = {FuturePick{INT32_MAX, INT32_MIN, "boston", "boston", true}};
    return f;
}

}  // namespace

TEST(TradeBadInput, ExtremeValuesStayBounded) {
    Franchise f = DamagedWorld();
    // Keys 1 to 3 are the damaged players added to Boston; 0 and 999 are not among those the
    // helper adds.
    for (uint64_t key : {0ull, 1ull, 2ull, 3ull, 999ull}) {
        PositionValue weights;
        weights.center = INT32_MAX;
        TeamNeeds needs{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MAX};
        // The result is dropped on purpose: the call only has to return without undefined
        // arithmetic.
        PlayerValue(f, key, weights, needs, nullptr, kYear);
        const int64_t drag = ContractDragFor(f, key, 2000000000, "boston", INT32_MAX);
        EXPECT_LE(drag, 60);
        EXPECT_GE(drag, -60);
    }
    TradeProposal p = PlayerSwap("anaheim", 4, "boston", 1, kYear, INT32_MAX);
    // The pick has the same year and round as the one in futurePicks, but there Boston owns it
    // while here the first side gives it.
    p.firstGives.push_back(TradeAsset{1, 0, "boston", INT32_MAX, INT32_MIN});
    const GmPersonality wild{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX};
    AppraiseTrade(f, p, wild, TeamNeeds{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, kYear, CapSwitch::On);
    WorstContractToShed(f, "boston", INT64_MAX, kYear);
    WorstContractToShed(f, "boston", 1, kYear);
    GenerateCounter(p, f, wild, TeamNeeds{INT32_MIN, 0, 0, 0});
    CollectExpiring(f, AffiliationMap{});
    // Both runs share one world, so the second starts from whatever the first left behind.
    AiResignVeterans(f, {"boston"}, INT32_MAX, CapSwitch::On);
    AiResignVeterans(f, {"boston"}, INT32_MAX, CapSwitch::Off);

    SeasonCalendar huge;
    huge.gameDays = INT32_MAX;
    huge.spanDays = INT32_MAX;
    huge.startYear = INT32_MAX;
    TradeWindow(huge, INT32_MIN);
    TradeWindow(huge, INT32_MAX);
    TradeWindowLine(huge, 5, INT32_MAX);
    huge.gameDays = INT32_MIN;
    // A negative number of game days gives an empty line, just as zero does in the deadline tests.
    EXPECT_EQ(TradeWindowLine(huge, 0, 0), "");
}

TEST(TradeBadInput, RoundsOnDamagedOrEmptyWorldsEndQuietly) {
    const AffiliationMap affiliations;
    // Pass 0 uses the damaged world and pass 1 a default-constructed one. Nothing is asserted; the
    // test passes when each call returns cleanly.
    for (int pass = 0; pass < 2; ++pass) {
        Franchise f = pass == 0 ? DamagedWorld() : Franchise{};
        f.season.schedule.push_back(ScheduledGame{INT32_MAX, "boston", "anaheim"});
        // The world is not rebuilt between seeds, so later rounds also run on what earlier rounds
        // changed.
        for (uint32_t seed : {0u, 1u, UINT32_MAX}) {
            RunCpuTrades(f, affiliations, seed, INT32_MAX, kYear, true, INT32_MAX, CapSwitch::On);
            RunCpuTrades(f, affiliations, seed, INT32_MIN, kYear, false, INT32_MIN, CapSwitch::On);
            RunDeadlineDay(f, affiliations, seed, INT32_MIN, kYear, CapSwitch::On);
            GenerateIncomingOffer(f, seed, INT32_MAX, kYear, TradePhase::OffSeason, true, CapSwitch::On);
        }
        // Keys 5 and 6 are the damaged world's pool skaters; the empty world has nobody to match
        // them.
        SignFreeAgents(f, affiliations, INT32_MAX, INT32_MAX, {{5, INT32_MAX}, {6, INT32_MIN}}, CapSwitch::On);
    }
}

// The trade at INT32_MAX still goes through and takes that id, while the counter stays put instead
// of wrapping to a negative number.
TEST(TradeBadInput, ATradeAtTheLastIdKeepsTheCounterInRange) {
    Franchise f = MarketWorld();
    f.roster.mainSkaters = {Skater(1)};
    f.clubRosters["boston"].mainSkaters = {Skater(2)};
    f.nextTradeId = INT32_MAX;
    const TradeOutcome out = ExecuteTrade(f, PlayerSwap("anaheim", 1, "boston", 2, kYear, 0), true, CapSwitch::On);
    // Stops here on a refusal, since the id checks below mean something only for a completed
    // trade.
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.tradeId, INT32_MAX);
    EXPECT_EQ(f.nextTradeId, INT32_MAX);
}
