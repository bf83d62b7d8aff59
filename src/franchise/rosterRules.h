// Whether a club can dress its roster with its line set: every finding of
// the count, unit and goalie checks, in one fixed order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "franchise/rosterIssue.h"

struct RosterRules {
    int32_t minForwards = 12;
    int32_t minDefensemen = 6;
    int32_t minAvailableGoalies = 2;
    int32_t maxMainGoalies = 3;
    int32_t minDressedSkaters = 18;
    int32_t maxDressedSkaters = 18;
    int32_t maxOrganisationPlayers = 23;
};

// The rules a club plays a game by (the organisation limit of its league's
// line editor may be larger; see OrgRosterCapFor).
inline RosterRules GameRosterRules() { return RosterRules{}; }

// Every finding; empty when the roster can be dressed. Never stops early.
std::vector<RosterIssue> ValidateRoster(const FranchiseRoster& roster, const LineAssignment& assignment,
                                        const RosterRules& rules);

// One skater unit's slots in storage order against the main skaters; `seen`
// is shared by the units of one group, so only a repeat inside a group counts.
void CheckSkaterUnit(const FranchiseRoster& roster, const uint64_t* keys, int slots, const LineupRole* roles,
                     const std::string& unitName, std::vector<uint64_t>& seen, std::vector<RosterIssue>& issues);

// Whether a non-zero key stands in any place of the set: forward lines,
// pairs, special units or the dressed goalies.
bool HoldsPlace(const LineAssignment& assignment, uint64_t key);

// Moves every main skater, then every main goalie, who holds no slot of the
// assignment (forward lines, pairs, special units, dressed goalies), or whose
// key is 0, to the end of the scratched lists in roster order, injured or not.
// Returns how many moved.
int ScratchUnlined(FranchiseRoster& roster, const LineAssignment& assignment);

// The short position text of the line editor and the cards it opens: "C",
// "D", "LW/C", "C/RW", "LW/RW" or "F".
std::string PositionTag(const Player& skater);
