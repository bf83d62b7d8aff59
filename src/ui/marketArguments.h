// What the market screens are opened with through the routes table (kinds of
// ScreenArgument, ui/screenArgument.h): the free-agent market, the trades
// screen, the off-season contract decisions, the waiver wire, the deadline
// day, the loans screen and recruiting. The pointers are the opener's, which
// outlive the screen; a done flag or result list may be null.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/market/tradeDeadline.h"
#include "franchise/market/waivers.h"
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
// year) and the game day its trades are dated and judged by (the day the hub
// shows).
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

// The waiver wire: the franchise it reads, where the user's claims go (the
// hub's list for the next day advance) and a done flag; either may be null.
struct WaiverClaims {
    const Franchise* franchise = nullptr;
    std::vector<WaiverIntent>* intents = nullptr;
    bool* done = nullptr;
};

// The deadline day played back: the franchise the trades screen changes,
// the day's whole result, the season's start year, its calendar and the
// last completed game day (at least 0), both handed on to the trades screen.
struct DeadlineDayShow {
    Franchise* franchise = nullptr;
    DeadlineDayResult result;
    int32_t startYear = 0;
    SeasonCalendar calendar;
    int32_t day = 0;
};

// The loans screen: the franchise its loans change at once, the season year
// and the game day the loans are dated by (the day the hub shows).
struct LoanDesk {
    Franchise* franchise = nullptr;
    int32_t seasonYear = 0;
    int32_t day = 0;
};

// College recruiting: the franchise it reads, the school's prestige, and
// where the picked keys and the done flag go (either may be null).
struct RecruitBoard {
    const Franchise* franchise = nullptr;
    int32_t prestige = 0;
    bool* done = nullptr;
    std::vector<uint64_t>* keys = nullptr;
};
