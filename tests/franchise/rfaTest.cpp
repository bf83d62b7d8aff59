// Restricted free agents: who qualifies, tendering, compensation, the
// signing gates that ask about qualifying offers, the return on qualifying
// terms and settling offer sheets.
#include <gtest/gtest.h>

#include <functional>

#include "franchise/franchiseLog.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "franchise/season/mailbox.h"
#include "marketTestWorld.h"

using namespace markettest;
using testworld::Hurt;

namespace {

// A pool player who just left boston: key 1, 24, three seasons, last paid `salary`.
Franchise RfaWorld(int32_t salary = 1000) {
    Franchise f = MarketWorld();
    FranchisePlayer p = Aged(1, 24, LineupRole::RightDefence);
    p.seasons = 3;
    f.freeAgentPool.mainSkaters.push_back(p);
    f.freeAgentSince[1] = kYear;
    // Restricted status rests on records that have to agree: the pool entry, the since-season and
    // the last contract in the history. The cases below upset them one at a time.
    f.contractHistory.push_back({1, 8, "boston", Paid(8, salary)});
    return f;
}

// The sheet names boston as holder and the user's club as bidder, but the club he ends up with is
// passed separately to ResolveOfferSheet, so the same sheet serves for a match and for a
// departure.
PendingOfferSheet Sheet(uint64_t key, bool goalie = false) {
    PendingOfferSheet s;
    s.key = key;
    s.goalie = goalie;
    s.holder = "boston";
    s.offeringClub = "anaheim";
    s.salary = 2500;
    s.years = 3;
    return s;
}

}  // namespace

TEST(RestrictedFreeAgents, WhoQualifiesAndForHowMuch) {
    // The offer is the last salary plus a fifth: 1000 gives 1200 and 5 gives 6. Age 26 still
    // counts and 27 does not. The last history record decides whose player he is: a calgary deal
    // appended at the end takes him away from boston, while one inserted at the front changes
    // nothing.
    struct Case {
        const char* what;
        std::function<void(Franchise&)> change;
        int32_t offer;  // 0: not restricted
    } cases[] = {
        {"a 1000 deal", [](Franchise&) {}, 1200},
        {"a 5 deal", [](Franchise& f) { f.contractHistory[0].contract.salary = 5; }, 6},
        {"age 26", [](Franchise& f) { f.freeAgentPool.mainSkaters[0].player.age = 26; }, 1200},
        {"age 27", [](Franchise& f) { f.freeAgentPool.mainSkaters[0].player.age = 27; }, 0},
        {"7 seasons", [](Franchise& f) { f.freeAgentPool.mainSkaters[0].seasons = 7; }, 0},
        {"last with another club", [](Franchise& f) { f.contractHistory.push_back({1, 9, "calgary", Paid(9, 900)}); },
         0},
        {"an older deal elsewhere", [](Franchise& f) { f.contractHistory.insert(f.contractHistory.begin(), {1, 2, "calgary", Paid(2, 900)}); },
         1200},
        {"in the pool since an earlier season", [](Franchise& f) { f.freeAgentSince[1] = kYear - 1; }, 0},
        {"no since entry", [](Franchise& f) { f.freeAgentSince.clear(); }, 0},
        {"an unpaid last deal", [](Franchise& f) { f.contractHistory[0].contract.salary = 0; }, 0},
    };
    for (const Case& c : cases) {
        Franchise f = RfaWorld();
        c.change(f);
        const std::vector<QualifiableRfa> rfas = CollectQualifiableRfas(f, "boston", kYear);
        // The grouped lookup must agree with the one for a single club. A club may be absent from
        // the map when it has no such players, so a missing key is counted as size 0 instead of
        // being read.
        const auto byClub = QualifiableRfasByClub(f, kYear);
        const auto boston = byClub.find("boston");
        EXPECT_EQ(boston == byClub.end() ? 0u : boston->second.size(), rfas.size()) << c.what;
        if (c.offer == 0) {
            EXPECT_TRUE(rfas.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(rfas.size(), 1u) << c.what;
        EXPECT_EQ(rfas[0].offerSalary, c.offer) << c.what;
        EXPECT_EQ(rfas[0].position, "RD");
        EXPECT_EQ(rfas[0].name, "Skater 1");
    }
}

TEST(RestrictedFreeAgents, GroupedByClubEachListIsTheClubsOwnInPoolOrder) {
    Franchise f = RfaWorld();
    f.freeAgentPool.mainSkaters.push_back(Aged(2, 22, LineupRole::Center));
    f.freeAgentPool.mainGoalies.push_back(AgedGoalie(3, 23));
    // Key 4 is added after the goalie, yet he is expected before him, since pool skaters are
    // listed ahead of pool goalies.
    f.freeAgentPool.mainSkaters.push_back(Aged(4, 25, LineupRole::LeftWing));
    for (uint64_t key : {2, 3, 4}) f.freeAgentSince[key] = kYear;
    f.contractHistory.push_back({2, 9, "calgary", Paid(9, 700)});
    f.contractHistory.push_back({3, 10, "boston", Paid(10, 800)});
    f.contractHistory.push_back({4, 11, "boston", Paid(11, 900)});
    const auto byClub = QualifiableRfasByClub(f, kYear);
    ASSERT_EQ(byClub.size(), 2u);
    for (const auto& [club, rfas] : byClub) {
        const std::vector<QualifiableRfa> alone = CollectQualifiableRfas(f, club, kYear);
        ASSERT_EQ(rfas.size(), alone.size()) << club;
        for (size_t i = 0; i < rfas.size(); ++i) {
            EXPECT_EQ(rfas[i].key, alone[i].key) << club;
            EXPECT_EQ(rfas[i].offerSalary, alone[i].offerSalary) << club;
        }
    }
    ASSERT_EQ(byClub.at("boston").size(), 3u);  // skaters 1 and 4, then the goalie
    EXPECT_EQ(byClub.at("boston")[1].key, 4u);
    EXPECT_EQ(byClub.at("boston")[2].key, 3u);
    EXPECT_EQ(byClub.at("calgary")[0].key, 2u);
}

TEST(RestrictedFreeAgents, TenderingLogsOffersAndNonTenders) {
    Franchise f = RfaWorld();
    f.freeAgentPool.mainGoalies.push_back(AgedGoalie(2, 22));
    f.freeAgentSince[2] = kYear;
    f.contractHistory.push_back({2, 9, "boston", Paid(9, 800)});
    // The list names the players who get an offer. Skater 1 also qualifies but is not in it, so he
    // is logged as a non-tender; the goalie's offer is 800 plus a fifth, 960, and is stored under
    // his key.
    ApplyQualifyingOffers(f, "boston", {2}, kYear, 1);
    ASSERT_EQ(f.qualifyingOffers.size(), 1u);
    EXPECT_EQ(f.qualifyingOffers.at(2).club, "boston");
    EXPECT_EQ(f.qualifyingOffers.at(2).salary, 960);
    ASSERT_EQ(f.transactions.size(), 2u);
    // A non-tender reads as leaving boston for nowhere, an offer as coming from nowhere to boston.
    // The skater's entry precedes the goalie's.
    EXPECT_EQ(f.transactions[0].type, TransactionType::NonTender);
    EXPECT_EQ(f.transactions[0].fromClub, "boston");
    EXPECT_EQ(f.transactions[0].toClub, "");
    EXPECT_EQ(f.transactions[1].type, TransactionType::QualOffer);
    EXPECT_EQ(f.transactions[1].fromClub, "");
    EXPECT_EQ(f.transactions[1].toClub, "boston");
    EXPECT_EQ(f.transactions[1].position, "G");
}

TEST(RestrictedFreeAgents, CompensationBands) {
    // The bands go by the salary's share of the ceiling. Out of 5000, 900 is 18 percent, 700 is 14
    // and 100 is 2, each the lowest salary of its band, as 899, 699 and 99 show. A ceiling of 0
    // cannot be divided by and gives no picks. INT32_MAX guards against overflow: multiplying such
    // a salary in 32 bits would go out of range.
    struct Case {
        int32_t salary;
        int64_t ceiling;
        std::vector<int32_t> rounds;
    } cases[] = {{900, 5000, {1, 1}}, {899, 5000, {1, 3}}, {700, 5000, {1, 3}}, {699, 5000, {1}},
                 {500, 5000, {1}},    {300, 5000, {2}},    {100, 5000, {3}},    {99, 5000, {}},
                 {0, 5000, {}},       {900, 0, {}},        {-5, 5000, {}},      {INT32_MAX, 1, {1, 1}}};
    for (const Case& c : cases) EXPECT_EQ(CompensationRoundsFor(c.salary, c.ceiling), c.rounds) << c.salary;
}

TEST(RestrictedFreeAgents, OnlyTopLeagueClubsMayBidForAQualifiedPlayer) {
    Franchise f = RfaWorld();
    f.qualifyingOffers[1] = {"boston", 1200};
    // The holder is returned when another club asks; for boston itself nothing is contested.
    EXPECT_EQ(ContestedRfaHolder(f, 1, "anaheim"), "boston");
    EXPECT_EQ(ContestedRfaHolder(f, 1, "boston"), "");
    // An offer from a top-league club shuts farm and junior clubs out altogether, while another
    // top-league club is not barred and has to deal with the holder instead.
    EXPECT_TRUE(QualifiedPlayerBarredFrom(f, 1, "abbotsford"));
    EXPECT_TRUE(QualifiedPlayerBarredFrom(f, 1, "barrie"));
    EXPECT_FALSE(QualifiedPlayerBarredFrom(f, 1, "anaheim"));
    EXPECT_FALSE(QualifiedPlayerBarredFrom(f, 2, "abbotsford"));
    // An offer held by a club outside the top leagues contests nothing.
    f.qualifyingOffers[1] = {"abbotsford", 1200};
    EXPECT_EQ(ContestedRfaHolder(f, 1, "anaheim"), "");
    EXPECT_FALSE(QualifiedPlayerBarredFrom(f, 1, "glensfalls"));
}

TEST(RestrictedFreeAgents, DirectSigningOnlyWhenNoCompensationIsDue) {
    // The farm club is refused because it may not bid at all. For a top-league rival the rating
    // decides: a player of 85 is worth enough to cost draft picks, so he cannot simply be signed,
    // while one of 55 brings no compensation and can.
    struct Case {
        const char* what;
        int rating;
        const char* club;
        const char* holder;
        bool direct;
    } cases[] = {
        {"no offer at all", 80, "anaheim", "", true},
        {"his own club's offer", 80, "boston", "boston", true},
        {"a farm club is barred", 60, "abbotsford", "boston", false},
        {"a star costs picks", 85, "anaheim", "boston", false},
        {"a cheap player costs none", 55, "anaheim", "boston", true},
    };
    for (const Case& c : cases) {
        Franchise f = RfaWorld();
        f.freeAgentPool.mainSkaters[0] = Aged(1, 24, LineupRole::Center, c.rating);
        if (*c.holder) f.qualifyingOffers[1] = {c.holder, 1200};
        EXPECT_EQ(MayPassOverContestedRfa(f, 1, c.club, kYear), c.direct) << c.what;
    }
    // A qualified player who is nowhere any more may be signed.
    Franchise f = RfaWorld();
    // Key 7 has an offer on record but is in neither the pool nor a roster, so there is no player
    // whose worth could call for compensation.
    f.qualifyingOffers[7] = {"boston", 1200};
    EXPECT_TRUE(MayPassOverContestedRfa(f, 7, "anaheim", kYear));
}

TEST(RestrictedFreeAgents, UnsignedQualifiedPlayersReturnOnQualifyingTerms) {
    Franchise f = RfaWorld();
    f.nextContractId = 50;
    f.freeAgentPool.mainSkaters.push_back(Aged(2, 23));
    f.freeAgentPool.mainSkaters.push_back(Aged(3, 23));  // a pending sheet keeps him out
    f.freeAgentPool.mainSkaters.push_back(Aged(4, 23));  // his club has no roster
    f.freeAgentPool.mainGoalies.push_back(AgedGoalie(5, 23));
    f.freeAgentPool.mainSkaters.push_back(Aged(6, 23));  // no offer at all
    // Offers below the league minimum are raised to it: boston's 500 becomes 700 and abbotsford's
    // 5 becomes 10, while 1300 stands as offered.
    f.qualifyingOffers[1] = {"boston", 500};
    f.qualifyingOffers[2] = {"abbotsford", 5};
    f.qualifyingOffers[3] = {"boston", 900};
    f.qualifyingOffers[4] = {"calgary", 900};
    f.qualifyingOffers[5] = {"boston", 1300};
    f.offerSheets.push_back(Sheet(3));
    for (uint64_t k = 1; k <= 6; ++k) f.freeAgentSince[k] = kYear;

    // Walking back through the pool skaters, 6 has no offer, 4 no roster to go to and 3 a pending
    // sheet; then 2 signs with id 50, 1 with 51 and the goalie 5 with 52. That makes the count of
    // 3.
    EXPECT_EQ(ConsumeQualifyingOffers(f, kYear, 9), 3);
    const auto& boston = f.clubRosters["boston"];
    ASSERT_EQ(boston.scratchedSkaters.size(), 1u);
    EXPECT_EQ(boston.scratchedSkaters[0].contract.salary, 700);  // the league minimum
    EXPECT_EQ(boston.scratchedSkaters[0].contract.years, 1);
    EXPECT_EQ(boston.scratchedSkaters[0].contract.type, 1);
    EXPECT_EQ(boston.scratchedSkaters[0].contract.lastSeason, kYear);
    ASSERT_EQ(boston.scratchedGoalies.size(), 1u);
    EXPECT_EQ(boston.scratchedGoalies[0].contract.salary, 1300);
    ASSERT_EQ(f.clubRosters["abbotsford"].scratchedSkaters.size(), 1u);
    EXPECT_EQ(f.clubRosters["abbotsford"].scratchedSkaters[0].contract.salary, 10);
    // Skaters from the last to the first, then goalies: key 2 took the first id.
    EXPECT_EQ(f.clubRosters["abbotsford"].scratchedSkaters[0].contract.id, 50);
    EXPECT_EQ(boston.scratchedSkaters[0].contract.id, 51);
    EXPECT_EQ(boston.scratchedGoalies[0].contract.id, 52);
    ASSERT_EQ(f.transactions.size(), 3u);
    EXPECT_EQ(f.transactions[0].type, TransactionType::FreeAgent);
    EXPECT_EQ(f.transactions[0].contractId, 50);
    EXPECT_EQ(f.qualifyingOffers.size(), 2u);  // 3 (sheet) and 4 (no roster) stay
    EXPECT_EQ(f.freeAgentPool.mainSkaters.size(), 3u);
    EXPECT_TRUE(f.freeAgentPool.mainGoalies.empty());
    EXPECT_EQ(f.freeAgentSince.count(1), 0u);
    EXPECT_EQ(f.freeAgentSince.count(3), 1u);
    EXPECT_EQ(f.draftRights.size(), 3u);
    // A second run finds only the two blocked offers and signs nobody, so repeating the step adds
    // no contract.
    EXPECT_EQ(ConsumeQualifyingOffers(f, kYear, 9), 0);
}

TEST(RestrictedFreeAgents, APlayerBackOnHisQualifyingOfferIsMailedAsStayingNotAsReleasedAndSigned) {
    Franchise f = RfaWorld();
    const std::string user = f.playerTeam;
    f.freeAgentPool.mainSkaters[0].player.name = "Tara Fields";
    // One player gets three log entries: this release, the offer below and the signing that
    // ConsumeQualifyingOffers adds. Read singly they would look like a departure and an arrival,
    // so the mailbox has to take them together.
    RecordTransaction(f, 1, "Tara Fields", "RD", user, "", TransactionType::Release, kYear, 9);
    RecordTransaction(f, 1, "Tara Fields", "RD", "", user, TransactionType::QualOffer, kYear, 9);
    f.qualifyingOffers[1] = {user, 840};
    ASSERT_EQ(ConsumeQualifyingOffers(f, kYear, 9), 1);
    std::vector<std::string> about;
    for (const MailLine& line : MailboxLines(f.transactions, user, [](const std::string& c) { return c; }, kYear, {}, -1,
                                             {}, 100, nullptr)) {
        about.push_back(line.text);
        // A search with rfind at position 0 can only match at the start, so this rejects items
        // that begin with REASON and not those that merely contain it.
        for (const std::string& item : line.items)
            EXPECT_EQ(item.rfind("REASON", 0), std::string::npos) << "the headline says it: " << item;
    }
    // Comparing the whole list also fails the test if a separate release or signing line is left
    // over.
    EXPECT_EQ(about, std::vector<std::string>{"TARA FIELDS (RD) STAYS ON THE QUALIFYING OFFER"});
}

TEST(OfferSheets, APoolPlayerJoinsTheReceivingClubOnTheSheetsTerms) {
    Franchise f = RfaWorld();
    f.nextContractId = 60;
    ASSERT_TRUE(ResolveOfferSheet(f, Sheet(1), "anaheim", TransactionType::OfferSheet, kYear, 3));
    ASSERT_EQ(f.roster.scratchedSkaters.size(), 1u);
    const Contract& c = f.roster.scratchedSkaters[0].contract;
    EXPECT_EQ(c.id, 60);
    EXPECT_EQ(c.salary, 2500);
    EXPECT_EQ(c.years, 3);
    EXPECT_EQ(c.type, 1);
    EXPECT_EQ(c.firstSeason, kYear);
    EXPECT_EQ(c.lastSeason, kYear + 2);
    EXPECT_TRUE(f.freeAgentPool.mainSkaters.empty());
    EXPECT_EQ(f.freeAgentSince.count(1), 0u);
    EXPECT_EQ(f.transactions.back().type, TransactionType::OfferSheet);
    EXPECT_EQ(f.transactions.back().contractId, 60);
    EXPECT_EQ(f.draftRights.back().holder, "anaheim");
}

TEST(OfferSheets, APlayerOnARosterIsMatchedInPlaceOrMovedFirst) {
    // Matched where he stands: his old contract is archived.
    Franchise f = MarketWorld();
    f.nextContractId = 60;
    FranchisePlayer p = Aged(1, 24);
    // Id 7 lies apart from the new ids starting at 60, so the archive check can tell the old
    // contract from the new one.
    p.contract = Paid(7, 900);
    f.clubRosters["boston"].farmSkaters.push_back(p);
    ASSERT_TRUE(ResolveOfferSheet(f, Sheet(1), "boston", TransactionType::FreeAgent, kYear, 3));
    EXPECT_EQ(f.clubRosters["boston"].farmSkaters[0].contract.id, 60);
    ASSERT_EQ(f.contractHistory.size(), 1u);
    EXPECT_EQ(f.contractHistory[0].contractId, 7);
    // He did not change clubs, so the entry names no club he came from; after the move below it
    // names boston.
    EXPECT_EQ(f.transactions.back().fromClub, "");
    EXPECT_EQ(f.transactions.back().contractId, 60);

    // Let go: he moves to the offering club's scratched list, then signs there.
    ASSERT_TRUE(ResolveOfferSheet(f, Sheet(1), "anaheim", TransactionType::OfferSheet, kYear, 3));
    EXPECT_TRUE(f.clubRosters["boston"].farmSkaters.empty());
    ASSERT_EQ(f.roster.scratchedSkaters.size(), 1u);
    EXPECT_EQ(f.roster.scratchedSkaters[0].contract.id, 61);
    EXPECT_EQ(f.transactions.back().fromClub, "boston");
    EXPECT_EQ(f.transactions.back().type, TransactionType::OfferSheet);
    EXPECT_EQ(f.transactions.back().contractId, 61);
    EXPECT_EQ(f.draftRights.back().holder, "anaheim");
}

TEST(OfferSheets, RefusalsChangeNothing) {
    Franchise f = RfaWorld();
    FranchisePlayer hurt = Aged(2, 24);
    hurt.injury = Hurt(5);
    f.clubRosters["boston"].mainSkaters.push_back(hurt);
    f.clubRosters["boston"].mainGoalies.push_back(AgedGoalie(3, 24));
    // The state is compared as saved text, so a call that moved the player or logged the deal
    // first and failed afterwards would be caught.
    const std::string before = SaveText(f);
    EXPECT_FALSE(ResolveOfferSheet(f, Sheet(1), "calgary", TransactionType::OfferSheet, kYear, 0));  // no roster
    // Key 1 is a skater in the pool while the sheet says goalie; the same mismatch is tried the
    // other way round with key 3, a goalie on a roster.
    EXPECT_FALSE(ResolveOfferSheet(f, Sheet(1, true), "anaheim", TransactionType::OfferSheet, kYear, 0));  // pool kind
    EXPECT_FALSE(ResolveOfferSheet(f, Sheet(9), "anaheim", TransactionType::OfferSheet, kYear, 0));  // nowhere
    EXPECT_FALSE(ResolveOfferSheet(f, Sheet(2), "anaheim", TransactionType::OfferSheet, kYear, 0));  // injured: no move
    EXPECT_FALSE(ResolveOfferSheet(f, Sheet(3), "anaheim", TransactionType::OfferSheet, kYear, 0));  // a goalie
    EXPECT_EQ(SaveText(f), before);
}
