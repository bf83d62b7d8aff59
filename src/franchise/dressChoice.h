// Who a club dresses, chosen one way wherever the game picks for it: the
// line editor's automatic lines, the year end's dressing of the user's club
// and every cover the day's repair brings in for an injured player. Each
// group (forwards, defencemen, goalies) takes its strongest healthy players,
// each only where he fits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "franchise/franchiseRoster.h"

inline constexpr int kDressedForwards = 12;
inline constexpr int kDressedDefence = 6;
inline constexpr int kDressedGoalies = 2;

// The players chosen from the main and scratched squads, each group
// strongest first (the starter first among the goalies).
struct DressChoice {
    std::vector<uint64_t> forwards;  // at most 12
    std::vector<uint64_t> defence;   // at most 6
    std::vector<uint64_t> goalies;   // at most 2

    bool Has(uint64_t key) const;
};

// The strongest healthy skater of the group on the list (defence: the
// defencemen, else the forwards), the earliest on a tie; SIZE_MAX when none.
size_t StrongestToDress(const std::vector<FranchisePlayer>& list, bool defence);
// The strongest healthy goalie on the list, the earliest on a tie; SIZE_MAX when none.
size_t StrongestToDress(const std::vector<FranchiseGoalie>& list);

// The strongest healthy players of each group over the main squad, then the
// scratched squad: a main player wins a tie with a scratched one.
DressChoice ChooseDressed(const FranchiseRoster& roster);

// Brings the squads to the choice: every chosen player not on the main squad
// moves to its end, strongest first, and every healthy main player not
// chosen moves to the end of his scratched list. An injured main player goes
// too, unless his group is short of healthy players without him (the roster
// then shows which group cannot dress). The main goalies end in the choice's
// order, the starter first. Farm squads are not touched. Returns how many
// moved between the squads.
int DressAsChosen(FranchiseRoster& roster, const DressChoice& choice);
