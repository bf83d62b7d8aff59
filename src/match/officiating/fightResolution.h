// The end of a fight: stamina and momentum, the loser's injury roll, the
// fighting majors and who serves them, the game misconduct of a second
// fight, the outcome for LAN clients and the restart of play.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void ResolveCurrentFight(RinkModel& match);
int PickFightServer(const RinkModel& match, bool side, int fighter);
void BookFightGameMisconduct(RinkModel& match, bool side, int fighter);
void NoteFightOnStatLine(RinkModel& match, bool side, int skater);
void PayFightStamina(MatchWorld& world, bool side, int skater, float amount);

}  // namespace rink
