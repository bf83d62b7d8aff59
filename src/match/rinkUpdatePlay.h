// The play mode of the tick, in its fixed order: goalie substitution, the
// faceoff draw, the box walk, the countdowns, penalties, fatigue, a fight,
// then normal play with line changes, ice time, skaters, puck and the game
// clock, which ends periods and the game.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void TickPlay(RinkModel& match, float dt);

// A new period's goalie time starts from nothing.
void StartPeriodGoalieTime(MatchGoalies& goalies);

}  // namespace rink
