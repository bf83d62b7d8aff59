// The period rule over the clock record: when the game is decided, how a
// period ends, and which end each side attacks in a period.
#pragma once

#include "match/matchWorld.h"

namespace rink {

// Real seconds the skaters take to leave the ice when a period's clock runs out.
inline constexpr float kSkateOffSeconds = 5.0f;

// The game is decided when a period ends now: from the last regulation
// period on with the score not level, or in the one overtime a game may have.
bool PeriodDecided(const MatchClock& clock);

// The period is over: the game when it is decided (the clock at 0), else
// the next period from its full length. True when a next period began;
// nothing changes once the game is over.
bool EndPeriod(MatchClock& clock);

// Home attacks the top net in odd periods and the bottom one in even ones.
void SetEndsForPeriod(MatchClock& clock);

}  // namespace rink
