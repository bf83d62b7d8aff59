// A club's play style, shared by the line builder, the saved line sets and
// the match's tactics.
#pragma once

#include <cstdint>

enum class PlayStyle : int32_t { Balanced = 0, Forecheck = 1, Trap = 2, Cycle = 3 };

// "BALANCED", "FORECHECK", "TRAP" or "CYCLE"; any other value reads as BALANCED.
const char* PlayStyleName(PlayStyle style);
