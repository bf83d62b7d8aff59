// The covers the game dresses at the user's club for injured players, and
// their end: the injured player, healthy again, takes back the place of the
// line set his cover kept, and the cover goes back where he came from,
// unless the user has changed that place himself since.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"

struct LineupCover;

// The even-strength places of a line set, numbered 0..19: the forward lines
// (line x 3 + place, 0..11), the pairs (12 + pair x 2 + place) and the two
// dressed goalies (18 the starter, 19). The first place that holds the key,
// -1 when none (or for key 0).
int32_t LineupPlaceOf(const LineAssignment& lines, uint64_t key);
// The key cell of a place; null outside 0..19.
uint64_t* LineupPlaceKey(LineAssignment& lines, int32_t place);
inline bool IsGoaliePlace(int32_t place) { return place >= 18 && place <= 19; }

// The game's own choice of who dresses (the automatic lines, the year end)
// leaves the injured out, though they are not the user's scratches: each
// injured player of the scratched lists, strongest first, is owed the place
// of the weakest healthy main player of his group (forwards, defencemen,
// goalies) whom he is stronger than, as a player the day's repair covered
// for is owed his. Healthy again he takes it back and that player goes
// where he came from (a cover of before keeps his origin, anybody else goes
// to the scratched list), unless the user has changed the place since; a
// goalie owed a place takes the best one of those he outranks. Replaces the
// club's covers.
void OwePlacesToTheInjured(const FranchiseRoster& roster, const LineAssignment& lines,
                           std::vector<LineupCover>& covers);
