// Whether a goalie stops a shot, what a skater running into a goalie
// brings (an interference call, a hurt goalie) and the timed replacement
// of a hurt goalie.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void FinishGoalieSubstitution(RinkModel& match);
void CheckGoalieContacts(RinkModel& match);
bool GoalieMakesSave(RinkModel& match, const GoalieComponent& goalie, float reach, const GoalieRatings& ratings);
void BeginGoalieSubstitution(RinkModel& match, bool side);

}  // namespace rink
