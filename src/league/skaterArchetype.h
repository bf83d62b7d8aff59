// The playing style a set of skater ratings resembles most, by how closely
// the ratings' ups and downs follow each archetype's rating shape.
#pragma once

#include "league/player.h"

// The archetype whose shape correlates best with the ratings (both taken
// about their integer means); ties go to the lower archetype number.
Archetype ClassifySkater(const SkaterRatings& ratings);
