// The tactic a club plays a game with: the style and custom play saved with
// its lines, or the club's own style when it never chose one.
#pragma once

#include <string>

#include "franchise/lineAssignment.h"
#include "franchise/playStyle.h"

struct ChosenStrategy {
    PlayStyle style = PlayStyle::Balanced;
    std::string customPlay;  // name of a custom play; empty for the four presets

    bool operator==(const ChosenStrategy&) const = default;
};

// With a chosen strategy: a name of one of the four presets ("BALANCED",
// "FORECHECK", "TRAP", "CYCLE", exact case) gives that style; any other
// non-empty name is a custom play over BALANCED; no name falls back to the
// saved style code (any value outside 1..3 is BALANCED). Otherwise the club's
// own style: fixed for "carolina", "vegas", "florida" and "anaheim", CYCLE
// for an empty id, and a hash of the id for every other club.
ChosenStrategy ChosenStrategyFor(const LineAssignment& lines, const std::string& club);

// The club's own style when it chose none (the second half above).
PlayStyle TeamDefaultStyle(const std::string& club);
