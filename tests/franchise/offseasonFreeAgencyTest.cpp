// Off-season free agency on a small ladder world: the league choice by age,
// amateur rules and nationality, one destination without scoring, a
// contested choice by the league table, the user's club taking only its
// targets, and offer sheets queued, settled or left for the user.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/development/draftedKeys.h"
#include "franchise/market/offseasonFreeAgency.h"
#include "franchise/rosterLookups.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Skater;

namespace {

// A pool skater with professional games (so no junior or college club takes him).
FranchisePlayer Pro(uint64_t key, int age, int overall, Nationality nation = Nationality::CAN) {
    FranchisePlayer p = Aged(key, age, LineupRole::Center, overall);
    p.player.nationality = nation;
    p.proGames = 40;
    return p;
}

std::string WhereIs(const Franchise& f, uint64_t key) {
    std::string club;
    Squad squad = Squad::Main;
    bool goalie = false;
    if (LocateOnRoster(f, key, club, squad, goalie)) return club;
    for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters)
        if (p.player.key == key) return "pool";
    return "";
}

int Sign(Franchise& f, const std::vector<FreeAgentTarget>& targets = {}) {
    return SignFreeAgents(f, AffiliationMap{}, kYear, 0, targets, CapSwitch::On);
}

}  // namespace

TEST(OffseasonFreeAgency, LeagueChoiceFollowsAgeNationalityAndDraft) {
    Franchise f = MarketWorld();
    f.freeAgentPool.mainSkaters = {Pro(1, 19, 80), Pro(2, 19, 80, Nationality::SWE), Pro(3, 25, 80)};
    FranchisePlayer hurt = Pro(4, 25, 80);
    hurt.injury = testworld::Hurt(20);
    f.freeAgentPool.mainSkaters.push_back(hurt);
    f.freeAgentPool.mainSkaters.push_back(Pro((3ull << 62) | 5, 25, 80));
    EXPECT_EQ(Sign(f), 2);
    // An undrafted North American of 19 goes neither to the top league nor to Europe.
    EXPECT_EQ(WhereIs(f, 1), "pool");
    EXPECT_EQ(WhereIs(f, 2), "moscow");
    // boston is the one top-league club with room: he goes there without offers.
    EXPECT_EQ(WhereIs(f, 3), "boston");
    EXPECT_EQ(WhereIs(f, 4), "pool");
    EXPECT_EQ(WhereIs(f, (3ull << 62) | 5), "pool");
    // The pool keeps its order.
    ASSERT_EQ(f.freeAgentPool.mainSkaters.size(), 3u);
    EXPECT_EQ(f.freeAgentPool.mainSkaters[0].player.key, 1u);
}

TEST(OffseasonFreeAgency, TheUsersClubTakesOnlyItsTargets) {
    Franchise f = MarketWorld();
    f.freeAgentPool.mainSkaters = {Pro(3, 25, 80), Pro(6, 25, 79)};
    Franchise targeted = f;
    EXPECT_EQ(Sign(f), 2);
    EXPECT_EQ(WhereIs(f, 3), "boston");
    EXPECT_EQ(WhereIs(f, 6), "boston");

    // Over the cap the user's club makes no offer even for its target.
    targeted.roster.mainSkaters = {Skater(90, LineupRole::Center, 60, 96000)};
    Franchise overCap = targeted;
    const std::vector<FreeAgentTarget> wanted = {{3, 5000}, {6, 0}};
    Sign(overCap, wanted);
    EXPECT_EQ(WhereIs(overCap, 3), "boston");

    // Only boston is full: the target has one club left, the user's.
    targeted.roster.mainSkaters.clear();
    for (uint64_t k = 100; k < 118; ++k) targeted.clubRosters["boston"].mainSkaters.push_back(Skater(k));
    EXPECT_EQ(Sign(targeted, wanted), 2);
    EXPECT_EQ(WhereIs(targeted, 3), "anaheim");
    EXPECT_EQ(WhereIs(targeted, 6), "anaheim");
    Franchise untargeted = targeted;
    untargeted.roster = FranchiseRoster{};
    untargeted.freeAgentPool.mainSkaters = {Pro(7, 25, 80)};
    Sign(untargeted);
    EXPECT_NE(WhereIs(untargeted, 7), "anaheim");
}

TEST(OffseasonFreeAgency, OfferSheetsAreSettledOrLeftForTheUser) {
    Franchise f = MarketWorld();
    f.clubRosters["calgary"];
    for (uint64_t k = 100; k < 118; ++k) f.clubRosters["calgary"].mainSkaters.push_back(Skater(k, LineupRole::Center, 50));
    FranchisePlayer rfa = Pro(3, 24, 85);
    f.freeAgentPool.mainSkaters = {rfa, Pro(8, 24, 85), Pro(9, 24, 40)};
    f.qualifyingOffers[3] = {"calgary", 1000};
    f.qualifyingOffers[8] = {"anaheim", 1000};
    f.qualifyingOffers[9] = {"calgary", 100};
    for (int round = 1; round <= 3; ++round)
        f.futurePicks.push_back(FuturePick{kYear + 1, round, "boston", "boston", true});
    const std::string before = SaveText(f);
    const int count = Sign(f);
    // Player 3: boston's sheet, calgary matches (he beats its weakest center by more than 2).
    EXPECT_EQ(WhereIs(f, 3), "calgary");
    // Player 8: the user's club holds the offer: the sheet waits for the user.
    ASSERT_EQ(f.offerSheets.size(), 1u);
    EXPECT_EQ(f.offerSheets[0].key, 8u);
    EXPECT_EQ(f.offerSheets[0].holder, "anaheim");
    EXPECT_EQ(f.offerSheets[0].offeringClub, "boston");
    EXPECT_FALSE(f.offerSheets[0].rounds.empty());
    EXPECT_EQ(WhereIs(f, 8), "pool");
    EXPECT_EQ(count, 1 + (WhereIs(f, 9) == "boston" ? 1 : 0));
    EXPECT_NE(SaveText(f), before);
}

TEST(OffseasonFreeAgency, AContestedPlayerGoesToTheClubHigherInTheTable) {
    // boston and carolina both have room and the free agent wants a winner;
    // carolina's row comes first whichever club leads, so the table must be ranked.
    for (const bool bostonLeads : {false, true}) {
        for (uint64_t key : {3, 6, 8}) {
            Franchise f = MarketWorld();
            f.clubRosters["carolina"];
            AddStandingRows(f, {"carolina", "boston"}, 10);
            f.season.standings.rows[bostonLeads ? 1 : 0].wins = 8;
            FranchisePlayer p = Pro(key, 30, 80);
            p.preference = 3;
            f.freeAgentPool.mainSkaters = {p};
            EXPECT_EQ(Sign(f), 1);
            EXPECT_EQ(WhereIs(f, key), bostonLeads ? "boston" : "carolina") << key << " " << bostonLeads;
        }
    }
}

TEST(OffseasonFreeAgency, AnEmptyWorldEndsQuietly) {
    Franchise empty;
    EXPECT_EQ(SignFreeAgents(empty, AffiliationMap{}, 0, 0, {}, CapSwitch::On), 0);
    Franchise f = MarketWorld();
    EXPECT_EQ(Sign(f, {{0, -5}, {999, 100}}), 0);
}

TEST(OffseasonFreeAgency, DraftedKeysJoinRightsAndRecords) {
    Franchise f = MarketWorld();
    EXPECT_TRUE(DraftedKeys(f).empty());
    EXPECT_TRUE(DraftedKeyList(f).empty());
    f.draftRights.push_back(DraftRight{5, "boston", 2029, 3, 1});
    f.draftRights.push_back(DraftRight{9, "boston", 0, 0, 0});
    for (uint64_t key : {7u, 5u, 1u}) {
        DraftRecord record;
        record.club = "calgary";
        record.playerKey = key;
        f.draftPicks.push_back(record);
    }
    EXPECT_EQ(DraftedKeys(f), (std::set<uint64_t>{1, 5, 7, 9}));
    EXPECT_EQ(DraftedKeyList(f), (std::vector<uint64_t>{1, 5, 7, 9}));
}
