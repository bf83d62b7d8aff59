// The randomness seam. Every value that would otherwise be seeded from the
// clock (season seeds, sound-variant picks) is drawn here, so tests,
// benchmarks and network peers can fix it. Game-logic random numbers do not
// come from here: they use their own seeded generators and hashes.
#pragma once

#include <cstdint>
#include <functional>

namespace norvik {

// A seed taken from the time, or from the installed source when one is set.
uint32_t ClockSeed();
// Installs a seed source; an empty function restores the time-based one.
void SetClockSeedSource(std::function<uint32_t()> source);

// The local calendar year from the wall clock (0 when the local time cannot
// be read), or the installed source's year. New seasons start in it, so
// tests fix it here as they fix the seed.
int32_t WallClockYear();
// Installs a year source; an empty function restores the wall clock.
void SetWallClockYearSource(std::function<int32_t()> source);

// The cosmetic stream (sound variants and the like). Nothing that affects the
// game's outcome may read it. Seeded lazily from ClockSeed().
uint32_t CosmeticRandom();
// Returns a value in [0, bound); 0 when bound is 0.
uint32_t CosmeticRandomBelow(uint32_t bound);
void SeedCosmeticRandom(uint32_t seed);

}  // namespace norvik
