// The hash-based injury roll of a match.
#include "match/officiating/injuryTable.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds a non-negative product to the nearest whole number, halves upwards.
std::int32_t Part(float weight, float x) { return static_cast<std::int32_t>(std::trunc(weight * x + 0.5f)); }

}  // namespace

namespace rink {

std::uint32_t Lowbias32(std::uint32_t v) { return InjuryHash(v); }

std::int32_t ClampInjuryFrequency(std::int32_t frequency) { return std::clamp(frequency, 25, 1000); }

// The limits are cumulative, in parts per million. A scale of 1.2 gives 3720, then 3720 + 8400 =
// 12120, then 12120 + 22800 = 34920.
InjuryThresholds ThresholdsForScale(float x) {
    InjuryThresholds t;
    t.tier3 = Part(3100.0f, x);
    t.tier2 = t.tier3 + Part(7000.0f, x);
    t.tier1 = t.tier2 + Part(19000.0f, x);
    return t;
}

float InjuryScale(std::int32_t frequency, float exposure) {
    const float f = static_cast<float>(ClampInjuryFrequency(frequency)) / 100.0f;
    return f * exposure;
}

// Frequency 100 gives 1.2; the clamp keeps the result between 0.3 and 12.
float FightInjuryScale(std::int32_t frequency) {
    const float f = static_cast<float>(ClampInjuryFrequency(frequency)) / 100.0f;
    return f * 0.4f * 300.0f / 100.0f;
}

// The result depends only on the arguments. Each draw mixes the seed differently, and only tier 3
// gets a name and days.
GameInjury RollGameInjury(std::uint32_t seed, const InjuryThresholds& limits, bool injuriesOn) {
    GameInjury out;
    if (!injuriesOn) return out;
    const std::int64_t r = Lowbias32(seed ^ 0x27D4EB2Fu) % 1000000u;
    // Tested from the smallest limit up, because each one includes those before it.
    if (r < limits.tier3) out.tier = 3;
    else if (r < limits.tier2) out.tier = 2;
    else if (r < limits.tier1) out.tier = 1;
    if (out.tier != 3) return out;
    const double a = static_cast<double>(Lowbias32(seed) % 10000u) / 10000.0;
    // The cube favours the early rows: a = 0.5 gives 2.125, so row 2.
    const int kind = std::clamp(static_cast<int>(std::trunc(17.0 * a * a * a)), 0, kInjuryKindCount - 1);
    int count = 0;
    const InjuryKind& row = InjuryTable(count)[kind];
    // Both ends count: 3 to 7 days span five values.
    const std::uint32_t span = static_cast<std::uint32_t>(row.longestDays - row.shortestDays + 1);
    const std::uint32_t days = static_cast<std::uint32_t>(row.shortestDays) + Lowbias32(seed ^ 0x9E3779B9u) % span;
    out.days = static_cast<std::int32_t>(std::clamp<std::uint32_t>(days, 1u, 180u));
    out.name = row.name;
    out.illness = row.illness;
    out.totalDays = out.days;
    return out;
}

// Different multipliers keep the loser's and winner's roles distinct in the seed.
std::uint32_t FightInjurySeed(std::uint32_t rng, std::int32_t loserId, std::int32_t winnerId) {
    return rng ^ (static_cast<std::uint32_t>(loserId) * 0x9E3779B1u) ^ (static_cast<std::uint32_t>(winnerId) * 0x9E37u);
}

}  // namespace rink
