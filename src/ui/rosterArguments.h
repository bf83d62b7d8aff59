// What the roster screens are handed when one opens another (kinds of
// ScreenArgument, ui/screenArgument.h): the line editor's club and the lines
// it edits in place, the player picker's slot and where its choice goes, and
// where the rosters browser takes its clubs from. The pointers are the
// caller's, which outlive the screen opened.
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
struct Season;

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
};

// The rosters browser: from a season (its franchise or none, and its season)
// back pops; from the main menu it opens a new one.
struct RostersBrowse {
    bool popOnBack = false;
    const Franchise* franchise = nullptr;
    const Season* season = nullptr;
    int32_t runId = 0;
};
