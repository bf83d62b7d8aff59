// The automatic lines' moves between a club's main and scratched squads.
#include "franchise/bestLinesSquads.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "franchise/dressChoice.h"
#include "franchise/rosterRules.h"

namespace {

// Skater groups: 0 forwards, 1 defencemen.
int GroupOf(const FranchisePlayer& p) { return IsDefenceman(p) ? 1 : 0; }

int HealthySkaters(const std::vector<FranchisePlayer>& list, int group) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const FranchisePlayer& p) {
        return IsHealthy(p.injury) && GroupOf(p) == group;
    }));
}
int HealthyGoalies(const std::vector<FranchiseGoalie>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const FranchiseGoalie& g) { return IsHealthy(g.injury); }));
}

}  // namespace

int ScratchUnlinedKeepingShortGroups(FranchiseRoster& roster, const LineAssignment& assignment) {
    // Shortages are measured before any player moves. Reading them inside the tests below would
    // count lists that the partition is rearranging, and the answer could change from one player
    // to the next.
    const bool shortOf[2] = {HealthySkaters(roster.mainSkaters, 0) < kDressedForwards,
                             HealthySkaters(roster.mainSkaters, 1) < kDressedDefence};
    const bool shortOfGoalies = HealthyGoalies(roster.mainGoalies) < kDressedGoalies;
    int moved = 0;
    const auto staysSkater = [&](const FranchisePlayer& p) {
        // A healthy man without a place goes even when his group is short; a shortage holds back
        // the injured alone.
        return HoldsPlace(assignment, p.player.key) || (!IsHealthy(p.injury) && shortOf[GroupOf(p)]);
    };
    const auto staysGoalie = [&](const FranchiseGoalie& g) {
        return HoldsPlace(assignment, g.player.key) || (!IsHealthy(g.injury) && shortOfGoalies);
    };
    const auto split = [&moved](auto& from, auto& to, auto stays) {
        // The stable partition keeps roster order on both sides. The leavers are counted and moved
        // out before the erase, which drops their moved-from entries and invalidates the iterator
        // that marks them.
        const auto kept = std::stable_partition(from.begin(), from.end(), stays);
        moved += static_cast<int>(from.end() - kept);
        to.insert(to.end(), std::make_move_iterator(kept), std::make_move_iterator(from.end()));
        from.erase(kept, from.end());
    };
    split(roster.mainSkaters, roster.scratchedSkaters, staysSkater);
    split(roster.mainGoalies, roster.scratchedGoalies, staysGoalie);
    return moved;
}
