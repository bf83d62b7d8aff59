// The line editor's words without a window: its four tabs and the status
// line under its grid (how many dress places are filled, and the roster
// check's first finding or "VALID").
#pragma once

#include <string>

#include "franchise/lineAssignment.h"

namespace ui {

enum class LineTab : int { Forwards = 0, Defense = 1, PowerPlay = 2, PenaltyKill = 3 };

inline constexpr int kLineTabCount = 4;

// "FORWARDS", "DEFENSE", "POWER PLAY", "PENALTY KILL".
const char* LineTabName(LineTab tab);

// Filled places of the even-strength units and the dress order; the special
// units are not counted.
struct LineFillCounts {
    int forwards = 0;  // of the four lines' 12 places
    int defense = 0;   // of the three pairs' 6
    int goalies = 0;   // of the 2 dressed goalies
};

LineFillCounts LineFillCountsOf(const LineAssignment& assignment);

// "ACTIVE 20/20  |  12F 6D 2G  |  VALID": the filled total over the capacity,
// the three counts, and the status text ("VALID" when it is empty).
std::string LineStatusLine(const LineFillCounts& counts, int capacity, const std::string& status);

}  // namespace ui
