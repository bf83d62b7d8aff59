// What the draft and year-end screens are opened with through the routes
// table (kinds of ScreenArgument, ui/screenArgument.h): the franchise whose
// draft class is shown and the one a live draft changes with the table that
// orders it; the franchise whose prospects may be signed with its
// organisations and the day the signings are logged on; the franchise whose
// development is reported with the hub's advance flag and last off-season.
// The pointers are the caller's, which outlive the screen opened.
#pragma once

#include <cstdint>

#include "franchise/affiliations.h"

struct Franchise;
struct OffSeasonResult;
struct Standings;

// The draft class (change and standings null) or the live draft (both given).
struct DraftDesk {
    const Franchise* read = nullptr;
    bool backToCaller = true;  // B pops the screen; false: B opens the main menu
    Franchise* change = nullptr;
    const Standings* standings = nullptr;
};

// The prospect signing screen, which signs into the franchise at once.
struct ProspectDesk {
    Franchise* franchise = nullptr;
    AffiliationMap affiliations;
    int32_t year = 0;
    int32_t day = 0;
};

// The player development report; it only ever sets the flag to true.
struct DevelopmentReport {
    Franchise* franchise = nullptr;
    bool* advance = nullptr;
    const OffSeasonResult* lastOffSeason = nullptr;
};
