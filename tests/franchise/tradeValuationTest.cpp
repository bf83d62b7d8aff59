// Trade valuation: the age curve, picks against the table, contract drag,
// the cap terms and thresholds of an appraisal, motives and ranks.
#include <gtest/gtest.h>

#include "franchise/market/tradeValuation.h"
#include "franchise/seasonStats.h"
#include "franchise/standings.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Goaltender;
using testworld::Skater;

namespace {

TradeAsset PlayerAsset(uint64_t key, const std::string& club) { return TradeAsset{0, key, club, 0, 0}; }
TradeAsset PickAsset(const std::string& club, int32_t round, int32_t year = kYear + 1) {
    return TradeAsset{1, 0, club, year, round};
}

// A table of n clubs c00.. (or another prefix) ranked in that order.
void RankedTable(Standings& s, int n, const std::string& prefix = "c") {
    for (int i = 0; i < n; ++i) {
        StandingsRow row;
        row.club = prefix + (i < 10 ? "0" : "") + std::to_string(i);
        row.gamesPlayed = 40;
        row.wins = 40 - i;
        row.losses = i;
        s.rows.push_back(row);
    }
}

}  // namespace

// A skater rated 70 is worth 70 at 24, 65 at 30, 60 at 31 and only 34 at 32. Goalies keep the
// youth bonus a year longer: at 22 a goalie rated 60 counts 63 where a skater counts 60, and by 23
// the goalie is back to his plain rating.
TEST(TradeValuation, PlayerValueFollowsTheAgeCurve) {
    struct Case {
        int age;
        int overall;
        bool goalie;
        int32_t value;
    } cases[] = {
        {22, 60, true, 63},  {22, 60, false, 60}, {18, 88, true, 94}, {35, 80, false, 8},
        {23, 70, true, 70},  {24, 70, false, 70}, {29, 70, true, 70}, {30, 70, false, 65},
        {31, 70, false, 60}, {32, 70, false, 34}, {18, 60, false, 60 + 3 * 10},
    };
    for (const Case& c : cases) {
        Franchise f = MarketWorld();
        if (c.goalie)
            f.clubRosters["boston"].mainGoalies.push_back(AgedGoalie(7, c.age, c.overall));
        else
            f.clubRosters["boston"].mainSkaters.push_back(Aged(7, c.age, LineupRole::Center, c.overall));
        // Default weights, no needs and no statistics add nothing, so the result is the age curve
        // alone.
        EXPECT_EQ(PlayerValue(f, 7, PositionValue{}, TeamNeeds{}, nullptr, kYear), c.value)
            << c.age << " " << c.overall << " " << c.goalie;
    }
}

TEST(TradeValuation, PlayerValueAddsWeightNeedAndScoring) {
    Franchise f = MarketWorld();
    f.clubRosters["boston"].mainSkaters.push_back(Aged(7, 26, LineupRole::Center, 70));
    f.clubRosters["boston"].mainGoalies.push_back(AgedGoalie(8, 26, 70));
    PositionValue weights;
    // A weight counts by its distance from 100 and is not a percentage of the rating: 104 adds 4,
    // whereas 70 x 104 / 100 would add only 2.
    weights.center = 104;
    TeamNeeds needs;
    needs.center = 9;
    needs.goalie = 5;
    // The goalie need of 5 is set as well but does not reach a centre, who gets just his own
    // position's 9.
    EXPECT_EQ(PlayerValue(f, 7, weights, needs, nullptr, kYear), 70 + 4 + 9);
    // An unknown key is worth 0 outright; weights and needs are not added to a player who does not
    // exist.
    EXPECT_EQ(PlayerValue(f, 999, weights, needs, nullptr, kYear), 0);

    SeasonStatTable stats;
    SeasonSkaterLine line;
    line.key = 7;
    line.gamesPlayed = 10;
    line.goals = 6;
    line.assists = 5;
    stats.skaters.push_back(line);
    SeasonGoalieLine goalie;
    goalie.key = 8;
    goalie.gamesPlayed = 3;
    goalie.saves = 90;
    goalie.shotsAgainst = 100;
    stats.goalies.push_back(goalie);
    EXPECT_EQ(PlayerValue(f, 7, PositionValue{}, TeamNeeds{}, &stats, kYear), 70 + 11);
    // The goalie's 22 exceeds the 15 at which a skater's scoring bonus stops, so that cap must not
    // be applied to goalies.
    EXPECT_EQ(PlayerValue(f, 8, PositionValue{}, TeamNeeds{}, &stats, kYear), 70 + 22);
    stats.skaters[0].goals = 30;  // capped at 15
    EXPECT_EQ(PlayerValue(f, 7, PositionValue{}, TeamNeeds{}, &stats, kYear), 70 + 15);
}

TEST(TradeValuation, PickValueFollowsTheTradingClubsTable) {
    Franchise f = MarketWorld();
    RankedTable(f.season.standings, 32);
    TradeProposal p;
    // The trading clubs decide which table is read. The pick's origin club is then ranked in it,
    // and the lower it stands the dearer its pick: 123 for the last of 32 against 75 for the
    // first, around a base of 100.
    p.firstClub = "c05";
    p.secondClub = "c06";
    EXPECT_EQ(AssetPickValue(f, p, PickAsset("c31", 1)), 123);
    EXPECT_EQ(AssetPickValue(f, p, PickAsset("c00", 1)), 75);
    EXPECT_EQ(AssetPickValue(f, p, PickAsset("c00", 3)), 1);
    EXPECT_EQ(AssetPickValue(f, p, PickAsset("elsewhere", 2)), 45);  // not in the table: the base

    // Neither trading club in any table: the bare base of each round.
    p.firstClub = "x";
    p.secondClub = "y";
    EXPECT_EQ(AssetPickValue(f, p, PickAsset("c31", 1)), 100);
    EXPECT_EQ(AssetPickValue(f, p, PickAsset("c31", 2)), 45);
    EXPECT_EQ(AssetPickValue(f, p, PickAsset("c31", 7)), 15);

    // Another league's table; three rows rank against mid 2 and half 1.
    RankedTable(f.worldSeasons["EURO"].standings, 3, "e");
    // One trading club found in a table is enough; secondClub is still "y", which is in none. With
    // rank 1 of 3 the pick lies (1 - 2) / 1 of the spread from the middle, 100 - 25 = 75, and with
    // rank 3 it is 100 + 25 = 125.
    p.firstClub = "e01";
    EXPECT_EQ(AssetPickValue(f, p, PickAsset("e00", 1)), 75);
    EXPECT_EQ(AssetPickValue(f, p, PickAsset("e02", 1)), 125);
    EXPECT_EQ(AssetPickValue(f, p, PickAsset("c31", 1)), 100);  // a club of another league: the base
}

TEST(TradeValuation, ContractDragWeighsTermAndWeight) {
    Franchise f = MarketWorld();
    // Market salary of overall 60 in TOP_LEAGUE: 150 x 700 / 100 = 1050.
    FranchisePlayer p = Aged(7, 27, LineupRole::Center, 60);
    // The salary is written as market value plus 2000 so that the overpayment is plain to see. The
    // last argument is the term, five years, which the end of the test cuts to one.
    p.contract = Paid(3, 1050 + 2000, 5);
    f.clubRosters["boston"].mainSkaters.push_back(p);
    EXPECT_EQ(ContractDragFor(f, 7, 60, "boston", 150, {}), 6);
    EXPECT_EQ(ContractDragFor(f, 7, 60, "boston", 0, {}), 0);
    // The extreme weights check that the drag stops at 60 either way and keeps the sign of the
    // weight. Scaling by such a weight in 32 bits could wrap around and flip that sign.
    EXPECT_EQ(ContractDragFor(f, 7, 60, "boston", INT32_MAX, {}), 60);
    EXPECT_EQ(ContractDragFor(f, 7, 60, "boston", INT32_MIN, {}), -60);
    EXPECT_EQ(ContractDragFor(f, 7, 60, "tokyo", 150, {}), 0);  // no ceiling in that league
    EXPECT_EQ(ContractDragFor(f, 999, 60, "boston", 150, {}), 0);
    f.clubRosters["boston"].mainSkaters[0].contract.years = 1;  // 3 x 60 / 100 x 150 / 100
    // Each division drops its remainder before the next step: 3 x 60 / 100 gives 1, then 1 x 150 /
    // 100 gives 1 again. Multiplying everything first would give 2.
    EXPECT_EQ(ContractDragFor(f, 7, 60, "boston", 150, {}), 1);
}

TEST(TradeValuation, AppraisalGivesReliefToAnOverCapClubShedding) {
    Franchise f = MarketWorld();
    FranchiseRoster& boston = f.clubRosters["boston"];
    boston.mainSkaters.push_back(Skater(1, LineupRole::Center, 70, 93000));
    boston.mainSkaters.push_back(Skater(2, LineupRole::Center, 60, 3000));  // 96000: 1000 over 95000
    f.roster.mainSkaters.push_back(Skater(3, LineupRole::Center, 60, 1000));
    TradeProposal p;
    p.firstClub = "anaheim";
    p.secondClub = "boston";
    p.firstGives = {PlayerAsset(3, "anaheim")};
    p.secondGives = {PlayerAsset(2, "boston")};
    // The appraisal speaks for the second club, here boston. It sends out 3000 and takes in 1000,
    // falling from 96000 to 94000 and so back under the ceiling, which earns the relief.
    const TradeAppraisal on = AppraiseTrade(f, p, GmPersonality{}, TeamNeeds{}, kYear, CapSwitch::On);
    EXPECT_EQ(on.capRelief, 3);
    EXPECT_EQ(on.capPenalty, 0);
    const TradeAppraisal off = AppraiseTrade(f, p, GmPersonality{}, TeamNeeds{}, kYear, CapSwitch::Off);
    EXPECT_EQ(off.capRelief, 0);
    // Relief is added to what the club receives. There is no penalty in this trade, so the penalty
    // does not enter the sum.
    EXPECT_EQ(on.net, on.received + 3 - on.given);

    // Taking salary on past the room costs the full penalty.
    std::swap(p.firstGives, p.secondGives);
    // Sides and club names are swapped together so that each club still gives its own player. This
    // makes anaheim the second club and therefore the one appraised.
    std::swap(p.firstClub, p.secondClub);
    // Anaheim now stands at exactly 95000, without any room. Taking 3000 for 1000 would put it at
    // 97000.
    f.roster.mainSkaters.push_back(Skater(4, LineupRole::Center, 60, 94000));
    EXPECT_EQ(AppraiseTrade(f, p, GmPersonality{}, TeamNeeds{}, kYear, CapSwitch::On).capPenalty, 100);
    EXPECT_EQ(AppraiseTrade(f, p, GmPersonality{}, TeamNeeds{}, kYear, CapSwitch::Off).capPenalty, 0);
}

TEST(TradeValuation, ThresholdsFollowDemandAndOwnershipFailsToZero) {
    Franchise f = MarketWorld();
    f.roster.mainSkaters.push_back(Skater(3, LineupRole::Center, 60));
    f.clubRosters["boston"].mainSkaters.push_back(Skater(2, LineupRole::Center, 60));
    TradeProposal p;
    p.firstClub = "anaheim";
    p.secondClub = "boston";
    p.firstGives = {PlayerAsset(3, "anaheim")};
    p.secondGives = {PlayerAsset(2, "boston")};
    const GmPersonality aggressive = GmPersonalityFor(GmArchetype::Aggressive);
    const TradeAppraisal a = AppraiseTrade(f, p, aggressive, TeamNeeds{}, kYear, CapSwitch::On);
    EXPECT_EQ(a.acceptAt, 6);
    EXPECT_EQ(a.closeAt, -24);
    EXPECT_EQ(a.net, 0);
    // The two players are equal, so the net is 0. That falls between closeAt at -24 and acceptAt
    // at 6, which gives the middle verdict: not accepted, but close.
    EXPECT_EQ(a.verdict, 1);

    // The loan makes player 3 untradeable, and the appraisal is then zero throughout. Even the
    // thresholds, 6 and -24 a moment ago, come back as 0.
    f.loans.push_back(Loan{3, "anaheim", "boston", kYear, 0});
    const TradeAppraisal zero = AppraiseTrade(f, p, aggressive, TeamNeeds{}, kYear, CapSwitch::On);
    for (int32_t v : {zero.received, zero.given, zero.capRelief, zero.capPenalty, zero.net, zero.acceptAt,
                      zero.closeAt, zero.verdict})
        EXPECT_EQ(v, 0);
}

TEST(TradeValuation, EvalContextTakesNeedsFromTheRoster) {
    Franchise f = MarketWorld();
    // A club without a roster has no needs, rather than the full needs that ratings of zero would
    // suggest.
    const EvalContext none = EvalContextFor(f, "nowhere", 1);
    EXPECT_EQ(none.needs.center + none.needs.wing + none.needs.defence + none.needs.goalie, 0);
    TeamRatings r;
    r.scoring = 61;
    r.power = 80;
    r.passing = 70;
    r.defense = 65;
    r.goaltending = 30;
    const TeamNeeds n = NeedsFromRatings(r);
    EXPECT_EQ(n.center, 19);
    EXPECT_EQ(n.wing, 19);
    // Defence and goal are measured by their distance from 100: 100 - 65 = 35 here and 100 - 30 =
    // 70 for the goalies.
    EXPECT_EQ(n.defence, 35);
    EXPECT_EQ(n.goalie, 70);
}

TEST(TradeValuation, MotiveTakesTheFirstThatHolds) {
    FranchiseRoster roster;
    FranchisePlayer star = Skater(1, LineupRole::Center, 80);
    star.player.name = "Anna Berg";
    // The star is on the scratched list, so the injury motive must look beyond the main lists.
    // From here on the club has several motives at once, and each call below takes one away to
    // reveal the next in line.
    star.injury = testworld::Hurt(150);
    roster.scratchedSkaters.push_back(star);
    TeamNeeds needs;
    needs.defence = 30;
    std::vector<GameResult> losses(10, GameResult{"boston", "x", 1, 2});
    // Cap trouble beats everything else, even with two seats short and a star hurt. The amount is
    // in thousands, so 1500 reads as $1.5M.
    EXPECT_EQ(MotiveForClub(roster, needs, {}, "boston", 1500, 2, false).text, "$1.5M OVER");
    EXPECT_EQ(MotiveForClub(roster, needs, {}, "boston", 0, 1, false).text, "1 SEAT SHORT");
    EXPECT_EQ(MotiveForClub(roster, needs, {}, "boston", 0, 3, false).text, "3 SEATS SHORT");
    // The same three empty seats are ignored once the last flag is true, and the injured star
    // comes forward.
    const ClubMotive hurt = MotiveForClub(roster, needs, {}, "boston", 0, 3, true);
    EXPECT_EQ(hurt.kind, 3);
    EXPECT_EQ(hurt.text, "Anna Berg (150d)");
    // At 119 days left the injury is no longer long enough to count, although 150 was, so the run
    // of losses takes over.
    roster.scratchedSkaters[0].injury.daysLeft = 119;
    const ClubMotive winless = MotiveForClub(roster, needs, losses, "boston", 0, 0, true);
    EXPECT_EQ(winless.kind, 4);
    EXPECT_EQ(winless.text, "10 WINLESS");
    // Here boston is named second and wins 3 to 1. The win in the middle leaves five losses before
    // it and four after, and neither stretch is long enough to be a motive.
    losses[5] = GameResult{"x", "boston", 1, 3};  // a win breaks the run
    const ClubMotive shortOne = MotiveForClub(roster, needs, losses, "boston", 0, 0, true);
    EXPECT_EQ(shortOne.kind, 5);
    EXPECT_FALSE(shortOne.urgent);
    EXPECT_EQ(shortOne.text, "SHORT");
    // The shortage starts at a need of 30. One point less, with no results passed in, leaves no
    // motive, which is kind 0.
    needs.defence = 29;
    EXPECT_EQ(MotiveForClub(roster, needs, {}, "boston", 0, 0, true).kind, 0);
}

TEST(TradeValuation, RankWithinPositionRanksEachGroup) {
    // Each pair is a rating and a position group, and the results keep the input order. In group 0
    // the 90 ranks first and the two 80s take second and third place as they were listed, so equal
    // ratings still get different ranks: 2/3 and 1/3.
    const std::vector<double> r = RankWithinPosition({{80, 0}, {90, 0}, {70, 1}, {80, 0}, {50, 7}});
    ASSERT_EQ(r.size(), 5u);
    EXPECT_DOUBLE_EQ(r[1], 1.0);
    EXPECT_DOUBLE_EQ(r[0], 1.0 - 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(r[3], 1.0 - 2.0 / 3.0);
    // A player alone in his group is its best, whatever his rating.
    EXPECT_DOUBLE_EQ(r[2], 1.0);
    // Group 7 is outside the ranked positions, so its entry stays at 0 instead of ranking first as
    // the lone 70 did.
    EXPECT_DOUBLE_EQ(r[4], 0.0);
    EXPECT_TRUE(RankWithinPosition({}).empty());
}
