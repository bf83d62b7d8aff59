// Goals and their celebration: the carrier history scorer and assistants
// come from, crediting a goal (statistics, plus-minus, the scoring summary,
// a power-play release), the celebration itself and its end, the automatic
// goalie change of a computer-run side, and the arena sting.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void NoteCarrier(RinkModel& match, bool side, int index);
void BeginGoalCelebration(RinkModel& match, bool side, int homeGoalieId, int awayGoalieId);
void EndGoalCelebration(RinkModel& match);
void NoteGoalAgainst(RinkModel& match, bool side);
void maybePlayArenaSting(RinkModel& match);

}  // namespace rink
