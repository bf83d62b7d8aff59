// Roster normalisation of one club and of the whole world: the order in
// which a club's repair takes its steps, and the order of the clubs.
#include "franchise/development/rosterNormalisation.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/development/rosterRepairPass.h"
#include "franchise/development/rosterUpkeepMemo.h"
#include "franchise/development/usedNames.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/leagueRosters.h"
#include "franchise/market/poolScanScope.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

namespace {

using rosterrepair::Pass;

constexpr const char* kEmergencyEndedNote = "The emergency deal ended: the players it covered for are back";

bool AnyEmergencyOnMain(const FranchiseRoster& roster) {
    return std::any_of(roster.mainSkaters.begin(), roster.mainSkaters.end(),
                       [](const FranchisePlayer& p) { return IsEmergency(p.contract); }) ||
           std::any_of(roster.mainGoalies.begin(), roster.mainGoalies.end(),
                       [](const FranchiseGoalie& g) { return IsEmergency(g.contract); });
}

// `askedWorld`, when given, tells whether any step went past what the roster
// alone decides (see Pass::askedWorld).
int RepairRoster(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                 FranchiseRoster& roster, int day, bool coverInjuriesOnly, UsedNames& usedNames,
                 CapSwitch capSwitch, LeagueRosters* leagueRosters, bool* askedWorld = nullptr) {
    // Generated players take successive indexes from the mint counter's low 32 bits.
    const uint32_t generation = static_cast<uint32_t>(franchise.mintCounter);
    Pass pass{franchise, affiliations, club, roster, day, coverInjuriesOnly, usedNames, capSwitch, leagueRosters,
              LeagueForTeam(club), SeasonYear(franchise), generation, 0};
    int injuredForwards = 0, injuredDefence = 0, injuredGoalies = 0;
    pass.InjuredOffMain(injuredForwards, injuredDefence, injuredGoalies);
    // At the user's club a player healthy again takes back the place his
    // cover kept, and the cover goes back where he came from.
    pass.CoversStandDown();
    // Emergency contracts on the main squad send the relief and the release
    // below to the chain and the cap.
    if (AnyEmergencyOnMain(roster)) pass.askedWorld = true;
    if (!coverInjuriesOnly) pass.EmergencyRelief();
    const size_t loggedBeforeRelease = franchise.transactions.size();
    pass.ReleaseSurplus();
    if (coverInjuriesOnly)
        for (size_t i = loggedBeforeRelease; i < franchise.transactions.size(); ++i)
            if (franchise.transactions[i].type == TransactionType::Release)
                franchise.transactions[i].notes = kEmergencyEndedNote;
    pass.ScratchedGoaliesBack();
    // Who dresses at the user's club is his choice: the cover below only
    // gives back places the day emptied, so a group crowded there is his
    // doing, and stays.
    if (!coverInjuriesOnly) pass.MainCrowding();
    if (!coverInjuriesOnly) {
        pass.TopOrganisationCap();
        pass.LowerOrganisationCap();
    }
    pass.SkaterNeed(false, injuredForwards);
    pass.SkaterNeed(true, injuredDefence);
    pass.GoalieNeed(injuredGoalies);
    // Who dresses at the user's club is the user's choice: only the cover
    // above, forced by injuries and emptied places, changes it.
    if (!coverInjuriesOnly) {
        pass.BetterReservesUp();
        pass.ReserveFill();
    }
    if (askedWorld != nullptr) *askedWorld = pass.askedWorld;
    return pass.unmet;
}

// Without a set of its own a repair still never mints a second player of a
// name the world has: a club that lost its own generated goalie would
// otherwise get him back while he plays on elsewhere.
UsedNames NamesToAvoid(const Franchise& franchise, std::set<std::string>* kept) {
    return kept != nullptr ? UsedNames(kept) : UsedNames::OnDemand(franchise);
}

}  // namespace

int NormalizeRoster(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                    FranchiseRoster& roster, int day, bool coverInjuriesOnly, std::set<std::string>* usedNames,
                    CapSwitch capSwitch) {
    UsedNames names = NamesToAvoid(franchise, usedNames);
    return RepairRoster(franchise, affiliations, club, roster, day, coverInjuriesOnly, names, capSwitch, nullptr);
}

namespace {

int LadderRank(const std::string& league, bool absentIsLength) {
    const bool women = IsWomenLeague(league);
    const auto& ladder = LeagueLadderFor(absentIsLength ? women : true);
    const auto it = std::find(ladder.begin(), ladder.end(), league);
    if (it == ladder.end()) return absentIsLength ? static_cast<int>(ladder.size()) : -1;
    return static_cast<int>(it - ladder.begin());
}

// One club's repair, skipped when the memo holds it as settled with the facts
// it has now: a repair that changed nothing and asked nothing of the world
// decided by those facts alone, so it would change nothing again.
void RepairRemembered(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                      FranchiseRoster& roster, int day, bool coverOnly, UsedNames& usedNames, CapSwitch capSwitch,
                      LeagueRosters* leagueRosters, RosterUpkeepMemo* memo, std::vector<uint64_t>& before,
                      std::vector<uint64_t>& after) {
    if (memo == nullptr) {
        RepairRoster(franchise, affiliations, club, roster, day, coverOnly, usedNames, capSwitch, leagueRosters);
        return;
    }
    const std::string& league = LeagueForTeam(club);
    RosterRepairFacts(roster, before);
    const auto known = memo->settled.find(club);
    if (known != memo->settled.end() && known->second.coverOnly == coverOnly && known->second.league == league &&
        known->second.facts == before)
        return;
    const size_t logged = franchise.transactions.size();
    bool askedWorld = false;
    RepairRoster(franchise, affiliations, club, roster, day, coverOnly, usedNames, capSwitch, leagueRosters,
                 &askedWorld);
    RosterRepairFacts(roster, after);
    if (!askedWorld && after == before && franchise.transactions.size() == logged) {
        SettledRoster& settled = memo->settled[club];
        settled.league = league;
        settled.coverOnly = coverOnly;
        settled.facts.swap(after);
    } else {
        memo->settled.erase(club);
    }
}

bool OrderFits(const RepairOrder& order, const Franchise& franchise) {
    if (order.playerTeam != franchise.playerTeam || order.ids.size() != franchise.clubRosters.size()) return false;
    auto id = order.ids.begin();
    for (const auto& entry : franchise.clubRosters)
        if (*id++ != entry.first) return false;
    return true;
}

void TakeRepairOrder(const Franchise& franchise, RepairOrder& order) {
    order.ids.clear();
    for (const auto& entry : franchise.clubRosters) order.ids.push_back(entry.first);
    order.playerTeam = franchise.playerTeam;
    std::vector<std::pair<int, std::string>> lower, upper;
    ForEachWorldRoster(franchise, [&](const std::string& club, const FranchiseRoster&) {
        const std::string league = LeagueForTeam(club);
        if (LeagueIsProfessional(league)) {
            upper.emplace_back(LadderRank(league, true), club);
        } else {
            lower.emplace_back(1 + LadderRank(league, false), club);
        }
    });
    auto byRank = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(lower.begin(), lower.end(), byRank);
    std::stable_sort(upper.begin(), upper.end(), byRank);
    order.lower.clear();
    order.upper.clear();
    for (auto& [rank, club] : lower) order.lower.push_back(std::move(club));
    for (auto& [rank, club] : upper) order.upper.push_back(std::move(club));
    order.clubsByLeague = ClubsByLeagueIn(franchise);
}

void RepairAllRosters(Franchise& franchise, const AffiliationMap& affiliations, int day, UsedNames& usedNames,
                      CapSwitch capSwitch, RosterUpkeepMemo* memo) {
    // Every remedy asks who holds a player's rights, many times over; a scope
    // the caller opened already answers them and is kept right meanwhile.
    std::optional<RightsIndexScope> rights;
    if (!RightsIndexed(franchise)) rights.emplace(franchise);
    // Every pool signing reads the whole pool for its best fit; between them
    // the repairs only release players to its end, so a compact list of it
    // kept across the run answers the first tests, and the players signed
    // leave the pool together when the run ends.
    const PoolScanScope poolScan(franchise);
    // No repair adds or removes a club, so the order and the clubs of each
    // league are taken once, or kept from an earlier pass over the same clubs.
    RepairOrder own;
    RepairOrder& order = memo != nullptr ? memo->order : own;
    if (memo == nullptr || !OrderFits(order, franchise)) TakeRepairOrder(franchise, order);
    // The remedies walk a league's clubs (Europe's spares, a lower tier's
    // youngest, the farm with room): their rosters are found once for the run.
    LeagueRosters leagueRosters(franchise, order.clubsByLeague);
    std::vector<uint64_t> before, after;
    auto run = [&](const std::string& club, bool coverOnly) {
        if (FranchiseRoster* roster = WorldRosterFor(franchise, club))
            RepairRemembered(franchise, affiliations, club, *roster, day, coverOnly, usedNames, capSwitch,
                             &leagueRosters, memo, before, after);
    };
    for (const std::string& club : order.lower) run(club, false);
    const std::string& userLeague = franchise.league;
    const bool userCover = LeagueIsProfessional(userLeague) || LeagueOf(userLeague).Euro();
    RepairRemembered(franchise, affiliations, franchise.playerTeam, franchise.roster, day, userCover, usedNames,
                     capSwitch, &leagueRosters, memo, before, after);
    for (const std::string& club : order.upper) run(club, false);
}

}  // namespace

void NormalizeAllRosters(Franchise& franchise, const AffiliationMap& affiliations, int day,
                         std::set<std::string>* usedNames, CapSwitch capSwitch, RosterUpkeepMemo* memo) {
    UsedNames names = NamesToAvoid(franchise, usedNames);
    RepairAllRosters(franchise, affiliations, day, names, capSwitch, memo);
}

void NormalizeAllRostersNamingOnDemand(Franchise& franchise, const AffiliationMap& affiliations, int day,
                                       CapSwitch capSwitch, RosterUpkeepMemo* memo) {
    UsedNames names = memo != nullptr ? UsedNames::FromCensus(franchise, memo->names) : UsedNames::OnDemand(franchise);
    RepairAllRosters(franchise, affiliations, day, names, capSwitch, memo);
}
