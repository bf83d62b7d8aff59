// Damaged saves and bad arguments: key 0, unknown clubs, clubs without a
// roster, empty pools, negative ages and days, a key on two rosters. Every
// market operation answers with its false or empty result, never crashes,
// and a refusal leaves the save text as it was.
#include <gtest/gtest.h>

#include "franchise/affiliations.h"
#include "franchise/franchiseLog.h"
#include "franchise/livingPlayer.h"
#include "franchise/market/contractOffer.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/market/freeAgentPool.h"
#include "franchise/market/releases.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "franchise/market/signing.h"
#include "franchise/market/signingGate.h"
#include "franchise/market/waiverProtection.h"
#include "franchise/market/waivers.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Skater;

namespace {

Franchise DamagedWorld() {
    Franchise f = MarketWorld();
    // One record copied to two clubs, so both copies share key 5. The waiver entry, the qualifying
    // offer and the free-agent date below hang on the same key, which makes it the most damaged
    // player of this world.
    FranchisePlayer twice = Aged(5, 25, LineupRole::Center, 70);
    f.clubRosters["moscow"].mainSkaters.push_back(twice);  // on two rosters
    f.clubRosters["tokyo"].farmSkaters.push_back(twice);
    f.clubRosters["boston"].mainSkaters.push_back(Aged(0, 30));  // a keyless record
    f.freeAgentPool.mainSkaters.push_back(Aged(8, -7));
    FranchisePlayer ancient = Aged(6, 2000000000, LineupRole::LeftDefence, 2000000000);
    // Paid adds up the last season in 64 bits and caps it at INT32_MAX, so building this contract
    // does not overflow by itself.
    ancient.contract = Paid(4, INT32_MAX, INT32_MAX);
    f.clubRosters["glensfalls"].mainSkaters.push_back(ancient);
    // The lowest day there is: its distance to INT32_MAX, the day ExpireFreeAgents is given later,
    // does not fit in 32 bits.
    f.freeAgentSince[5] = INT32_MIN;
    f.waivers.push_back({5, "nowhere", "boston", 3});
    // An offer without a club still blocks key 5 from the free-agent list until the offers are
    // cleared.
    f.qualifyingOffers[5] = {"", 5};
    return f;
}

}  // namespace

TEST(MarketBadInput, RefusalsAndQuestionsChangeNothing) {
    Franchise f = DamagedWorld();
    const AffiliationMap affiliations;
    // Taken before the first call and compared once at the end, so a change by any call in between
    // shows up, although not which call made it.
    const std::string before = SaveText(f);
    const char* clubs[] = {"", "nowhere", "calgary"};  // unknown, or known but without a roster
    for (const char* club : clubs) {
        // Nine rounds run on the same franchise: 0 matches the keyless record on boston, 5 matches
        // two rosters, and 999 is a key that DamagedWorld puts nowhere.
        for (uint64_t key : {uint64_t{0}, uint64_t{5}, uint64_t{999}}) {
            EXPECT_FALSE(SignFreeAgentFromPool(f, key, club, kYear, -3, Squad::Main, false, -5, -82).success);
            // For key 0 the source club boston does hold a keyless skater, so a plain search by
            // key would find one. The call must refuse all the same.
            EXPECT_FALSE(SignFreeAgentFromRoster(f, key, club, Squad::Farm, "boston", kYear, -1, Squad::Main, false,
                                                 -10, 0, 0)
                             .success);
            EXPECT_FALSE(SignSkaterTo(f, Aged(key, -4), club, kYear, 0, Squad::Main, true, 0, 0, 0).success);
            EXPECT_FALSE(TransferFromPool(f, key, club, Squad::Main, TransactionType::Signing, kYear, -1));
            EXPECT_FALSE(ReleaseCrowdSurplus(f, club, key, kYear, -1));
            std::string reason;
            EXPECT_FALSE(EmergencySigningAllowed(f, club, key, kYear, reason, CapSwitch::On));
            EXPECT_FALSE(SignBestFreeAgentSkater(f, club, false, kYear, 0, kUnlimitedCapRoom));
            EXPECT_FALSE(SignEmergencyGoalie(f, club, kYear, 0));
            EXPECT_FALSE(SignFromEurope(f, affiliations, club, false, kYear, 0, CapSwitch::On));
            EXPECT_FALSE(SignGoalieFromEurope(f, affiliations, club, kYear, 0, CapSwitch::On));
            PendingOfferSheet sheet;
            sheet.key = key;
            sheet.years = -4;
            EXPECT_FALSE(ResolveOfferSheet(f, sheet, club, TransactionType::OfferSheet, kYear, 0));
            EXPECT_FALSE(TopMinutesOnParent(f, key, club, "boston"));
            EXPECT_TRUE(CollectQualifiableRfas(f, club, kYear).empty());
            // The calls cast to void further down may answer either way for these arguments. They
            // are made to show that they return and leave the save text alone.
            Contract c;
            std::string message;
            EXPECT_FALSE(PrepareSigning(f, club, -50, -50, key, kYear, Standings{}, c, message, false, -1, -1, -1));
            (void)OfferedDealFor(f, club, -50, -50, key, kYear, Standings{}, -100, -3, -3, true);
            (void)MayPassOverContestedRfa(f, key, club, kYear);
            (void)ClubMayReleasePlayer(f, club, key);
            (void)IsUnrestrictedFreeAgent(f, key, INT32_MIN);
        }
    }
    LivingPlayerIdentity id;
    EXPECT_FALSE(FindLivingPlayer(f, 0, id));
    EXPECT_EQ(FindProGames(f, 0), 0);
    EXPECT_EQ(WaiverLine(f, -5), "");
    EXPECT_TRUE(WaiverExposures(f, INT32_MIN).empty());
    // A local roster that belongs to no club of f, so the release below works on an empty squad.
    // An empty squad has nobody to demote either, which is reported as key 0.
    FranchiseRoster empty;
    ReleaseSurplusEmergency(f, empty, "nowhere", kYear, -1, CapSwitch::On);
    EXPECT_EQ(LowestDemotableOnTeam(empty, {}).key, 0u);
    EXPECT_TRUE(GatherFreeAgentCandidates(Franchise{}, kYear, true).empty());
    EXPECT_EQ(SaveText(f), before);
}

TEST(MarketBadInput, DamagedNumbersStayInRangeAndDaysMayBeNegative) {
    Franchise f = DamagedWorld();
    // A season year that would overflow the last season of a term.
    Contract c;
    std::string message;
    ASSERT_TRUE(PrepareSigning(f, "coloradosprings", 60, 18, 7, INT32_MAX, Standings{}, c, message, false, 0, 0, 0))
        << message;
    // The term stays at five years and only its end is capped: INT32_MAX + 5 - 1 would wrap to a
    // negative season.
    EXPECT_EQ(c.years, 5);
    EXPECT_EQ(c.lastSeason, INT32_MAX);
    ASSERT_TRUE(PrepareSigning(f, "boston", 60, 30, 7, INT32_MAX, Standings{}, c, message, false, 0, 0, 0)) << message;
    EXPECT_EQ(c.lastSeason, INT32_MAX);
    uint32_t seed = 0;
    // Limits from both ends of the integer range go in together. The offer must come back marked
    // as not valid instead of carrying a wrapped amount.
    const ContractOffer offer =
        GenerateOffer(INT32_MAX, INT32_MIN, GmArchetype::Aggressive, DefaultLeagueFinances("TOP_LEAGUE"), INT64_MIN,
                      0, seed, 0, INT32_MAX, INT32_MAX, true);
    EXPECT_FALSE(offer.valid);
    EXPECT_GE(ExpireFreeAgents(f, INT32_MAX), 0);
    EXPECT_EQ(CompensationRoundsFor(INT32_MAX, INT64_MAX), std::vector<int32_t>{});
    // The key on two rosters: found once, signed from the first roster only.
    auto listed = [&] {
        int n = 0;
        for (const FreeAgentCandidate& c : GatherFreeAgentCandidates(f, kYear, false)) n += c.key == 5 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(listed(), 0);  // his qualifying offer blocks him
    // The offer has to go first, or the count of 0 would say nothing about how two copies are
    // handled.
    f.qualifyingOffers.clear();
    EXPECT_EQ(listed(), 1);
    (void)SignFreeAgentFromPool(f, 5, "boston", kYear, -2, Squad::Main, false, 0, 0);
    // Moscow and tokyo hold one copy each. Signing takes moscow's and adds one at boston, which
    // makes 2 again; clearing both rosters would leave 1, clearing neither would give 3.
    int copies = 0;
    for (const auto* r : {&f.clubRosters["moscow"], &f.clubRosters["tokyo"], &f.clubRosters["boston"]})
        for (const auto* list : {&r->mainSkaters, &r->farmSkaters})
            for (const FranchisePlayer& p : *list) copies += p.player.key == 5 ? 1 : 0;
    EXPECT_EQ(copies, 2);
    // A waiver entry whose club is unknown is dropped on a later day.
    EXPECT_TRUE(ProcessWaivers(f, AffiliationMap{}, kYear, -1, {}).empty());
    // On day -1 the entry is still waiting, and by day 4 it is gone. Neither run reports a result
    // for it.
    EXPECT_EQ(f.waivers.size(), 1u);
    EXPECT_TRUE(ProcessWaivers(f, AffiliationMap{}, kYear, 4, {{0, 0}}).empty());
    EXPECT_TRUE(f.waivers.empty());
    EXPECT_GE(SignCpuFreeAgents(f, AffiliationMap{}, kYear, -9, CapSwitch::On), 0);
}
