// The match's injury roll: a hash of a seed (never a step of the match
// generator) against thresholds that grow with the injury frequency rule.
// The kinds of lasting injury are the franchise's table, which the season's
// roll reads too.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/injuryKinds.h"

// What one roll gave.
struct GameInjury {
    std::int32_t tier = 0;  // 0 none, 1 out for the period, 2 out for the game, 3 out for days
    std::string name;       // the table name for tier 3, empty otherwise
    std::int32_t days = 0;  // tier 3: days out, 1..180
    bool illness = false;
    std::int32_t totalDays = 0;  // the same days when rolled
};

namespace rink {

// The lowbias32 integer hash (32-bit wrap-around).
std::uint32_t Lowbias32(std::uint32_t v);

// The injury frequency rule in percent, clamped to 25..1000.
std::int32_t ClampInjuryFrequency(std::int32_t frequency);

// Thresholds out of 1,000,000 for tiers 3, 2 and 1 (cumulative) at scale x.
struct InjuryThresholds {
    std::int32_t tier3 = 0;
    std::int32_t tier2 = 0;
    std::int32_t tier1 = 0;
};
InjuryThresholds ThresholdsForScale(float x);
// Scale of an ordinary roll: frequency / 100 x exposure (0.4 for a body check).
float InjuryScale(std::int32_t frequency, float exposure);
// Scale of a fight's loser: frequency / 100 x 0.4 x 300 / 100.
float FightInjuryScale(std::int32_t frequency);

// The roll of seed against the thresholds; injuries off gives tier 0.
GameInjury RollGameInjury(std::uint32_t seed, const InjuryThresholds& limits, bool injuriesOn);

// The seed of a fight's injury roll: the generator state mixed with both ids.
std::uint32_t FightInjurySeed(std::uint32_t rng, std::int32_t loserId, std::int32_t winnerId);

}  // namespace rink
