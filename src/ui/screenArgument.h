// The whole types of what screens hand each other through the routes table
// (ScreenArgument in ui/screenRoutes.h), for the screens that pass one.
#pragma once

#include "franchise/season.h"
#include "franchise/session.h"
#include "rink/exhibitionConfig.h"
#include "rink/replay/replay.h"
#include "rink/rinkGeometry.h"
#include "ui/marketArguments.h"
#include "ui/rosterArguments.h"
#include "ui/screenRoutes.h"

// A match to start: what it is built from and the rink it is played on.
struct MatchStart {
    ExhibitionConfig config;
    RinkType rink = RinkType::NorthAmerican;
};
