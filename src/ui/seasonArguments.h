// What the season hub hands its own screens through the routes table (kinds
// of ScreenArgument, ui/screenArgument.h): a sub-menu with copies of the
// hub's season and tables, and the pre-game setup with the hub's device
// bindings and choices, which it writes back on DONE. The pointers are the
// hub's, which outlives the screen opened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/season.h"
#include "franchise/seasonStats.h"

struct Franchise;

// Which of the hub's three sub-menus; any other value shows no entries.
enum class SeasonMenu : int32_t {
    AroundTheLeague = 0,
    TeamManagement = 1,
    LeagueInformation = 2,
};

struct SeasonMenuOpen {
    Season season;  // a copy of the hub's season
    SeasonMenu menu = SeasonMenu::AroundTheLeague;
    SeasonStatTable seasonStats;
    SeasonStatTable playoffStats;
    Franchise* franchise = nullptr;   // null in a single season
    Season* liveSeason = nullptr;     // the hub's own season; TEAM MANAGEMENT only
    SeasonStatTable cupStats;         // empty for TEAM MANAGEMENT
};

// The pre-game setup: the club's name, the bindings it starts from and
// where DONE writes the new ones, and the jersey and goalie choices.
struct PregameSetup {
    std::string clubName;
    std::vector<ClubSlot> slots;
    std::vector<ClubSlot>* slotsOut = nullptr;
    SeasonPregameChoices choices;
    SeasonPregameChoices* choicesOut = nullptr;  // may be null
};
