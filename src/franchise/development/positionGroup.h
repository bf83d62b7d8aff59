// The three position groups the roster rules and the draft count by.
#pragma once

#include <cstdint>

// 0 forwards (LW, C, RW), 1 defencemen (LD, RD), 2 goalies.
enum class PositionGroup : int32_t { Forwards = 0, Defence = 1, Goalies = 2 };
