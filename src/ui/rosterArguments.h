// What the roster screens are handed when one opens another (kinds of
// ScreenArgument, ui/screenArgument.h): the line editor's club and the lines
// it edits in place, the player picker's slot and where its choice goes,
// where the rosters browser takes its clubs from, and the club and farm
// clubs of the roster move screen. The pointers are the caller's, which
// outlive the screen opened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "franchise/playStyle.h"
#include "franchise/season/formRecords.h"
#include "league/player.h"

struct Franchise;
struct LineupCover;
struct Season;
struct SeasonStatTable;

// The line editor: the club's roster (its automatic lines scratch players)
// and line set, both changed in place.
struct LineEditorTarget {
    FranchiseRoster* roster = nullptr;
    LineAssignment* lines = nullptr;
    std::string clubName;
    std::string clubId;
    bool fromSeason = false;  // kept, never read: the season passes true
    int32_t runId = 0;        // the season's history-archive run, 0 without one
    std::string league;       // empty: the club's own league
    const Franchise* franchise = nullptr;  // only the player card reads it
    std::vector<SeasonFormEntry> form;     // the players marked hot or cold
    // The franchise club's covers for its injured: BEST LINES says in them
    // who is owed a place on his return. Null elsewhere.
    std::vector<LineupCover>* covers = nullptr;
};

// The player picker for one skater slot; the chosen key is written through
// `chosen` (the caller set it to 0), and nothing when the picker is left.
struct PlayerPick {
    const FranchiseRoster* roster = nullptr;
    LineupRole role = LineupRole::Center;
    LineCompetition group = LineCompetition::ForwardLines;
    int unit = 0;
    PlayStyle style = PlayStyle::Balanced;
    std::string heading;
    uint64_t* chosen = nullptr;
    std::string clubId;
    int32_t runId = 0;
    std::string clubName;
    std::string league;
    const Franchise* franchise = nullptr;  // only the player card reads it
};

// The rosters browser: from a season (its franchise or none, and its season)
// back pops; from the main menu it opens a new one.
struct RostersBrowse {
    bool popOnBack = false;
    const Franchise* franchise = nullptr;
    const Season* season = nullptr;
    int32_t runId = 0;
};

enum class RosterMoveMode : int32_t {
    Scratches = 0,   // the active and the scratched squads
    CallUpDown = 1,  // the scratched squad and the farm club
};

// The roster move screen: the club's roster and lines, both changed in place,
// and in the call-up mode its farm clubs and the clubs whose tier-1
// affiliate it is.
struct RosterMoveTarget {
    FranchiseRoster* roster = nullptr;
    LineAssignment* lines = nullptr;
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
    // The parents in ascending id order and their names joined by " / ";
    // both empty in the scratches mode.
    std::vector<std::string> parents;
    std::string parentsLabel;
};
