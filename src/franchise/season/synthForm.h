// A plausible streak for a player who has no season form: drawn from a
// grade, his overall rating and a hash, so the same inputs give the same
// figures on every machine.
#pragma once

#include <cstdint>

#include "franchise/season/formRecords.h"

// The figures a streak of `grade` (-3..3) gives a player of `overall`
// (0..100); grade 0 gives all zeros. A grade beyond 3 either way is read as
// 3 or -3, though the record keeps the grade as given.
FormLine SynthForm(int32_t grade, int32_t overall, uint32_t hash);
