// The automatic lines' moves between a club's main and scratched squads.
#include "franchise/bestLinesSquads.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "franchise/rosterRules.h"

namespace {

constexpr int kForwardsDressed = 12;
constexpr int kDefenceDressed = 6;
constexpr int kGoaliesDressed = 2;
constexpr size_t kMostMainGoalies = 3;

// Skater groups: 0 forwards, 1 defencemen.
int GroupOf(const FranchisePlayer& p) { return IsDefenceman(p) ? 1 : 0; }
int Dressed(int group) { return group == 1 ? kDefenceDressed : kForwardsDressed; }

int HealthySkaters(const std::vector<FranchisePlayer>& list, int group) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const FranchisePlayer& p) {
        return IsHealthy(p.injury) && GroupOf(p) == group;
    }));
}
int HealthyGoalies(const std::vector<FranchiseGoalie>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const FranchiseGoalie& g) { return IsHealthy(g.injury); }));
}

template <class List, class Fits, class Overall>
size_t Strongest(const List& list, Fits fits, Overall overall) {
    size_t at = list.size();
    for (size_t i = 0; i < list.size(); ++i)
        if (fits(list[i]) && (at == list.size() || overall(list[i]) > overall(list[at]))) at = i;
    return at;
}

template <class List>
void MoveToEnd(List& from, size_t at, List& to) {
    to.push_back(std::move(from[at]));
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

int DressFromReserves(FranchiseRoster& roster) {
    int moved = 0;
    for (int group : {0, 1}) {
        while (HealthySkaters(roster.mainSkaters, group) < Dressed(group)) {
            const size_t at = Strongest(
                roster.scratchedSkaters,
                [&](const FranchisePlayer& p) { return IsHealthy(p.injury) && GroupOf(p) == group; },
                [](const FranchisePlayer& p) { return SkaterOverallOf(p); });
            if (at == roster.scratchedSkaters.size()) break;
            MoveToEnd(roster.scratchedSkaters, at, roster.mainSkaters);
            ++moved;
        }
    }
    while (HealthyGoalies(roster.mainGoalies) < kGoaliesDressed) {
        const size_t at = Strongest(
            roster.scratchedGoalies, [](const FranchiseGoalie& g) { return IsHealthy(g.injury); },
            [](const FranchiseGoalie& g) { return GoalieOverallOf(g); });
        if (at == roster.scratchedGoalies.size()) break;
        if (roster.mainGoalies.size() >= kMostMainGoalies) {
            const auto hurt = std::find_if(roster.mainGoalies.begin(), roster.mainGoalies.end(),
                                           [](const FranchiseGoalie& g) { return !IsHealthy(g.injury); });
            if (hurt == roster.mainGoalies.end()) break;
            MoveToEnd(roster.mainGoalies, static_cast<size_t>(hurt - roster.mainGoalies.begin()),
                      roster.scratchedGoalies);
            ++moved;
            continue;  // the list moved under the index: look for him again
        }
        MoveToEnd(roster.scratchedGoalies, at, roster.mainGoalies);
        ++moved;
    }
    return moved;
}

int ScratchUnlinedKeepingShortGroups(FranchiseRoster& roster, const LineAssignment& assignment) {
    const bool shortOf[2] = {HealthySkaters(roster.mainSkaters, 0) < kForwardsDressed,
                             HealthySkaters(roster.mainSkaters, 1) < kDefenceDressed};
    const bool shortOfGoalies = HealthyGoalies(roster.mainGoalies) < kGoaliesDressed;
    int moved = 0;
    const auto staysSkater = [&](const FranchisePlayer& p) {
        return HoldsPlace(assignment, p.player.key) || (!IsHealthy(p.injury) && shortOf[GroupOf(p)]);
    };
    const auto staysGoalie = [&](const FranchiseGoalie& g) {
        return HoldsPlace(assignment, g.player.key) || (!IsHealthy(g.injury) && shortOfGoalies);
    };
    const auto split = [&moved](auto& from, auto& to, auto stays) {
        const auto kept = std::stable_partition(from.begin(), from.end(), stays);
        moved += static_cast<int>(from.end() - kept);
        to.insert(to.end(), std::make_move_iterator(kept), std::make_move_iterator(from.end()));
        from.erase(kept, from.end());
    };
    split(roster.mainSkaters, roster.scratchedSkaters, staysSkater);
    split(roster.mainGoalies, roster.scratchedGoalies, staysGoalie);
    return moved;
}
