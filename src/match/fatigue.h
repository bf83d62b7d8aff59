// Fatigue over the skater record: skaters tire on the ice (faster while
// bursting) and recover on the bench and in the penalty box. Energy is kept
// by player id for the whole match, so a player who comes back keeps his
// level.
#pragma once

#include "league/roster.h"
#include "match/matchWorld.h"
#include "match/slotFlags.h"
#include "match/rinkModel.h"

namespace rink {

// One step of dt game seconds: each skater on the ice (away side first)
// tires or, when boxed, rests, and takes his stored energy; every other
// player of the rosters' lines and pairs rests. Bursting is read as set.
void TickFatigue(SkaterSet& skaters, const Roster& homeRoster, const Roster& awayRoster, const SideSlotFlags& boxed,
                 float dt);

void TickFatigue(RinkModel& match, float dt);

}  // namespace rink
