// What the free-agent market is opened with through the routes table (a kind
// of ScreenArgument, ui/screenArgument.h): the franchise it shows, the one a
// signing changes, and where B returns. The pointers are the opener's, which
// outlive the screen.
#pragma once

struct AffiliationMap;
struct Franchise;

struct FreeAgentMarket {
    const Franchise* read = nullptr;  // the market's world
    bool backToCaller = true;         // B pops the screen; false: B opens the main menu
    Franchise* change = nullptr;      // the franchise a signing changes; null for a market to browse
    const AffiliationMap* affiliations = nullptr;
};
