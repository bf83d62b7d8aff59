// The one choice of the players a club dresses.
#include "franchise/dressChoice.h"

#include <algorithm>
#include <iterator>

namespace {

// Ranks healthy players by overall to decide who dresses, then moves entries between the main and
// scratched lists to match. ChooseDressed only reads the roster and returns keys; DressAsChosen
// applies them, so the choice must come from the same roster, unchanged in between. Keys are used
// because positions shift as entries move.
bool Contains(const std::vector<uint64_t>& keys, uint64_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The strict comparison keeps the earliest of equals: healthy overalls of 80, 85 and 85 give index
// 1.
template <class List, class Fits>
size_t Strongest(const List& list, Fits fits) {
    size_t at = SIZE_MAX;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!IsHealthy(list[i].injury) || !fits(list[i])) continue;
        if (at == SIZE_MAX || OverallOf(list[i]) > OverallOf(list[at])) at = i;
    }
    return at;
}

// Up to `need` keys of the strongest healthy fitting entries of the main
// list, then of the scratched list, by the same ranking the covers use.
template <class Entry, class Fits>
std::vector<uint64_t> Strongest(const std::vector<Entry>& main, const std::vector<Entry>& scratched, Fits fits,
                                int need) {
    // Pointers avoid copying whole entries while sorting; they stay valid because neither list
    // changes here.
    std::vector<const Entry*> candidates;
    for (const auto* list : {&main, &scratched})
        for (const Entry& e : *list)
            if (IsHealthy(e.injury) && fits(e)) candidates.push_back(&e);
    // A stable sort keeps list order (main first) among equals, as the
    // single-list search keeps the earliest.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Entry* a, const Entry* b) { return OverallOf(*a) > OverallOf(*b); });
    std::vector<uint64_t> keys;
    // Stops at whichever runs out first: with 12 needed, 14 candidates give 12 keys and 9 give 9.
    // A short result is how DressAsChosen learns that a group lacks healthy players.
    for (size_t i = 0; i < candidates.size() && static_cast<int>(i) < need; ++i)
        keys.push_back(candidates[i]->player.key);
    return keys;
}

// Takes the keys in the order chosen, so newcomers join the end of the main list strongest first.
// A key not on the scratched list, as for a player already on main, is skipped and not counted.
template <class List>
int MoveChosenUp(List& main, List& scratched, const std::vector<uint64_t>& chosen) {
    int moved = 0;
    for (uint64_t key : chosen) {
        const auto it = std::find_if(scratched.begin(), scratched.end(),
                                     [key](const auto& e) { return e.player.key == key; });
        if (it == scratched.end()) continue;
        main.push_back(std::move(*it));
        scratched.erase(it);
        ++moved;
    }
    return moved;
}

// The stable partition keeps the list order both of those who stay and of those who leave.
template <class List, class Stays>
int MoveOthersDown(List& main, List& scratched, Stays stays) {
    const auto kept = std::stable_partition(main.begin(), main.end(), stays);
    // Counted before the erase, which makes the boundary iterator invalid.
    const int moved = static_cast<int>(main.end() - kept);
    scratched.insert(scratched.end(), std::make_move_iterator(kept), std::make_move_iterator(main.end()));
    main.erase(kept, main.end());
    return moved;
}

}  // namespace

bool DressChoice::Has(uint64_t key) const {
    return Contains(forwards, key) || Contains(defence, key) || Contains(goalies, key);
}

size_t StrongestToDress(const std::vector<FranchisePlayer>& list, bool defence) {
    return Strongest(list, [defence](const FranchisePlayer& p) { return IsDefenceman(p) == defence; });
}

size_t StrongestToDress(const std::vector<FranchiseGoalie>& list) {
    return Strongest(list, [](const FranchiseGoalie&) { return true; });
}

DressChoice ChooseDressed(const FranchiseRoster& roster) {
    DressChoice choice;
    const auto ofGroup = [](bool defence) {
        return [defence](const FranchisePlayer& p) { return IsDefenceman(p) == defence; };
    };
    choice.forwards = Strongest(roster.mainSkaters, roster.scratchedSkaters, ofGroup(false), kDressedForwards);
    choice.defence = Strongest(roster.mainSkaters, roster.scratchedSkaters, ofGroup(true), kDressedDefence);
    choice.goalies = Strongest(roster.mainGoalies, roster.scratchedGoalies, [](const FranchiseGoalie&) { return true; },
                               kDressedGoalies);
    return choice;
}

int DressAsChosen(FranchiseRoster& roster, const DressChoice& choice) {
    int moved = MoveChosenUp(roster.mainSkaters, roster.scratchedSkaters, choice.forwards);
    moved += MoveChosenUp(roster.mainSkaters, roster.scratchedSkaters, choice.defence);
    moved += MoveChosenUp(roster.mainGoalies, roster.scratchedGoalies, choice.goalies);
    // The choice drew on both squads, so fewer keys than places means no healthy player of that
    // group is left on either.
    const bool shortOf[2] = {static_cast<int>(choice.forwards.size()) < kDressedForwards,
                             static_cast<int>(choice.defence.size()) < kDressedDefence};
    const bool shortOfGoalies = static_cast<int>(choice.goalies.size()) < kDressedGoalies;
    moved += MoveOthersDown(roster.mainSkaters, roster.scratchedSkaters, [&](const FranchisePlayer& p) {
        // With 11 forwards and 6 defencemen chosen, an injured main forward stays while an injured
        // defenceman is scratched. Healthy players not chosen go down in either case.
        return choice.Has(p.player.key) || (!IsHealthy(p.injury) && shortOf[IsDefenceman(p) ? 1 : 0]);
    });
    moved += MoveOthersDown(roster.mainGoalies, roster.scratchedGoalies, [&](const FranchiseGoalie& g) {
        return choice.Has(g.player.key) || (!IsHealthy(g.injury) && shortOfGoalies);
    });
    // The goalies stand in the order they dress, the starter first: a club
    // whose lines name nobody dresses them in list order.
    const auto rank = [&](const FranchiseGoalie& g) {
        // A goalie not chosen ranks one past the last chosen: with a single goalie chosen he gets
        // 0, and an injured one kept beside him gets 1. The sort is needed because a starter
        // brought up from the scratched list was added at the end.
        const auto at = std::find(choice.goalies.begin(), choice.goalies.end(), g.player.key);
        return static_cast<size_t>(at - choice.goalies.begin());
    };
    std::stable_sort(roster.mainGoalies.begin(), roster.mainGoalies.end(),
                     [&](const FranchiseGoalie& a, const FranchiseGoalie& b) { return rank(a) < rank(b); });
    return moved;
}
