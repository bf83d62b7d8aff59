// The one rule by which human players are seated, wherever a list of them is
// built (the exhibition setup, the controls picker, the match itself): a
// device plays one seat, a bench has each real position at most once and at
// most six players, and a list holds at most twelve.
#pragma once

#include <vector>

#include "match/exhibitionConfig.h"

namespace rink {

// Seats the entry in the list unless its device already plays a seat that is
// in use, another seat in use on its bench holds its position (0..5; "Man"
// and "Any" are shared freely), its bench already has six players, or the
// list is full (twelve entries, none of them free for reuse). True when seated.
bool SeatPlayer(std::vector<PlayerSlot>& seats, const PlayerSlot& entry);

}  // namespace rink
