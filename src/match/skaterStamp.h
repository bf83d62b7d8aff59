// Turning a roster player's ratings into the abilities of an on-ice skater:
// the form steps, the late-game boost, the body build and the rated values.
// Pure functions; the match's StampSkater puts them together.
#pragma once

#include <cstdint>

#include "league/player.h"
#include "league/starTiers.h"
#include "match/onIceSkater.h"

// The full rating step of a form grade: 4, 7, 11 for 1, 2, 3 and above, the
// negatives for cold grades, 0 for grade 0.
int FormStep(int grade);

// The form adjustment: the ratings the streak kind favours take the full
// step, the others half of it (rounded away from zero); each held to 1..99.
// Kind 1 favours Offense, ShotPower, ShotAccuracy; 2 Offense, Passing,
// PuckControl; 3 Offense, Defense, StickChecking; any other kind all 14.
SkaterRatings FormAdjustedRatings(const SkaterRatings& ratings, int grade, int kind);

// +2 on every rating, held to 1..99, for a player of the hottest line group.
SkaterRatings HotGroupRatings(const SkaterRatings& ratings);

// The late-game boost: when overall is above t.low and the game is late,
// every rating but Endurance gains 7 (overall above t.high) or 4, held to
// 1..99; otherwise the ratings come back unchanged.
SkaterRatings ClutchBoostedRatings(const SkaterRatings& ratings, int overall, StarThresholds t, bool late);

// Body build index 0..8 for the sprites; 4 for a height outside 55..90 in.
std::int32_t BodyTypeFor(int heightInches, int weightPounds);

// Bases of the four difficulty-scaled abilities: shot reach, shot spread,
// reaction time, poke reach.
struct AbilityBases {
    float shotReach = 150.0f;
    float shotSpread = 0.5f;
    float reaction = 70.0f;
    float pokeReach = 22.0f;
};

// Writes the rated movement values and abilities from the final ratings,
// and the skating component's copies of the first three.
void StampAbilities(OnIceSkater& skater, const SkaterRatings& ratings, const AbilityBases& bases);
