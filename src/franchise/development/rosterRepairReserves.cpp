// The reserves of a club the repair runs in full: its best healthy
// scratched skaters change places with weaker main ones, and its scratched
// list is filled to three from its chain, Europe or generated players.
#include <algorithm>
#include <vector>

#include "engine/logger.h"
#include "franchise/development/chainPulls.h"
#include "franchise/development/rosterRepairPass.h"
#include "franchise/dressChoice.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"

namespace rosterrepair {

void Pass::BetterReservesUp() {
    for (bool defence : {false, true}) {
        // Every exchange raises the main squad's total overall, so this ends;
        // the bound only guards against a roster changed under the loop.
        for (size_t turn = 0; turn <= roster.scratchedSkaters.size() * roster.mainSkaters.size(); ++turn) {
            const size_t best = StrongestToDress(roster.scratchedSkaters, defence);
            const size_t worst = WeakestHealthy(roster.mainSkaters, defence, true);
            if (best == SIZE_MAX || worst == SIZE_MAX) break;
            if (SkaterOverallOf(roster.mainSkaters[worst]) >= SkaterOverallOf(roster.scratchedSkaters[best])) break;
            std::swap(roster.mainSkaters[worst], roster.scratchedSkaters[best]);
        }
    }
}

void Pass::ReserveFill() {
    const int limit = OrgRosterCapFor(league);
    while (roster.scratchedSkaters.size() < kReserveSkaters && OrganisationCount(roster) < limit) {
        askedWorld = true;
        const bool hasForward = std::any_of(roster.scratchedSkaters.begin(), roster.scratchedSkaters.end(),
                                            [](const FranchisePlayer& p) { return !IsDefenceman(p); });
        const bool defence = hasForward;
        const size_t scratchedBefore = roster.scratchedSkaters.size();
        const size_t mainBefore = roster.mainSkaters.size();
        if (PullSkaterFromChain(franchise, roster, affiliations, club, league, defence, false, year, day, true,
                                leagueRosters) ||
            (LeagueIsProfessional(league) &&
             SignFromEurope(franchise, affiliations, club, defence, year, day, capSwitch, leagueRosters))) {
            if (roster.mainSkaters.size() > mainBefore)
                MoveTo(roster.mainSkaters, roster.mainSkaters.size() - 1, roster.scratchedSkaters);
        } else if (LeagueMayMintPlayers(league)) {
            AddGeneratedSkater(defence, roster.scratchedSkaters);
        } else {
            ++unmet;
            return;
        }
        if (roster.scratchedSkaters.size() <= scratchedBefore) {
            norvik::Logger().Err("Roster repair of " + club +
                                 ": a remedy for a reserve place added nobody; the place stays open");
            ++unmet;
            return;
        }
    }
}

}  // namespace rosterrepair
