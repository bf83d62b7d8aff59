// Releases beyond the two primitives that put a player into the free-agent
// pool (franchiseContracts.h): shedding a crowded club's player, whether a
// club may let a player go, and filing a mid-season departure of the user's
// club among its alumni.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "franchise/franchiseRecords.h"
#include "franchise/franchiseRoster.h"

struct Franchise;

// Releases the key from the club's scratched skaters, main skaters,
// scratched goalies or main goalies (the first that holds him; farm lists
// are not searched). False for key 0, a club without a roster or a key on
// none of those lists.
bool ReleaseCrowdSurplus(Franchise& franchise, const std::string& club, uint64_t playerKey, int32_t seasonYear,
                         int32_t day);

// A club outside the professional leagues may always release; a
// professional club only a player whose rights nobody else holds.
bool ClubMayReleasePlayer(const Franchise& franchise, const std::string& club, uint64_t playerKey);

// Files a player who left the user's club during the season. In a junior or
// college franchise only a player with games for the user's club in the
// league's season statistics is filed (an empty name never); elsewhere always.
void RecordMidSeasonDeparture(Franchise& franchise, uint64_t playerKey, const std::string& name,
                              const std::string& position, int32_t value, AlumniReason reason, int32_t seasonYear);

// What the yearly pass of moves between leagues reports; the caller hands
// the released players to free agency.
struct MovementSummary {
    struct Released {
        std::string club;  // the club he left
        FranchisePlayer player;
    };
    struct ReleasedGoalie {
        std::string club;
        FranchiseGoalie goalie;
    };
    int32_t moved = 0;     // planned moves to another league, less those who found no club
    int32_t released = 0;  // players released, in whatever step
    std::vector<Released> releasedSkaters;
    std::vector<ReleasedGoalie> releasedGoalies;
    // Planned moves per league of the club and destination league; the empty
    // destination counts the releases the decision itself made.
    std::map<std::string, std::map<std::string, int32_t>> flows;
};
