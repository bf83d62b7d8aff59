// The loan pools and the cap charge of a borrowed contract.
#include "franchise/development/loanPools.h"

#include <algorithm>
#include <unordered_set>

#include "franchise/development/loans.h"
#include "franchise/franchise.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "league/leagueRules.h"

namespace {

// Works for both row types of this file because it needs only their overall and key. std::sort
// does not keep the order of equal elements, so the key decides ties: two players of overall 70
// with keys 5 and 9 come out as 5, then 9, on every run.
template <class Row>
void BestFirst(std::vector<Row>& rows) {
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.overall != b.overall ? a.overall > b.overall : a.key < b.key;
    });
}

// The pair flag of the first pair lending from this league to the borrower; false with `found` clear when none.
bool PairFlag(const std::string& borrower, const std::string& lender, bool& found) {
    // Four of the five pairs carry a false flag, so the return value alone cannot tell such a pair
    // from no pair at all. A caller has to read found before it uses the flag.
    for (const LoanPair& pair : kLoanPairs) {
        if (borrower != pair.borrowerLeague || lender != pair.lenderLeague) continue;
        found = true;
        return pair.flag;
    }
    found = false;
    return false;
}

}  // namespace

// The null and empty tests come first, so the league lookup runs only for a holder that has a
// name.
bool TopLeagueHolder(const std::string* holder) {
    return holder != nullptr && !holder->empty() && LeagueIsTop(LeagueForTeam(*holder));
}

// Only the first rights record counts; a later record of the same player naming a top-league club
// changes nothing. No record at all gives a null holder and so false.
bool TopLeagueHolds(const Franchise& f, uint64_t key) {
    const DraftRight* right = FirstRightOf(f, key);
    return TopLeagueHolder(right != nullptr ? &right->holder : nullptr);
}

// The exemptions are tried in turn and the first that fits gives 0. A salary of 800 is charged as
// 800 to a borrower under a cap, but as 0 if that borrower plays in a farm league and a top-league
// club holds the rights. A borrower outside the farm leagues pays the 800 whoever holds them.
int64_t LoanCapChargeFor(const Franchise& f, const std::string& borrower, uint64_t key, const Contract& contract,
                         CapSwitch capSwitch) {
    if (!CapEnabledForClub(f, borrower, capSwitch)) return 0;
    if (IsEmergency(contract)) return 0;
    if (LeagueOf(LeagueForTeam(borrower)).Farm() && TopLeagueHolds(f, key)) return 0;
    return contract.salary;
}

bool LeagueBorrowsOnLoan(const std::string& league) {
    for (const LoanPair& pair : kLoanPairs)
        if (league == pair.borrowerLeague) return true;
    return false;
}

std::vector<LoanCandidate> BorrowableLoansFor(const Franchise& f, const std::string& league, CapSwitch capSwitch) {
    std::vector<LoanCandidate> rows;
    // The room test counts the user's own roster against the cap of the league passed in, so the
    // league has to be the one the user's club plays in.
    if (!LeagueBorrowsOnLoan(league) || !ClubHasLoanRoom(f.roster, league)) return rows;
    // The rights of every candidate are asked for: one index instead of a walk of the list each.
    RightsIndexScope rights(f);
    // A player already borrowed from elsewhere would otherwise be offered out of the squad of the
    // club he is lent to.
    std::unordered_set<uint64_t> onLoan;
    for (const Loan& loan : f.loans) onLoan.insert(loan.playerKey);
    const int minimumAge = MinimumLoanAge(league);

    for (const auto& clubEntry : f.clubRosters) {
        // Named members rather than a structured binding: the lambda below captures them, which older
        // compilers (the fuzz build's clang) refuse for bindings.
        const std::string& club = clubEntry.first;
        const FranchiseRoster& roster = clubEntry.second;
        bool paired = false;
        const bool scratchedOnly = PairFlag(league, LeagueForTeam(club), paired);
        if (!paired) continue;
        // Under an unflagged pair a club lends only when it can spare a skater. With 18 main
        // skaters and nobody scratched it is passed over, its goalies included; a 19th main skater
        // or one scratched skater opens it.
        if (!scratchedOnly && roster.mainSkaters.size() <= 18 && roster.scratchedSkaters.empty()) continue;
        // The same squad is read for skaters and goalies and goes into each row, so the row says
        // where the player stands at the lender. Under an unflagged pair the scratched players
        // only open the club; the rows themselves come from the main squad.
        const Squad squad = scratchedOnly ? Squad::Scratched : Squad::Main;
        // A lender keeps its two goalies unless it has a third or one scratched.
        const bool sparesGoalies = roster.mainGoalies.size() > 2 || !roster.scratchedGoalies.empty();
        // Generic because skater and goalie entries share the injury, player and contract fields
        // but are different types. The cap charge is worked out for the user's club, not for the
        // lender.
        auto offer = [&](const auto& entry, bool goalie, const char* position, int32_t overall) {
            if (!IsHealthy(entry.injury) || onLoan.count(entry.player.key) > 0) return;
            if (entry.player.age < minimumAge || (goalie && !sparesGoalies)) return;
            rows.push_back({club, entry.player.name, position, entry.player.key, entry.player.age, overall, goalie,
                            squad, scratchedOnly, entry.contract.salary,
                            LoanCapChargeFor(f, f.playerTeam, entry.player.key, entry.contract, capSwitch)});
        };
        for (const FranchisePlayer& p : SkatersOf(roster, squad))
            offer(p, false, SkaterPositionLabel(p.player.role), SkaterOverallOf(p));
        for (const FranchiseGoalie& g : GoaliesOf(roster, squad)) offer(g, true, GoaliePositionLabel(), GoalieOverallOf(g));
    }
    BestFirst(rows);
    return rows;
}

std::vector<LoanedIn> LoansBorrowedBy(const Franchise& f, const std::string& club) {
    std::vector<LoanedIn> rows;
    const FranchiseRoster* roster = RosterForClub(f, club);
    if (roster == nullptr) return rows;
    for (const Loan& loan : f.loans) {
        if (loan.borrower != club) continue;
        // Set by the first entry that matches, so a loan yields at most one row, and the goalie
        // lists count only when no skater had the key. A loan whose player is on none of the lists
        // yields no row.
        bool found = false;
        for (Squad squad : kSquadOrder) {
            for (const FranchisePlayer& p : SkatersOf(*roster, squad)) {
                if (found || p.player.key != loan.playerKey) continue;
                rows.push_back({p.player.key, p.player.name, SkaterPositionLabel(p.player.role), p.player.age,
                                SkaterOverallOf(p), false, loan.owner, p.contract.salary});
                found = true;
            }
        }
        for (Squad squad : kSquadOrder) {
            for (const FranchiseGoalie& g : GoaliesOf(*roster, squad)) {
                if (found || g.player.key != loan.playerKey) continue;
                rows.push_back({g.player.key, g.player.name, GoaliePositionLabel(), g.player.age, GoalieOverallOf(g),
                                true, loan.owner, g.contract.salary});
                found = true;
            }
        }
    }
    BestFirst(rows);
    return rows;
}
