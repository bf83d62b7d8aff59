// What a person's keys do in play: the one routine the match screen runs for
// each human slot (its own devices and the LAN joiners' seats) and the
// headless tools run for a scripted person, so both go the same way.
#pragma once

#include "match/lanMatch.h"

class RinkModel;

namespace rink {

// One frame of slot row `row` (-1: the single person of the home side when
// no slots are in use) with its held keys and this frame's edges: line keys,
// burst, a goalie slot's moves, manual switching, the carrier's pass, shot
// and flip, the checks without the puck, and the held directions the skater
// tick reads. Returns the power of a shot released this frame, 0 for none.
float PlaySeatKeys(RinkModel& match, int row, const SeatKeys& keys);

// The keys held now with the edges since the keys held the frame before.
SeatKeys WithEdges(const SeatKeys& held, const SeatKeys& before);

}  // namespace rink
