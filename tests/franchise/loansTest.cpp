// Loans: starting, ending, requests, European loans, the end of playoffs and
// the owned-players rule of trades.
#include <gtest/gtest.h>

#include "franchise/development/loans.h"
#include "franchise/franchise.h"
#include "marketTestWorld.h"

using markettest::Aged;
using markettest::AgedGoalie;
using markettest::kYear;
using testworld::Hurt;

namespace {

// Checks who may lend to whom, when a request appears and lapses, how a loan starts and ends, and
// which records each step leaves behind. Each test builds a small franchise in memory, calls the
// loan functions on it and reads the result back from the same object: rosters, loans, requests,
// transactions and alumni. Tests of generated requests first search for a day whose hash is
// divisible by 14, because they expect GenerateLoanRequest to act on such a day. Refusals are
// often checked by comparing the whole saved text before and after, so a partial change would
// show.
uint32_t RequestHash(uint32_t seed, int32_t day) {
    return seed * 1664525u - static_cast<uint32_t>(day) * 2048144777u + 374761393u;
}
// The first day from `from` on which a request may be made.
int32_t RequestDay(uint32_t seed, int32_t from = 0) {
    // The search includes the starting day itself, so a caller that subtracts days from the result
    // can bound it from below with this argument.
    int32_t d = from;
    while (RequestHash(seed, d) % 14u != 0) ++d;
    return d;
}

// The user at pelham (FARM_LEAGUE_TIER_3) with two spare players; borrowers
// of both kinds of tier and a club of a league that may not borrow.
Franchise TierThreeWorld() {
    Franchise f = testworld::World("pelham");
    f.league = "FARM_LEAGUE_TIER_3";
    f.roster.scratchedSkaters = {Aged(11, 24, LineupRole::Center, 60)};
    // Keys 11 and 12 sit in different squads, one scratched and one on the farm, and both can be
    // asked for. The tests below refer to them by these numbers.
    f.roster.farmGoalies = {AgedGoalie(12, 25, 64)};
    // Naming a club with the index operator inserts an empty roster, so this statement without an
    // assignment is what puts the club in the world.
    f.clubRosters["athens"];      // FARM_LEAGUE_TIER_4
    f.clubRosters["glensfalls"];  // FARM_LEAGUE_TIER_2
    f.clubRosters["abbotsford"];  // FARM_LEAGUE_TIER_1: may not borrow
    return f;
}

}  // namespace

TEST(Loans, WhichFranchisesGetRequests) {
    struct Case {
        const char* club;
        const char* league;
        bool requested;
    } cases[] = {
        {"pelham", "FARM_LEAGUE_TIER_3", true},     {"glensfalls", "FARM_LEAGUE_TIER_2", true},
        {"athens", "FARM_LEAGUE_TIER_4", true},     {"wtl_boston", "WOMEN_TOP_LEAGUE", true},
        {"anaheim", "TOP_LEAGUE", false},           {"abbotsford", "FARM_LEAGUE_TIER_1", false},
        {"barrie", "JUNIOR_TIER_1", false},         {"coloradosprings", "COLLEGE_TIER_1", false},
    };
    const uint32_t seed = 99;
    const int32_t day = RequestDay(seed);
    for (const Case& c : cases) {
        // A fresh world for each row keeps requests made for one club from counting as pending for
        // the next.
        Franchise f = testworld::World(c.club);
        f.league = c.league;
        f.roster.scratchedSkaters = {Aged(11, 24)};
        // The candidates mix leagues that pair with some lender and leagues that do not. The club
        // under test is skipped, so the loop does not add it as its own borrower.
        for (const char* borrower : {"pelham", "glensfalls", "athens", "lulea_w", "abbotsford", "moscow"})
            if (std::string(borrower) != c.club) f.clubRosters[borrower];
        EXPECT_EQ(GenerateLoanRequest(f, seed, day), c.requested) << c.club;
        if (!c.requested) continue;
        // Reading with at(0) throws if the list is empty, which fails the test instead of reading
        // past the end.
        const std::string borrowerLeague = LeagueForTeam(f.loanRequests.at(0).borrower);
        bool paired = false;
        // Both leagues must match within the same pair; a borrower from one pair and a lender from
        // another do not count. At least one side of each comparison is a std::string, so the text
        // is compared and not the pointers.
        for (const LoanPair& p : kLoanPairs) paired |= borrowerLeague == p.borrowerLeague && c.league == std::string(p.lenderLeague);
        EXPECT_TRUE(paired) << c.club << " from " << f.loanRequests[0].borrower;
    }
}

TEST(Loans, TwoPendingBlockAndOldRequestsLapse) {
    const uint32_t seed = 5;
    // Starting at day 30 keeps the dates computed below positive: the oldest request is dated day
    // - 20, which is 10 or later.
    const int32_t day = RequestDay(seed, 30);
    Franchise f = TierThreeWorld();
    f.roster.scratchedSkaters.push_back(Aged(13, 24));
    // The second request is exactly 14 days old and still counts as pending. Further down one of
    // 15 days has lapsed, so the two cases together fix the boundary.
    f.loanRequests = {{"athens", 11, day - 3}, {"athens", 12, day - 14}};
    EXPECT_FALSE(GenerateLoanRequest(f, seed, day)) << "two pending within two weeks";
    EXPECT_EQ(f.loanRequests.size(), 2u);

    f.loanRequests = {{"athens", 11, day - 3}};
    EXPECT_TRUE(GenerateLoanRequest(f, seed, day)) << "one pending leaves room";
    EXPECT_EQ(f.loanRequests.back().playerKey, 12u) << "the pending player is not asked for twice";

    // Two ignored requests no longer end the season's requests.
    f.loanRequests = {{"athens", 11, day - 15}, {"athens", 12, day - 20}};
    EXPECT_TRUE(GenerateLoanRequest(f, seed, day));
    // A size of one shows that both lapsed requests were removed in the same call that added the
    // new one.
    ASSERT_EQ(f.loanRequests.size(), 1u);
    EXPECT_EQ(f.loanRequests[0].day, day);
}

TEST(Loans, RequestPicksBestLoanablePlayerSmallerKeyOnTie) {
    const uint32_t seed = 7;
    const int32_t day = RequestDay(seed);
    Franchise f = TierThreeWorld();
    // Key 40 stands before key 30 with the same rating, so taking the first of the equals would
    // give 40 and fail the check at the end.
    f.roster.scratchedSkaters = {Aged(40, 24, LineupRole::Center, 70), Aged(30, 24, LineupRole::Center, 70),
                                 Aged(20, 24, LineupRole::Center, 90)};
    f.roster.scratchedSkaters[2].injury = Hurt(3);  // the best is hurt
    f.roster.mainSkaters = {Aged(10, 24, LineupRole::Center, 99)};  // main players are never loaned
    // Takes goalie 12 out of the choice, so that only the skaters above compete.
    f.roster.farmGoalies.clear();
    ASSERT_TRUE(GenerateLoanRequest(f, seed, day));
    EXPECT_EQ(f.loanRequests[0].playerKey, 30u);
}

TEST(Loans, AcceptAndForcedVersusUnforcedEnd) {
    Franchise f = testworld::World("wtl_boston");
    f.league = "WOMEN_TOP_LEAGUE";
    f.roster.scratchedSkaters = {Aged(11, 24)};
    f.clubRosters["lulea_w"];
    f.clubRosters["wtl_minnesota"];
    // The request names the borrower, the player and the day it was made; the year and day after
    // it are those of the loan itself.
    ASSERT_TRUE(AcceptLoanRequest(f, {"lulea_w", 11, 2}, kYear, 3));
    ASSERT_EQ(f.loans.size(), 1u);
    EXPECT_EQ(f.clubRosters["lulea_w"].mainSkaters.at(0).player.key, 11u);
    EXPECT_FALSE(AcceptLoanRequest(f, {"lulea_w", 11, 2}, kYear, 3)) << "already on loan";
    EXPECT_FALSE(AcceptLoanRequest(f, {"wtl_minnesota", 11, 2}, kYear, 3)) << "no pair for that league";

    // Fill the user's club to its limit of 23: an unforced end must wait.
    for (uint64_t k = 100; k < 123; ++k) f.roster.mainSkaters.push_back(Aged(k, 24));
    // Keys 100 to 122 are 23 players. The saved text is taken after filling the squad, so the
    // comparison below covers only what the refused call does.
    const std::string before = markettest::SaveText(f);
    EXPECT_FALSE(TerminateLoan(f, 11, kYear, 5, false));
    EXPECT_EQ(markettest::SaveText(f), before);
    // The forced end goes through with the club still full, and the player lands among the
    // scratched skaters, not in the full main squad.
    ASSERT_TRUE(TerminateLoan(f, 11, kYear, 5, true));
    EXPECT_TRUE(f.loans.empty());
    ASSERT_FALSE(f.roster.scratchedSkaters.empty());
    EXPECT_EQ(f.roster.scratchedSkaters.back().player.key, 11u);
    EXPECT_EQ(f.transactions.back().type, TransactionType::LoanEnd);
}

TEST(Loans, AcceptRefusesTheUsersOwnClubAndTooYoung) {
    Franchise f = TierThreeWorld();
    f.roster.scratchedSkaters.push_back(Aged(14, 18));
    EXPECT_FALSE(AcceptLoanRequest(f, {"pelham", 11, 2}, kYear, 3));
    EXPECT_FALSE(AcceptLoanRequest(f, {"athens", 14, 2}, kYear, 3)) << "below the farm leagues' 20";
    // The same world and player succeed with a valid borrower, so the refusals above come from
    // their own conditions and did not use the player up.
    EXPECT_TRUE(AcceptLoanRequest(f, {"athens", 11, 2}, kYear, 3));
}

TEST(Loans, BorrowRefusalsChangeNothing) {
    Franchise f = TierThreeWorld();
    const std::string before = markettest::SaveText(f);
    // Three refusals in turn: lender and borrower are the same club, the lender is empty, and the
    // key belongs to nobody. One text comparison afterwards covers them all.
    EXPECT_FALSE(BorrowPlayer(f, 11, "pelham", "pelham", kYear, 1, Squad::Scratched, Squad::Main));
    EXPECT_FALSE(BorrowPlayer(f, 11, "", "athens", kYear, 1, Squad::Scratched, Squad::Main));
    EXPECT_FALSE(BorrowPlayer(f, 999, "pelham", "athens", kYear, 1, Squad::Scratched, Squad::Main)) << "vanished";
    EXPECT_EQ(markettest::SaveText(f), before);
    // Forcing does not help when there is no loan record for the key; the call still reports
    // false.
    EXPECT_FALSE(TerminateLoan(f, 999, kYear, 1, true));
}

TEST(Loans, VanishedOwnerDropsTheRecord) {
    Franchise f = TierThreeWorld();
    f.clubRosters["athens"].mainSkaters = {Aged(50, 24)};
    // The record is written directly because its owner, "gone", has no roster from which a loan
    // could be started.
    f.loans.push_back({50, "gone", "athens", kYear, 1});
    EXPECT_TRUE(TerminateLoan(f, 50, kYear, 2, false));
    EXPECT_TRUE(f.loans.empty());
    // With no owner to return to, the player stays with the borrower; only the record goes, and
    // the call still counts as a success.
    EXPECT_EQ(f.clubRosters["athens"].mainSkaters.size(), 1u);
}

TEST(Loans, BorrowedPlayerReturnedIsFiledAsAlumnus) {
    Franchise f = TierThreeWorld();
    f.clubRosters["athens"].mainSkaters = {Aged(60, 24)};
    // Here the user's club is the borrower, the reverse of the earlier tests, so ending the loan
    // takes a player away from the user. That is why an alumni entry is expected.
    ASSERT_TRUE(BorrowPlayer(f, 60, "athens", "pelham", kYear, 1, Squad::Main, Squad::Scratched));
    ASSERT_TRUE(TerminateLoan(f, 60, kYear, 4, false));
    EXPECT_EQ(f.clubRosters["athens"].mainSkaters.back().player.key, 60u);
    ASSERT_FALSE(f.alumni.empty());
    EXPECT_EQ(f.alumni.back().key, 60u);
    EXPECT_EQ(f.alumni.back().reason, AlumniReason::LoanEnded);
}

TEST(Loans, TierTwoToTierOneLoanSurvivesPlayoffs) {
    Franchise f = testworld::World();
    f.clubRosters["abbotsford"].mainSkaters = {Aged(1, 24), Aged(2, 24)};
    f.clubRosters["glensfalls"];
    f.clubRosters["bakersfield"];
    f.loans.push_back({1, "glensfalls", "abbotsford", kYear, 1});
    f.loans.push_back({2, "bakersfield", "abbotsford", kYear, 1});
    // The return value is the number of loans ended: of the two at abbotsford, only player 2's
    // ends.
    EXPECT_EQ(EndLoansWhenPlayoffsEnd(f, "FARM_LEAGUE_TIER_1", kYear, 9), 1);
    ASSERT_EQ(f.loans.size(), 1u);
    EXPECT_EQ(f.loans[0].playerKey, 1u);
    // The remaining loan does not involve the league named here, so nothing ends and the count is
    // zero.
    EXPECT_EQ(EndLoansWhenPlayoffsEnd(f, "EURO", kYear, 9), 0);
}

TEST(Loans, EuropeanLoanPrefersAffordableClubs) {
    Franchise f = testworld::World();
    f.clubRosters["boston"].mainSkaters = {Aged(1, 25, LineupRole::Center, 60)};
    f.clubRosters["boston"].mainSkaters[0].contract = markettest::Paid(5, 2000);
    f.clubRosters["moscow"];
    f.clubRosters["kazan"];
    for (uint64_t k = 200; k < 210; ++k) f.clubRosters["kazan"].farmSkaters.push_back(Aged(k, 25));
    // With the cap on, EURO's ceiling limits what a club can take: moscow is
    // made unaffordable by payroll, though it has more open places.
    for (uint64_t k = 300; k < 301; ++k) {
        FranchisePlayer rich = Aged(k, 25);
        rich.contract = markettest::Paid(9, 1000000);
        f.clubRosters["moscow"].farmSkaters.push_back(rich);
    }
    // kazan now holds 15 players against one at moscow, so a choice by open places alone would
    // take moscow.
    for (uint64_t k = 400; k < 405; ++k) f.clubRosters["kazan"].mainSkaters.push_back(Aged(k, 25));
    ASSERT_TRUE(LoanCrowdSurplusToEuro(f, "boston", 1, kYear, 3, CapSwitch::On));
    // The expected borrower depends on whether moscow's room is limited at all. If it is
    // unlimited, the payroll cannot rule moscow out and its open places decide; otherwise kazan is
    // expected.
    const bool capped = CapRoomFor(f, "moscow", CapSwitch::On) != kUnlimitedCapRoom;
    EXPECT_EQ(f.loans.at(0).borrower, capped ? "kazan" : "moscow");
    EXPECT_FALSE(LoanCrowdSurplusToEuro(f, "abbotsford", 1, kYear, 3, CapSwitch::On)) << "not a top club";
    EXPECT_FALSE(LoanCrowdSurplusToEuro(f, "boston", 0, kYear, 3, CapSwitch::On));
}

// Loans one after another through a kept list of the borrowing clubs land
// where loans that walk the world each time land.
TEST(Loans, KeptBorrowersLendAsAWalkOfTheWorldWould) {
    Franchise f = testworld::World();
    for (uint64_t k = 1; k <= 4; ++k) {
        f.clubRosters["boston"].mainSkaters.push_back(Aged(k, 25, LineupRole::Center, 60));
        f.clubRosters["boston"].mainSkaters.back().contract = markettest::Paid(5, 2000);
    }
    // kazan has one place more at first; the loans then alternate between the two.
    for (uint64_t k = 200; k < 202; ++k) f.clubRosters["kazan"].mainSkaters.push_back(Aged(k, 25));
    for (uint64_t k = 300; k < 303; ++k) f.clubRosters["moscow"].mainSkaters.push_back(Aged(k, 25));
    f.clubRosters["abbotsford"];
    // Copied before the first loan, so both worlds start equal and any later difference comes from
    // the way borrowers are found.
    Franchise walked = f;
    // Declared outside the loop so that the same lists serve all four calls; a new object per loan
    // would not test reuse.
    LeagueClubLists borrowers;
    for (uint64_t k = 1; k <= 4; ++k) {
        const bool kept = LoanCrowdSurplusToEuro(f, "boston", k, kYear, 3, CapSwitch::On, &borrowers);
        EXPECT_EQ(kept, LoanCrowdSurplusToEuro(walked, "boston", k, kYear, 3, CapSwitch::On)) << k;
        // Comparing after each loan names the first one at which the two ways part.
        EXPECT_EQ(f.loans, walked.loans) << k;
    }
    ASSERT_EQ(f.loans.size(), 4u);
    EXPECT_EQ(f.loans[0].borrower, "kazan");
    // Counting one place per loan, kazan and moscow start at 2 and 3 players. The first loan makes
    // it 3 to 3, a tie that goes to kazan makes it 4 to 3, and the third then goes to moscow.
    EXPECT_EQ(f.loans[2].borrower, "moscow");
    EXPECT_EQ(f.clubRosters, walked.clubRosters);
}

TEST(Loans, ProposalGivesOnlyOwned) {
    Franchise f = testworld::World();
    f.clubRosters["abbotsford"].mainSkaters = {Aged(1, 22), Aged(2, 22)};
    f.draftRights.push_back({1, "boston", 2029, 1, 1});
    f.loans.push_back({3, "boston", "atlanta", kYear, 1});
    TradeProposal p;
    p.firstClub = "abbotsford";
    p.secondClub = "bakersfield";
    p.firstGives = {TradeAsset{0, 2, {}, 0, 0}};
    EXPECT_TRUE(ProposalGivesOnlyOwned(f, p));
    // Player 2 stays in the list, so this also shows that one asset that is not owned fails the
    // whole proposal.
    p.firstGives.push_back(TradeAsset{0, 1, {}, 0, 0});
    EXPECT_FALSE(ProposalGivesOnlyOwned(f, p)) << "a top club holds his rights";
    p.firstGives = {TradeAsset{1, 0, "abbotsford", 2031, 1}};
    // The first side now gives no player, so the refusal must come from the second side: both
    // sides are checked.
    p.secondGives = {TradeAsset{0, 3, {}, 0, 0}};
    EXPECT_FALSE(ProposalGivesOnlyOwned(f, p)) << "on loan";
}

TEST(Loans, LoanBoardListsOwnedFirst) {
    Franchise f = testworld::World();
    // The borrowed player is stored before the lent one, so the expected order cannot come from
    // the list. The third loan is between two other clubs and gets no row.
    f.loans = {{1, "boston", "anaheim", kYear, 1}, {2, "anaheim", "moscow", kYear, 1}, {3, "x", "y", kYear, 1}};
    const auto rows = LoanBoardFor(f);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, 2u);
    EXPECT_FALSE(rows[0].userBorrows);
    EXPECT_EQ(rows[1].key, 1u);
    EXPECT_TRUE(rows[1].userBorrows);
    // For a borrowed player the other club is the owner.
    EXPECT_EQ(rows[1].otherClub, "boston");
}
