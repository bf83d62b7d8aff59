// What the market screens are opened with through the routes table (kinds of
// ScreenArgument, ui/screenArgument.h): the free-agent market, the trades
// screen and the off-season contract decisions. The pointers are the
// opener's, which outlive the screen; a done flag or result list may be null.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/season/seasonCalendar.h"

struct AffiliationMap;
struct Franchise;
struct FreeAgentTarget;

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

// The re-sign screen: the renewals are written into the franchise; the
// season year starts the new contracts.
struct ResignDesk {
    Franchise* franchise = nullptr;
    bool* done = nullptr;
    int32_t seasonYear = 0;
};

// The qualifying-offer screen: the keys of the players tendered an offer.
struct QualifyDesk {
    Franchise* franchise = nullptr;
    bool* done = nullptr;
    std::vector<uint64_t>* qualified = nullptr;
};

// The offer-sheets screen: the season and day stamped on the resolution.
struct OfferSheetDesk {
    Franchise* franchise = nullptr;
    int32_t season = 0;
    int32_t day = 0;
};

// The free-agent targets screen: the targets the market bids for.
struct TargetDesk {
    Franchise* franchise = nullptr;
    bool* done = nullptr;
    std::vector<FreeAgentTarget>* targets = nullptr;
};
