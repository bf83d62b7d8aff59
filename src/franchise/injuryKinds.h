// The kinds of lasting injury, one table shared by the match and the season,
// and the integer hash both of their injury rolls draw from.
#pragma once

#include <cstdint>

struct InjuryKind {
    const char* name;
    std::int32_t shortestDays;
    std::int32_t longestDays;
    bool illness;
};

inline constexpr int kInjuryKindCount = 17;

// The 17 rows, light ones first; count is set to 17.
const InjuryKind* InjuryTable(int& count);

// The lowbias32 integer hash (32-bit wrap-around).
std::uint32_t InjuryHash(std::uint32_t v);
