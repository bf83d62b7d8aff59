// Loans, loan requests and the ends of loans.
#include "franchise/development/loans.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/livingPlayer.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

// Each row reads borrower league, lender league, flag; a true flag limits the loan pool to the
// lender's scratched players. The farm rows come in both directions, tier 3 with tier 4 and tier 3
// with tier 2, while the women's row runs one way. Direction matters to every reader, so a new
// two-way pairing needs two rows, and kLoanPairCount has to grow with the table.
const LoanPair kLoanPairs[kLoanPairCount] = {
    {"WOMEN_EURO", "WOMEN_TOP_LEAGUE", true},
    {"FARM_LEAGUE_TIER_4", "FARM_LEAGUE_TIER_3", false},
    {"FARM_LEAGUE_TIER_2", "FARM_LEAGUE_TIER_3", false},
    {"FARM_LEAGUE_TIER_3", "FARM_LEAGUE_TIER_4", false},
    {"FARM_LEAGUE_TIER_3", "FARM_LEAGUE_TIER_2", false},
};

namespace {

// BorrowPlayer refuses a player who already has a record, so the first match is the only one it
// can have made. The pointer leads into the loans vector and must not be kept across an insertion
// or an erase.
const Loan* FirstLoan(const Franchise& franchise, uint64_t key) {
    for (const Loan& loan : franchise.loans)
        if (loan.playerKey == key) return &loan;
    return nullptr;
}

// Serves skater and goalie lists alike. The cast on the last return is needed because the return
// type is deduced: a bare nullptr would not agree with the pointer type returned from the loop.
template <class List>
const auto* FindIn(const List& list, uint64_t key) {
    for (const auto& entry : list)
        if (entry.player.key == key) return &entry;
    return static_cast<const typename List::value_type*>(nullptr);
}

bool Loanable(const Injury& injury, const Contract& contract) {
    return IsHealthy(injury) && !IsEmergency(contract);
}

}  // namespace

int MinimumLoanAge(const std::string& league) { return AgeBandFor(league, false).minimum; }

// Strictly below the cap: if the cap were 50, a club of 49 could take one more player and a club
// of 50 could not.
bool ClubHasLoanRoom(const FranchiseRoster& roster, const std::string& league) {
    return OrganisationCount(roster) < OrgRosterCapFor(league);
}

// Two passes put the players the user has lent out before those he has borrowed. The second pass
// skips loans the user owns, so no loan can be listed twice.
std::vector<LoanBoardEntry> LoanBoardFor(const Franchise& franchise) {
    std::vector<LoanBoardEntry> rows;
    const std::string& user = franchise.playerTeam;
    for (const Loan& loan : franchise.loans)
        if (loan.owner == user) rows.push_back({loan.playerKey, false, loan.borrower, loan.borrower});
    for (const Loan& loan : franchise.loans)
        if (loan.borrower == user && loan.owner != user) rows.push_back({loan.playerKey, true, loan.owner, loan.borrower});
    return rows;
}

bool BorrowPlayer(Franchise& franchise, uint64_t playerKey, const std::string& owner, const std::string& borrower,
                  int32_t seasonYear, int32_t day, Squad fromSquad, Squad toSquad) {
    if (owner.empty() || borrower.empty() || owner == borrower) return false;
    if (FirstLoan(franchise, playerKey) != nullptr) return false;
    // The move comes before the record: if the transfer fails, no loan is written and the player
    // stays tied to no borrower.
    if (!TransferPlayer(franchise, playerKey, owner, fromSquad, borrower, toSquad, TransactionType::Loan, seasonYear,
                        day))
        return false;
    franchise.loans.push_back({playerKey, owner, borrower, seasonYear, day});
    return true;
}

bool TerminateLoan(Franchise& franchise, uint64_t playerKey, int32_t seasonYear, int32_t day, bool forced) {
    auto it = std::find_if(franchise.loans.begin(), franchise.loans.end(),
                           [&](const Loan& l) { return l.playerKey == playerKey; });
    if (it == franchise.loans.end()) return false;
    // A copy, because the record is still needed after the transfer and after the iterator is no
    // longer used.
    const Loan loan = *it;
    const std::string& user = franchise.playerTeam;
    const bool userOwns = loan.owner == user;
    // Only an unforced return to the user's club can be refused for lack of room. A forced one
    // goes ahead with a full roster, and for other owners the room is not checked here.
    if (userOwns && !forced && !ClubHasLoanRoom(franchise.roster, LeagueForTeam(loan.owner))) return false;
    // The owner has no roster to send him back to, so only the record goes. The player is not
    // moved, and the loan still counts as ended.
    if (!userOwns && WorldRosterFor(franchise, loan.owner) == nullptr) {
        franchise.loans.erase(it);
        return true;
    }
    // The transfer has to be told which squad he leaves. Main is the fallback: it stands when he
    // is in neither the scratched nor the farm lists, and also when the borrower has no roster.
    Squad at = Squad::Main;
    if (const FranchiseRoster* holder = RosterForClub(franchise, loan.borrower)) {
        if (FindIn(holder->scratchedSkaters, playerKey) || FindIn(holder->scratchedGoalies, playerKey))
            at = Squad::Scratched;
        else if (FindIn(holder->farmSkaters, playerKey) || FindIn(holder->farmGoalies, playerKey))
            at = Squad::Farm;
    }
    // The user's player comes back scratched and so takes no main place by himself; another club
    // gets him straight into its main squad.
    const Squad back = userOwns ? Squad::Scratched : Squad::Main;
    // On failure the loan record is kept, so the loan is still in force and can be ended by a
    // later call.
    if (!TransferPlayer(franchise, playerKey, loan.borrower, at, loan.owner, back, TransactionType::LoanEnd,
                        seasonYear, day))
        return false;
    // A player leaving the user's club is filed among its alumni. His name and position are taken
    // from the newest transaction, and the key test makes sure that entry is about him and not
    // about somebody else. The age is 0 when he cannot be found.
    if (loan.borrower == user && !franchise.transactions.empty() &&
        franchise.transactions.back().playerKey == playerKey) {
        const Transaction& last = franchise.transactions.back();
        LivingPlayerIdentity who;
        const int32_t age = FindLivingPlayer(franchise, playerKey, who) ? who.age : 0;
        const std::string name = last.playerName;
        const std::string position = last.position;
        // FileAlumnus replaces only a provisional "moved on" record of the same season, key and name.
        FileAlumnus(franchise, seasonYear, playerKey, name, position, age, AlumniReason::LoanEnded);
    }
    // Found again by value rather than through the earlier iterator, which is not relied on after
    // the transfer. The record has to be in the list still, since the result of the search is
    // erased without a test.
    franchise.loans.erase(std::find(franchise.loans.begin(), franchise.loans.end(), loan));
    return true;
}

// Searches the user's scratched and farm squads only, so a main squad player is never loanable
// through here. The four lists are tried in order and the first healthy, non-emergency match ends
// the search. On false the finding is left as the caller passed it.
bool FindLoanable(const Franchise& franchise, uint64_t playerKey, LoanableFinding& finding) {
    const FranchiseRoster& r = franchise.roster;
    auto skater = [&](const std::vector<FranchisePlayer>& list, Squad squad) {
        const FranchisePlayer* p = FindIn(list, playerKey);
        if (p == nullptr || !Loanable(p->injury, p->contract)) return false;
        finding = {playerKey, squad, p->player.age, SkaterOverallOf(*p)};
        return true;
    };
    auto goalie = [&](const std::vector<FranchiseGoalie>& list, Squad squad) {
        const FranchiseGoalie* g = FindIn(list, playerKey);
        if (g == nullptr || !Loanable(g->injury, g->contract)) return false;
        finding = {playerKey, squad, g->player.age, GoalieOverallOf(*g)};
        return true;
    };
    return skater(r.scratchedSkaters, Squad::Scratched) || skater(r.farmSkaters, Squad::Farm) ||
           goalie(r.scratchedGoalies, Squad::Scratched) || goalie(r.farmGoalies, Squad::Farm);
}

bool GenerateLoanRequest(Franchise& franchise, uint32_t daySeed, int32_t day) {
    // Requests the user never answered would otherwise block new ones for
    // the rest of the season: they lapse after two weeks.
    auto& pending = franchise.loanRequests;
    // Done before any early return, so old requests lapse even on days that bring no new one. A
    // request exactly kLoanRequestLifeDays old is still kept. The subtraction is widened to 64
    // bits so that it cannot overflow.
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const IncomingLoan& r) {
                                     return int64_t{day} - int64_t{r.day} > kLoanRequestLifeDays;
                                 }),
                  pending.end());

    std::vector<std::string> leagues;
    for (const LoanPair& pair : kLoanPairs)
        if (franchise.league == pair.lenderLeague) leagues.push_back(pair.borrowerLeague);
    // At most two requests wait at a time; a third is not drawn until one of them is gone.
    if (leagues.empty() || pending.size() >= 2) return false;
    // Unsigned arithmetic wraps by definition, so the same seed and day give the same number
    // everywhere. It is used twice: the remainder by 14 decides whether a request comes, and the
    // bits above the lowest eight choose the club. With h = 7168 the remainder is 0, 7168 >> 8 is
    // 28, and of five candidates 28 % 5 = 3 picks the fourth.
    const uint32_t h = daySeed * 1664525u - static_cast<uint32_t>(day) * 2048144777u + 374761393u;
    if (h % 14u != 0) return false;

    std::vector<std::string> candidates;
    ForEachWorldRoster(franchise, [&](const std::string& club, const FranchiseRoster& roster) {
        const std::string league = LeagueForTeam(club);
        if (std::find(leagues.begin(), leagues.end(), league) == leagues.end()) return;
        if (ClubHasLoanRoom(roster, league)) candidates.push_back(club);
    });
    if (candidates.empty()) return false;
    // The pick is by index, so the list needs a fixed order that does not depend on how the
    // rosters are walked.
    std::sort(candidates.begin(), candidates.end());
    const std::string& borrower = candidates[(h >> 8) % candidates.size()];
    const int minimumAge = MinimumLoanAge(LeagueForTeam(borrower));

    const FranchiseRoster& r = franchise.roster;
    std::vector<uint64_t> keys;
    for (const auto& p : r.scratchedSkaters) keys.push_back(p.player.key);
    for (const auto& p : r.farmSkaters) keys.push_back(p.player.key);
    for (const auto& g : r.scratchedGoalies) keys.push_back(g.player.key);
    for (const auto& g : r.farmGoalies) keys.push_back(g.player.key);
    bool found = false;
    LoanableFinding best;
    for (uint64_t key : keys) {
        // A player already asked for is passed over, so two waiting requests never name the same
        // one.
        if (std::any_of(pending.begin(), pending.end(), [&](const IncomingLoan& q) { return q.playerKey == key; }))
            continue;
        if (FirstLoan(franchise, key) != nullptr) continue;
        LoanableFinding f;
        if (!FindLoanable(franchise, key, f) || f.age < minimumAge) continue;
        // The strongest player wins and the lower key breaks a tie, which makes the choice
        // independent of the order the squads were gathered in.
        if (!found || f.overall > best.overall || (f.overall == best.overall && f.key < best.key)) {
            best = f;
            found = true;
        }
    }
    if (!found) return false;
    // Nobody moves yet. The request holds only the club, the player and the day, and
    // AcceptLoanRequest looks up everything else afresh.
    pending.push_back({borrower, best.key, day});
    return true;
}

// Days may pass between request and answer, so each condition is tested again: the player may have
// been lent, injured or moved to the main squad, and the borrower may have filled up. The function
// itself does not take the request out of loanRequests.
bool AcceptLoanRequest(Franchise& franchise, const IncomingLoan& request, int32_t seasonYear, int32_t day) {
    if (FirstLoan(franchise, request.playerKey) != nullptr) return false;
    LoanableFinding finding;
    if (!FindLoanable(franchise, request.playerKey, finding)) return false;
    const std::string league = LeagueForTeam(request.borrower);
    const bool paired = std::any_of(std::begin(kLoanPairs), std::end(kLoanPairs), [&](const LoanPair& p) {
        return league == p.borrowerLeague && franchise.league == p.lenderLeague;
    });
    if (!paired || request.borrower == franchise.playerTeam) return false;
    const FranchiseRoster* roster = WorldRosterFor(franchise, request.borrower);
    if (roster == nullptr || !ClubHasLoanRoom(*roster, league) || finding.age < MinimumLoanAge(league)) return false;
    // The squad comes from the new search and not from the day of the request, since he may have
    // gone from scratched to farm meanwhile.
    return BorrowPlayer(franchise, request.playerKey, franchise.playerTeam, request.borrower, seasonYear, day,
                        finding.squad, Squad::Main);
}

bool LoanCrowdSurplusToEuro(Franchise& franchise, const std::string& owner, uint64_t playerKey, int32_t seasonYear,
                            int32_t day, CapSwitch capSwitch, LeagueClubLists* borrowers) {
    // A top club lends to the European league of its gender.
    const LeagueRow& ownerLeague = LeagueOf(LeagueForTeam(owner));
    // An owner outside the top leagues gets an empty target and is turned away on the next line.
    // The target follows from the league kind and gender, not from kLoanPairs, so the flag of a
    // pair has no say here and main squad players can go too.
    const std::string target(ownerLeague.Top() ? LeagueCodeOf(LeagueKind::Euro, ownerLeague.women) : "");
    if (target.empty() || playerKey == 0) return false;
    const FranchiseRoster* roster = WorldRosterFor(franchise, owner);
    if (roster == nullptr) return false;
    int32_t age = 0;
    int64_t salary = 0;
    Squad squad = Squad::Main;
    bool found = false;
    // The first list that holds the key settles age, salary and squad; later calls return at once.
    // Farm players are not looked for, so a key found only there ends in false.
    auto look = [&](const auto& list, Squad at) {
        if (found) return;
        if (const auto* e = FindIn(list, playerKey)) {
            age = e->player.age;
            salary = e->contract.salary;
            squad = at;
            found = true;
        }
    };
    look(roster->mainSkaters, Squad::Main);
    look(roster->scratchedSkaters, Squad::Scratched);
    look(roster->mainGoalies, Squad::Main);
    look(roster->scratchedGoalies, Squad::Scratched);
    if (!found || age < MinimumLoanAge(target)) return false;

    struct Candidate {
        std::string club;
        bool affordable = false;
        int open = 0;
    };
    std::vector<Candidate> candidates;
    const int cap = OrgRosterCapFor(target);
    // A full club is dropped, but one without cap room stays a candidate and is only marked as not
    // affordable. The unlimited value is a marker, so it is tested on its own before the salary is
    // compared.
    auto consider = [&](const std::string& club, const FranchiseRoster& r) {
        const int open = cap - OrganisationCount(r);
        if (open <= 0) return;
        const int64_t room = CapRoomFor(franchise, club, capSwitch);
        candidates.push_back({club, room == kUnlimitedCapRoom || room >= salary, open});
    };
    if (borrowers == nullptr) {
        ForEachWorldRoster(franchise, [&](const std::string& club, const FranchiseRoster& r) {
            if (LeagueForTeam(club) == target) consider(club, r);
        });
    } else {
        // A caller that places many players can pass the same map each time: the club names of a
        // league are gathered on first use and then reused. Only names are kept. Rosters and cap
        // room are read anew in each call, because an earlier loan may have changed them.
        auto it = borrowers->find(target);
        if (it == borrowers->end()) {
            std::vector<std::string> ids;
            ForEachWorldRoster(franchise, [&](const std::string& club, const FranchiseRoster&) {
                if (LeagueForTeam(club) == target) ids.push_back(club);
            });
            it = borrowers->emplace(target, std::move(ids)).first;
        }
        for (const std::string& club : it->second)
            if (const FranchiseRoster* r = WorldRosterFor(franchise, club)) consider(club, *r);
    }
    // Affordability outranks free places. Of A (affordable, 1 open), B (affordable, 3 open) and C
    // (not affordable, 9 open) the order is B, A, C, so C is tried only if both others fail. The
    // club name settles what is left.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.affordable != b.affordable) return a.affordable;
        if (a.open != b.open) return a.open > b.open;
        return a.club < b.club;
    });
    // A refused transfer passes on to the next club, and the squad found above tells the transfer
    // where he stands at his owner.
    for (const Candidate& c : candidates)
        if (BorrowPlayer(franchise, playerKey, owner, c.club, seasonYear, day, squad, Squad::Main)) return true;
    return false;
}

int EndLoansWhenPlayoffsEnd(Franchise& franchise, const std::string& league, int32_t seasonYear, int32_t day) {
    // Keys are gathered first because TerminateLoan erases from the loans vector, which would
    // break a loop running over it.
    std::vector<uint64_t> keys;
    for (const Loan& loan : franchise.loans) {
        const std::string borrowerLeague = LeagueForTeam(loan.borrower);
        if (borrowerLeague != league) continue;
        // A tier 1 borrower keeps a player owned by a tier 2 club; this loan is not ended by the
        // borrower's playoffs.
        if (LeagueOf(borrowerLeague).IsFarmTier(1) && LeagueOf(LeagueForTeam(loan.owner)).IsFarmTier(2)) continue;
        keys.push_back(loan.playerKey);
    }
    int ended = 0;
    // Forced, so a full user roster cannot hold a player back. Only loans that really ended are
    // counted; a failed transfer leaves its loan standing.
    for (uint64_t key : keys) ended += TerminateLoan(franchise, key, seasonYear, day, true) ? 1 : 0;
    return ended;
}

// Only assets of kind 0 are checked, as they are the ones looked up by player key; other kinds
// pass. Both sides have to hold, and a side that gives nothing passes.
bool ProposalGivesOnlyOwned(const Franchise& franchise, const TradeProposal& proposal) {
    auto side = [&](const std::string& club, const std::vector<TradeAsset>& assets) {
        for (const TradeAsset& asset : assets)
            if (asset.kind == 0 && !ClubOwnsPlayer(franchise, club, asset.playerKey)) return false;
        return true;
    };
    return side(proposal.firstClub, proposal.firstGives) && side(proposal.secondClub, proposal.secondGives);
}
