// Who a club keeps out of moves: its top ice-time skaters of the season (six
// forwards and five defencemen), the player it would send down to make room,
// and whether a player sent down still ranks among his parent club's top
// ice-time skaters (he then escapes the waiver wire).
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "franchise/franchiseRoster.h"

struct Franchise;
struct SeasonStatTable;

struct DemotableSkater {
    uint64_t key = 0;     // 0 when nobody may go down
    bool onMain = false;  // found on the main list (else the scratched list)
};

// The healthy main, then scratched, skater with the lowest overall (smaller
// key on a tie) who is neither protected, an enforcer nor on an emergency
// deal, is paid at most 1500 and whose going still leaves 12 healthy
// forwards or 6 healthy defencemen over the two lists.
DemotableSkater LowestDemotableOnTeam(const FranchiseRoster& roster, const std::set<uint64_t>& protectedKeys);

// The main and scratched skaters whose first line of the club in the table
// shows games: the six forwards and five defencemen with the most time on
// ice (ties by the smaller key). Goalies are never protected.
std::set<uint64_t> MinuteProtectedKeys(const FranchiseRoster& roster, const SeasonStatTable& stats,
                                       const std::string& club);

// The minute protection of any club over its league's season statistics;
// empty when the franchise keeps none for that league.
std::set<uint64_t> CpuProtectedKeys(const Franchise& franchise, const FranchiseRoster& roster,
                                    const std::string& club);

// Whether the player, now on `club`, would be minute-protected on his parent
// club's roster; false when either club has no roster or the parent's league
// has no season statistics.
bool TopMinutesOnParent(const Franchise& franchise, uint64_t playerKey, const std::string& club,
                        const std::string& parent);
