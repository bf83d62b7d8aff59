// Adding to tallies (goals, stat counts) that a save or a peer may have set to
// any int value: the sum stops at the ends of the int range instead of
// overflowing.
#pragma once

#include <algorithm>
#include <cstdint>

inline void AddToCount(int32_t& total, int32_t amount) {
    const int64_t sum = static_cast<int64_t>(total) + amount;
    total = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
