// The covers the game dresses at the user's club for injured players, and
// their end: the injured player, healthy again, takes back the place of the
// line set his cover kept, and the cover goes back where he came from,
// unless the user has changed that place himself since.
#pragma once

#include <cstdint>

#include "franchise/lineAssignment.h"

// The even-strength places of a line set, numbered 0..19: the forward lines
// (line x 3 + place, 0..11), the pairs (12 + pair x 2 + place) and the two
// dressed goalies (18 the starter, 19). The first place that holds the key,
// -1 when none (or for key 0).
int32_t LineupPlaceOf(const LineAssignment& lines, uint64_t key);
// The key cell of a place; null outside 0..19.
uint64_t* LineupPlaceKey(LineAssignment& lines, int32_t place);
inline bool IsGoaliePlace(int32_t place) { return place >= 18 && place <= 19; }
