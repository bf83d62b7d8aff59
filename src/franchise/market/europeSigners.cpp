// Signing a European club's spare player for a club short of one.
#include <algorithm>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/leagueRosters.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/rosterLookups.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

namespace {

// Finds the best healthy player among European clubs' spare players and moves him to the main
// squad of a club in need. The two entry points at the end differ in the lists they offer,
// scratched skaters of one kind or goalies, and both hand these to BestInEurope. That walk filters
// by health, age, cap room and rights and remembers one leader. Rosters are touched after the walk
// has ended: first the transfer, then the contract stamp, then the rights. A false result means
// that nobody qualified or the transfer was refused.
struct EuropeanPick {
    uint64_t key = 0;
    std::string club;
    Squad squad = Squad::Scratched;
    int overall = 0;
};

// The rights rule: with an affiliation table the organisation rule decides;
// without one, a player whose rights a European club holds stays, and any
// other holder must be the signing club.
bool RightsAllow(const Franchise& f, const AffiliationMap& affiliations, const std::string& club, uint64_t key) {
    if (!affiliations.tier1.empty() || !affiliations.tier2.empty()) return ClubMayTake(f, affiliations, club, key);
    const DraftRight* right = FirstRightOf(f, key);
    if (right == nullptr || right->holder.empty()) return true;
    const std::string holderLeague = LeagueForTeam(right->holder);
    // This test comes before the comparison of clubs, so rights held in Europe block the move even
    // when the signing club is that holder.
    if (LeagueOf(holderLeague).Euro()) return false;
    return right->holder == club;
}

// Walks the European clubs by id and keeps the best candidate (the first met on equal overalls).
template <class Visit>
bool BestInEurope(Franchise& f, const AffiliationMap& affiliations, const std::string& club, CapSwitch capSwitch,
                  bool goalies, Visit&& listsOf, int32_t year, int32_t day, LeagueRosters* leagueRosters,
                  ClubBuriedPay* buried) {
    const FranchiseRoster* signing = RosterForClub(f, club);
    if (!signing) return false;
    const std::string league = LeagueForTeam(club);
    const std::string europe(LeagueCodeOf(LeagueKind::Euro, IsWomenLeague(league)));
    // The lower age limit comes from the signing club's league, not from the European league the
    // player leaves.
    const int youngest = AgeBandFor(league, false).minimum;
    const LeagueFinances finances = LeagueFinancesFor(f, league);
    ClubBuriedPay own;
    ClubBuriedPay& pay = buried != nullptr ? *buried : own;
    // Skaters keep this value when the cap switch is off or the league has no cap, and the salary
    // test is then skipped.
    int64_t room = kUnlimitedCapRoom;
    if (goalies) {
        room = CapRoomFor(f, club, capSwitch, pay);
    } else if (capSwitch == CapSwitch::On && finances.capEnabled) {
        const int64_t payroll = CapPayrollWithRoster(f, club, *signing, pay);  // never negative
        // The guard keeps the subtraction from overflowing below INT64_MIN. With a ceiling of 80
        // and a payroll of 78 the room is 2; with a payroll of 85 it is -5, which refuses even a
        // salary of 0.
        room = finances.capCeiling < INT64_MIN + payroll ? INT64_MIN : finances.capCeiling - payroll;
    }

    EuropeanPick best;
    bool found = false;
    auto visitClub = [&](const std::string& id, const FranchiseRoster& roster) {
        listsOf(roster, [&](const auto& e, Squad squad) {
            if (!IsHealthy(e.injury) || e.player.age < youngest) return;
            // A salary equal to the room still fits, as only a larger one is refused.
            if (room != kUnlimitedCapRoom && room < e.contract.salary) return;
            const int overall = OverallOf(e);
            // With overalls 80, 82 and 82 the first 82 stays the leader. The found flag lets the
            // first candidate in whatever his overall.
            if (found && overall <= best.overall) return;
            // The rights question costs most: asked only of a player who would lead.
            if (!RightsAllow(f, affiliations, club, e.player.key)) return;
            // Key and club id are kept as copies, so the transfer below does not depend on a
            // reference into the roster it changes.
            best = {e.player.key, id, squad, overall};
            found = true;
        });
    };
    if (leagueRosters == nullptr) {
        ForEachWorldRoster(f, [&](const std::string& id, const FranchiseRoster& roster) {
            if (LeagueForTeam(id) == europe) visitClub(id, roster);
        });
    } else {
        for (const LeagueRosters::Club& european : leagueRosters->Of(europe)) visitClub(*european.id, *european.roster);
    }
    if (!found) return false;
    // He joins the main squad whichever list he came from. A refused transfer returns before the
    // stamp and the rights are touched.
    if (!TransferPlayer(f, best.key, best.club, best.squad, club, Squad::Main, TransactionType::Signing, year, day))
        return false;
    // The move's transaction is the log's last entry; the stamp patches it first.
    StampSigningOnRoster(f, club, best.key, year);
    TransferRights(f, best.key, club);
    return true;
}

}  // namespace

bool SignFromEurope(Franchise& f, const AffiliationMap& affiliations, const std::string& club, bool defence,
                    int32_t year, int32_t day, CapSwitch capSwitch, LeagueRosters* leagueRosters,
                    ClubBuriedPay* buried) {
    return BestInEurope(
        f, affiliations, club, capSwitch, false,
        [&](const FranchiseRoster& roster, auto&& visit) {
            // Main-squad skaters are not offered, so a European club loses a scratched one at
            // most. With defence false the comparison lets through those who are not defencemen.
            for (const FranchisePlayer& p : roster.scratchedSkaters)
                if (IsDefenceman(p) == defence) visit(p, Squad::Scratched);
        },
        year, day, leagueRosters, buried);
}

bool SignGoalieFromEurope(Franchise& f, const AffiliationMap& affiliations, const std::string& club, int32_t year,
                          int32_t day, CapSwitch capSwitch, LeagueRosters* leagueRosters,
                          ClubBuriedPay* buried) {
    return BestInEurope(
        f, affiliations, club, capSwitch, true,
        [&](const FranchiseRoster& roster, auto&& visit) {
            // Scratched goalies are offered first, so on equal overalls a club's scratched goalie
            // wins over its main one.
            for (const FranchiseGoalie& g : roster.scratchedGoalies) visit(g, Squad::Scratched);
            const auto healthyMain = std::count_if(roster.mainGoalies.begin(), roster.mainGoalies.end(),
                                                   [](const FranchiseGoalie& g) { return IsHealthy(g.injury); });
            // One goalie leaves per call, so three healthy ones leave two behind. A club with
            // three main goalies, one of them injured, counts two and offers none of them.
            if (healthyMain > 2)
                for (const FranchiseGoalie& g : roster.mainGoalies) visit(g, Squad::Main);
        },
        year, day, leagueRosters, buried);
}
