// The loans screen's pools: the players the user's club may borrow from the
// clubs of its paired lending leagues, the players a club has on loan, what a
// borrowed contract costs the borrower against the cap, and the rights rule
// by which a top-league organisation pays a farm player. Everything here only
// reads the franchise; the game-wide cap setting comes in as a CapSwitch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/salaryCap.h"

struct Franchise;

// One player the user's club may borrow.
struct LoanCandidate {
    std::string lender;  // the lending club
    std::string name;
    std::string position;  // "LW" .. "RD" ("" for another code), "G"
    uint64_t key = 0;
    int32_t age = 0;
    int32_t overall = 0;
    bool goalie = false;
    Squad squad = Squad::Main;  // where he stands at the lender: main or scratched
    bool scratchedOnly = false;  // the flag of the pair that made him available
    int64_t salary = 0;          // thousands a season
    int64_t capCharge = 0;       // what the user's club would count against its cap
};

// One player a club has on loan.
struct LoanedIn {
    uint64_t key = 0;
    std::string name;
    std::string position;
    int32_t age = 0;
    int32_t overall = 0;
    bool goalie = false;
    std::string owner;  // the club he goes back to
    int64_t salary = 0;
};

// True when the league borrows from at least one league of kLoanPairs: the
// season sub-menu offers its LOANS row only then.
bool LeagueBorrowsOnLoan(const std::string& league);

// The healthy players, on loan nowhere and old enough for the borrowing
// league, whom the clubs of its lending leagues offer the user's club: empty
// for a league that borrows from none, or while the user's club is at its
// organisation cap. Best overall first, equal overalls by key.
std::vector<LoanCandidate> BorrowableLoansFor(const Franchise& franchise, const std::string& league,
                                              CapSwitch capSwitch);

// The club's borrowed players still on its roster, best overall first.
std::vector<LoanedIn> LoansBorrowedBy(const Franchise& franchise, const std::string& club);

// 0 without a cap, for an emergency deal, and for a farm borrower when a
// top-league club holds the player's rights; otherwise the salary.
int64_t LoanCapChargeFor(const Franchise& franchise, const std::string& borrower, uint64_t playerKey,
                         const Contract& contract, CapSwitch capSwitch);

// True when the first rights record of the player names a club of a top
// league: that organisation pays him wherever he plays.
bool TopLeagueHolds(const Franchise& franchise, uint64_t playerKey);
// The same rule for a holder already found (null: nobody holds the rights).
bool TopLeagueHolder(const std::string* holder);
