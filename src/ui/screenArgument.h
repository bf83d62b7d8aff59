// The whole types of what screens hand each other through the routes table
// (ScreenArgument in ui/screenRoutes.h), for the screens that pass one.
#pragma once

#include "franchise/season.h"
#include "franchise/season/seasonCalendar.h"
#include "franchise/seasonStats.h"
#include "franchise/session.h"
#include "history/ceremonyScript.h"
#include "match/exhibitionConfig.h"
#include "match/replay/replay.h"
#include "match/rinkGeometry.h"
#include "ui/cupArguments.h"
#include "ui/draftArguments.h"
#include "ui/historyArguments.h"
#include "ui/honoursArguments.h"
#include "ui/marketArguments.h"
#include "ui/onlineArguments.h"
#include "ui/rosterArguments.h"
#include "ui/screenRoutes.h"
#include "ui/seasonArguments.h"

// A match to start: what it is built from and the rink it is played on.
struct MatchStart {
    ExhibitionConfig config;
    RinkType rink = RinkType::NorthAmerican;
};

struct Franchise;

// What a season screen hands the report it opens over itself: the season on
// show, its statistics and which games they count, the franchise (none in a
// single season; it lives in the session of the screen below, which outlives
// the report) and the season's calendar.
struct SeasonReport {
    Season season;
    SeasonStatTable stats;
    bool playoffs = false;  // the statistics are the postseason's
    bool cup = false;       // the statistics are an international cup's
    const Franchise* franchise = nullptr;
    SeasonCalendar calendar;
};
