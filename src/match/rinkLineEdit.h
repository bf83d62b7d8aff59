// Editing one side's lines during a match: the roster and line set the line
// editor works on, made from the side's match roster, and the edited lines
// put back into the match without any player changing his in-match id.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// The edited roster and lines of a side (rinkLineEdit.cpp) become its
// match roster and special units. Every player keeps his in-match id, so
// no statistic, fatigue, form or penalty loses its player; the skaters on
// the ice, in the box or hurt stay where they are, and the new lines come
// on at the next change.
void ApplyLineEdit(RinkModel& match, bool side, const FranchiseRoster& roster, const LineAssignment& lines);

}  // namespace rink
