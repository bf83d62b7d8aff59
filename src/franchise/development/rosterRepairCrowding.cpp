// The repair's steps that shed players: the healthy surplus of a main
// squad goes to the scratched list, and an organisation over its league's
// limit sends players down its chain, onto waivers or into free agency.
#include <set>
#include <string>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/development/rosterRepairPass.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/leagueRosters.h"
#include "franchise/market/releases.h"
#include "franchise/market/waiverProtection.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

namespace rosterrepair {

namespace {

// The contract keeps its type as a plain integer, so the enumerator is cast before comparing; the
// answer keeps these players off waivers in the top clubs' step.
bool IsEntryLevel(const Contract& c) { return c.type == static_cast<int32_t>(ContractType::EntryLevel); }

}  // namespace

// With `promoted`, a name on it of a player sent down leaves it: he was
// moved up by head count only for this to undo it.
void Pass::MainCrowding(std::vector<std::string>* promoted) {
    // Forwards are thinned first, then defencemen, and the count is taken afresh after each move.
    // With a need of 12, a squad with 14 healthy forwards loses its two weakest, one per turn. A
    // count above the need also means there is a healthy player for the search to find.
    for (const bool defence : {false, true})
        while (HealthyOfGroup(roster.mainSkaters, defence) > (defence ? kDefenceNeed : kForwardNeed)) {
            const size_t at = WeakestHealthy(roster.mainSkaters, defence, false);
            if (promoted != nullptr) {
                // This is a reference into the main list, so the name has to be looked up and
                // erased before the move below takes the player out of that list.
                const std::string& name = roster.mainSkaters[at].player.name;
                const auto named = std::find(promoted->begin(), promoted->end(), name);
                if (named != promoted->end()) promoted->erase(named);
            }
            MoveTo(roster.mainSkaters, at, roster.scratchedSkaters);
        }
}

// Sends down at most one player per call: a club two over its limit is still one over afterwards.
void Pass::TopOrganisationCap() {
    if (!LeagueIsTop(league) || OrganisationCount(roster) <= OrgRosterCapFor(league)) return;
    // Set before the early returns, so a club over its limit is never remembered as settled, even
    // when nobody could be moved.
    askedWorld = true;
    const std::string tier1 = T1Affiliate(affiliations, club);
    if (tier1.empty()) return;
    const DemotableSkater who = LowestDemotableOnTeam(roster, CpuProtectedKeys(franchise, roster, club));
    if (who.key == 0) return;
    // The contract is copied while the player is still in this roster, because the waiver test
    // below runs after the transfer has taken him out of these lists.
    Contract contract;
    for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
        for (const FranchisePlayer& p : *list)
            if (p.player.key == who.key) contract = p.contract;
    if (!TransferPlayer(franchise, who.key, club, who.onMain ? Squad::Main : Squad::Scratched, tier1, Squad::Main,
                        TransactionType::SendDown, year, day))
        return;
    const Season& season = franchise.season;
    // An empty schedule counts as a season under way; otherwise a game must remain. With 82 games,
    // nextGame 81 still counts and 82 does not.
    const bool seasonOn = season.schedule.empty() || season.nextGame < static_cast<int32_t>(season.schedule.size());
    const bool pending = std::any_of(franchise.waivers.begin(), franchise.waivers.end(),
                                     [&](const PendingWaiver& w) { return w.playerKey == who.key; });
    // The waiver entry follows a transfer already made, so it names the affiliate first and the
    // club he left second. A player who already has an entry gets no second one.
    if (LeagueOf(franchise.league).Is(LeagueKind::Top, false) && seasonOn && !IsEntryLevel(contract) &&
        LeagueIsTop(league) && !TopMinutesOnParent(franchise, who.key, tier1, club) && !pending)
        franchise.waivers.push_back({who.key, tier1, club, day});
}

void Pass::LowerOrganisationCap() {
    if (LeagueIsTop(league)) return;
    const int cap = OrgRosterCapFor(league);
    // The protection below walks the rights list: only a club over its cap needs it.
    if (OrganisationCount(roster) <= cap) return;
    // From here the outcome rests on rights, loans and other clubs' rosters, which the memo's
    // facts about this roster do not cover.
    askedWorld = true;
    const std::vector<std::string> userFarm = FarmTabClubsFor(affiliations, franchise.playerTeam);
    // The user's farm clubs are left as they are, even over the cap.
    if (std::find(userFarm.begin(), userFarm.end(), club) != userFarm.end()) return;
    std::set<uint64_t> protectedKeys = CpuProtectedKeys(franchise, roster, club);
    const LeagueRow& row = LeagueOf(league);
    // Outside the first farm tier, borrowed players and those whose rights another club holds are
    // kept from being moved or released. The first tier skips this because its branch below looks
    // up the rights holder itself.
    if (!row.IsFarmTier(1)) {
        for (const Loan& loan : franchise.loans)
            if (loan.borrower == club) protectedKeys.insert(loan.playerKey);
        for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
            for (const FranchisePlayer& p : *list) {
                const std::string holder = RightsHolder(franchise, p.player.key);
                if (!holder.empty() && holder != club) protectedKeys.insert(p.player.key);
            }
    }
    const std::string next = row.IsFarmTier(2) || row.IsFarmTier(3) ? std::string(row.farmBelow) : "";
    const bool farm = row.Farm();
    // Each turn moves, releases or protects one player, so the loop ends.
    while (OrganisationCount(roster) > cap) {
        const DemotableSkater who = LowestDemotableOnTeam(roster, protectedKeys);
        // Nobody unprotected is left, so the club can finish above its cap.
        if (who.key == 0) break;
        const Squad from = who.onMain ? Squad::Main : Squad::Scratched;
        int age = 0;
        for (const auto* list : {&roster.mainSkaters, &roster.scratchedSkaters})
            for (const FranchisePlayer& p : *list)
                if (p.player.key == who.key) age = p.player.age;
        bool gone = false;
        if (row.IsFarmTier(1)) {
            const std::string holder = RightsHolder(franchise, who.key);
            // The rights holder's own second affiliate is used when this club is that holder's
            // first affiliate; otherwise the choice follows from this club's place in the
            // affiliations.
            const std::string target = T1Affiliate(affiliations, holder) == club ? T2Affiliate(affiliations, holder)
                                                                                : T2ForT1Club(affiliations, club);
            if (!target.empty()) {
                // With a target known, a player who is too young for its league, or whose target
                // is the user's second affiliate, stays here. Release is only tried when there is
                // no target and no other club holds his rights.
                if (target != T2Affiliate(affiliations, franchise.playerTeam) &&
                    age >= AgeBandFor(LeagueForTeam(target), false).minimum)
                    gone = TransferPlayer(franchise, who.key, club, from, target, Squad::Main,
                                          TransactionType::SendDown, year, day);
            } else if (holder.empty() || holder == club) {
                gone = ReleaseCrowdSurplus(franchise, club, who.key, year, day);
            }
        } else if (farm) {
            if (!next.empty() && age >= AgeBandFor(next, false).minimum) {
                const int nextCap = OrgRosterCapFor(next);
                std::string destination;
                int fewest = 0;
                // Picks the club with the fewest players among those below the cap, the first one
                // met winning a tie. With a cap of 30 and counts of 30, 28, 25 and 25, the third
                // club is chosen. The test for an empty destination lets the first fitting club in
                // while fewest is still 0.
                auto consider = [&](const std::string& id, const FranchiseRoster& r) {
                    const int n = OrganisationCount(r);
                    if (n >= nextCap || (!destination.empty() && n >= fewest)) return;
                    destination = id;
                    fewest = n;
                };
                // A repair of a single club comes without the prepared league lists, so the whole
                // world is walked and filtered by league instead.
                if (leagueRosters == nullptr) {
                    ForEachWorldRoster(franchise, [&](const std::string& id, const FranchiseRoster& r) {
                        if (LeagueForTeam(id) == next) consider(id, r);
                    });
                } else {
                    for (const LeagueRosters::Club& c : leagueRosters->Of(next)) consider(*c.id, *c.roster);
                }
                if (!destination.empty())
                    gone = TransferPlayer(franchise, who.key, club, from, destination, Squad::Main,
                                          TransactionType::SendDown, year, day);
            }
        } else {
            gone = ReleaseCrowdSurplus(franchise, club, who.key, year, day);
        }
        // A player who could not go is set aside, so that the next turn's search offers someone
        // else instead of him again.
        if (!gone) protectedKeys.insert(who.key);
    }
}


}  // namespace rosterrepair
