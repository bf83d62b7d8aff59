// The line editor over a match: the roster and line set it works on, kept in
// the match screen's record, and the edited lines handed back to the match.
#pragma once

#include "match/overlays/matchScreenModel.h"

class RinkModel;

namespace rink {

// The side's roster and lines as the line editor edits them: made from its
// match roster on the first visit (as the game setup makes them from a
// club's roster) and kept for the next visits.
void PrepareLineEdit(MatchScreenModel& screen, const RinkModel& match, bool side);
// The edited lines, when any were made, become their side's match lines
// (rink::ApplyLineEdit).
void ApplyLineCombinationsEdit(const MatchScreenModel& screen, RinkModel& match);

}  // namespace rink
