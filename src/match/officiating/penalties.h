// The referee's calls: whether an infraction is called, delayed calls,
// booking minors and scrum minors.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void TickDelayedPenalty(RinkModel& match, bool penalisedSideHasPuck, bool cancel);

// Sides: true is home; a skater is an on-ice slot 0..4. Seconds are game seconds.
void AssessPenalty(RinkModel& match, bool side, int skater, Infraction infraction);

// offender: slot charged with the penalty; outside 0..4 the serving skater himself.
void BookMinorPenalty(RinkModel& match, bool side, int skater, Infraction infraction, float seconds, bool fullStrength,
                      bool clearFlashes, int offender);
void AssessScrumMinor(RinkModel& match, bool side, int skater);

}  // namespace rink
