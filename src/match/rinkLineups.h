// Who is on the ice: filling a side's five slots from its current line and
// pair, a power-play or penalty-kill unit, or a rested cover for a player who
// cannot play; both lineups in faceoff formation around a dot; keeping every
// stored slot index right when two slots swap; and each club's deterrence.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// Puts each side's current units on the ice around a faceoff dot.
void PlaceLineups(RinkModel& match, const FaceoffDot& dot);
void FieldOnIce(RinkModel& match, bool side, bool isChange, int onlySlot);
void RemapSlotIndices(RinkModel& match, bool side, int a, int b);

// The rested player to cover for one who cannot play, or null.
const Player* CoverForEjected(const RinkModel& match, bool side, LineupRole role, const std::int32_t* excluded,
                              int count);
void RecomputeDeterrence(RinkModel& match);

}  // namespace rink
