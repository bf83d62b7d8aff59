// What the season's team-management and league-information screens are
// opened with through the routes table: the roster move screen over a
// club's roster and lines, and the free-agent market over a franchise. The
// records only point at what the opener owns; the opened screen changes it
// in place while it is on the stack.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AffiliationMap;
struct Franchise;
struct FranchiseRoster;
struct LineAssignment;
struct SeasonStatTable;

enum class RosterMoveMode : int32_t {
    Scratches = 0,   // the active and the scratched squads
    CallUpDown = 1,  // the scratched squad and the farm club
};

struct RosterMoveTarget {
    FranchiseRoster* roster = nullptr;  // edited in place
    LineAssignment* lines = nullptr;    // edited in place
    RosterMoveMode mode = RosterMoveMode::Scratches;
    std::string clubLabel;
    std::string clubId;
    std::string farmLabel;
    std::string farmId;
    std::string secondFarmId;
    Franchise* franchise = nullptr;  // null in a single season
    int32_t runId = 0;               // the history-archive run the player card reads
    int32_t day = 0;                 // the day the moves are made on
    std::string secondFarmLabel;
    const SeasonStatTable* seasonStats = nullptr;  // for the player card; may be null
    // The clubs whose tier-1 affiliate the club is, ascending, and their
    // names joined by " / "; both empty in the scratches mode.
    std::vector<std::string> parents;
    std::string parentsLabel;
};

struct FreeAgentMarket {
    const Franchise* read = nullptr;  // the market's world
    bool backToCaller = true;         // B pops the screen; false: B opens the main menu
    Franchise* change = nullptr;      // the franchise a signing changes; null for a market to browse
    const AffiliationMap* affiliations = nullptr;
};
