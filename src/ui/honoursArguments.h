// What the club's letters, the team ratings board and the awards screen are
// opened with through the routes table (kinds of ScreenArgument,
// ui/screenArgument.h). The pointers are the opener's, which outlive the
// screen opened.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/franchiseRoster.h"
#include "franchise/season.h"
#include "franchise/seasonStats.h"

struct Franchise;

// The captaincy screen: the club's roster, whose letters it edits in place.
struct LeadershipTarget {
    FranchiseRoster* roster = nullptr;
    std::string clubName;
    std::string clubId;
    int32_t seasonYear = 0;        // the current season's year, for years with the club
    SeasonStatTable seasonStats;   // this season's regular-season table of the club's league
};

// The team ratings board: from the main menu not pushed and with no
// franchise; from a season pushed, with the franchise whose club ratings it shows.
struct TeamRatingsSource {
    bool pushed = false;
    const Franchise* franchise = nullptr;
};

// The awards screen: the season on show and its two tables, the league of
// the viewer's own season, and the franchise (null for a single season),
// whose year of the last roll of honour it keeps.
struct AwardsView {
    Season season;
    SeasonStatTable regularStats;
    SeasonStatTable playoffStats;
    bool pushed = true;
    std::string ownLeague;
    Franchise* franchise = nullptr;
};
