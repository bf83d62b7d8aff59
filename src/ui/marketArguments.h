// What the free-agent market and the trades screen are opened with through the routes table (a kind
// of ScreenArgument, ui/screenArgument.h): the franchise it shows, the one a
// signing changes, and where B returns. The pointers are the opener's, which
// outlive the screen.
#pragma once

#include <cstdint>

#include "franchise/season/seasonCalendar.h"

struct AffiliationMap;
struct Franchise;

struct FreeAgentMarket {
    const Franchise* read = nullptr;  // the market's world
    bool backToCaller = true;         // B pops the screen; false: B opens the main menu
    Franchise* change = nullptr;      // the franchise a signing changes; null for a market to browse
    const AffiliationMap* affiliations = nullptr;
};

// The trades screen: the franchise its trades change at once, the season's
// calendar (1 October, 197 days, the schedule's game days, the season's start
// year) and the game day it opens on (the last one played, at least 0).
struct TradeDesk {
    Franchise* franchise = nullptr;
    SeasonCalendar calendar;
    int32_t day = 0;
};
