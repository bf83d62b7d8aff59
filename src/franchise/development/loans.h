// Loans between clubs: the leagues that may borrow from which, starting and
// ending a loan, the loan requests computer clubs send the user, the loan of
// a crowded top club's surplus player to Europe, the end of a league's loans
// with its playoffs and the rule that a trade may give only owned players.
// A refusal changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "franchise/franchiseRoster.h"
#include "franchise/salaryCap.h"

struct Franchise;

struct LoanPair {
    const char* borrowerLeague;
    const char* lenderLeague;
    bool flag;  // read by the loans screen's candidate list only
};
inline constexpr int kLoanPairCount = 5;
extern const LoanPair kLoanPairs[kLoanPairCount];

struct LoanableFinding {
    uint64_t key = 0;
    Squad squad = Squad::Scratched;
    int32_t age = 0;
    int32_t overall = 0;
};

// One row of the trades screen's loan list.
struct LoanBoardEntry {
    uint64_t key = 0;
    bool userBorrows = false;  // the user's club is the borrower
    std::string otherClub;
    std::string borrower;
};
// The user's loans as the loan board lists them: those the user's club owns
// first, then those it borrows, each in loan-list order.
std::vector<LoanBoardEntry> LoanBoardFor(const Franchise& franchise);

// Requests older than this many days are dropped before a new one is made.
inline constexpr int32_t kLoanRequestLifeDays = 14;

bool BorrowPlayer(Franchise& franchise, uint64_t playerKey, const std::string& owner, const std::string& borrower,
                  int32_t seasonYear, int32_t day, Squad fromSquad, Squad toSquad);
bool TerminateLoan(Franchise& franchise, uint64_t playerKey, int32_t seasonYear, int32_t day, bool forced);
bool AcceptLoanRequest(Franchise& franchise, const IncomingLoan& request, int32_t seasonYear, int32_t day);
// Drops requests older than kLoanRequestLifeDays, then on about one day in
// fourteen appends a request for the user's best loanable player.
bool GenerateLoanRequest(Franchise& franchise, uint32_t daySeed, int32_t day);
// `borrowers`, when given, keeps the world clubs of each borrowing league,
// filled at the first loan that needs them, for a caller making many loans
// while no club comes or goes: later loans skip the walk of the world.
bool LoanCrowdSurplusToEuro(Franchise& franchise, const std::string& owner, uint64_t playerKey, int32_t seasonYear,
                            int32_t day, CapSwitch capSwitch, LeagueClubLists* borrowers = nullptr);
// Ends (forced) every loan to a club of the league, except a tier-2 club's
// loan to a tier-1 club; returns how many ended.
int EndLoansWhenPlayoffsEnd(Franchise& franchise, const std::string& league, int32_t seasonYear, int32_t day);
bool FindLoanable(const Franchise& franchise, uint64_t playerKey, LoanableFinding& finding);
bool ProposalGivesOnlyOwned(const Franchise& franchise, const TradeProposal& proposal);

// The lowest age a league takes on loan.
int MinimumLoanAge(const std::string& league);
// Healthy main skaters, scratched skaters and main goalies below 23 (top
// leagues) or 26.
bool ClubHasLoanRoom(const FranchiseRoster& roster, const std::string& league);
