// A generated men's world (every club from its id, seeded as a new
// franchise) and the roster-upkeep steps of one franchise day on it, with
// every club standing in for the day's fixtures.
#pragma once

#include <cstdint>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/seasonRunner.h"

namespace upkeep {

// The built-in farm affiliations, read once.
const AffiliationMap& Affiliations();

// The men's world of the built-in club table, the user at anaheim in 2031.
Franchise MensWorld();
// The women's world likewise, the user at wtl_boston in 2031.
Franchise WomensWorld();

// The men's world after one repair pass, its top-league season (the user's
// club in it) started and its game days before `gameDays` played 3-2.
Franchise PlayedMensWorld(int32_t gameDays);

// The men's world with its season run started from `seed` and its first
// `gameDays` game days played, while the clock seeds (which the year end
// draws) come from a fixed stream until the value is destroyed.
struct PlayedRun {
    explicit PlayedRun(int32_t gameDays, uint32_t seed = 20310901u);
    ~PlayedRun();
    PlayedRun(const PlayedRun&) = delete;
    PlayedRun& operator=(const PlayedRun&) = delete;

    uint32_t stream;
    Franchise franchise;
    SeasonRun run;
};

// An off-season's churn: every fourth skater and every third goalie gone
// (retired, graduated, left as a free agent), one in ten hurt.
void ChurnOffSeason(Franchise& f);

// The upkeep steps of one day in the day advance's order; every club is
// rolled as if it had played.
void RunUpkeepDay(Franchise& f, uint32_t seed, int32_t d, int32_t injuryRate);

}  // namespace upkeep
