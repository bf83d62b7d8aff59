// Building a match: the construction steps in their fixed order. Steps that
// need a renderer (assets, HUD images, fonts) are hooks the screen fills in;
// everything else runs here, so a match can be built without a window.
#pragma once

#include "match/rinkModel.h"

namespace rink {

// One step: rng = rng x 1664525 + 1013904223 (mod 2^32); returns the new state.
std::uint32_t NextRandom(MatchWorld& world);

// A step read as ((rng >> 8) mod 10000) / 10000, in [0, 1).
float PenaltyRoll(MatchWorld& world);

// The league code of a side's club (empty when the club is unknown).
std::string LeagueOfSide(const MatchSetup& setup, bool side);

}  // namespace rink
