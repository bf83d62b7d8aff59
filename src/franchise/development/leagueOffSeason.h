// The first half of the off-season for every club of the world but the
// user's: development, aging and retirement, drafted prospects signed, moves
// between leagues, amateur contracts turned into rights, the releases these
// cause, long injuries healed everywhere and the free agents a year older.
// What the second half needs travels on as a LeagueOffSeasonPlan.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/franchiseRoster.h"
#include "franchise/salaryCap.h"

struct Franchise;

// A new prospect of the club from a seed (skaters: defenceman or forward).
using OffSeasonSkaterFactory = std::function<FranchisePlayer(const std::string& club, uint32_t seed, bool defence)>;
using OffSeasonGoalieFactory = std::function<FranchiseGoalie(const std::string& club, uint32_t seed)>;

// Owns copies of everything it holds.
struct LeagueOffSeasonPlan {
    std::vector<std::string> clubs;  // the world clubs, user's club left out
    AffiliationMap affiliations;
    OffSeasonSkaterFactory makeSkater;
    OffSeasonGoalieFactory makeGoalie;
    uint32_t seed = 0;  // the off-season seed
    int32_t seasonIndex = 0;
    int32_t year = 0;  // start year + season index: the finished season's year
    int32_t day = 0;   // last completed day of the finished season
    CapSwitch capSwitch = CapSwitch::On;  // the game-wide salary-cap setting
};

// A club's development seed is this hash of its id XOR the off-season seed.
uint32_t ClubSeedHash(const std::string& club);

LeagueOffSeasonPlan PrepareLeagueOffSeason(Franchise& franchise, const std::vector<std::string>& clubs,
                                           const AffiliationMap& affiliations, OffSeasonSkaterFactory makeSkater,
                                           OffSeasonGoalieFactory makeGoalie, uint32_t seed, int32_t day,
                                           CapSwitch capSwitch);

// Two of its steps on their own.
// Every paid player of a world junior or college club gets a rights-only hold
// of max(1, 23 - age) years from the year on; the paid contract is archived.
void RightsForWorldAmateurs(Franchise& franchise, int32_t year);
// More than 120 days out: 120 days off; anyone else healed. All six lists of
// the user's club, the pool and every world club.
void HealForNewSeason(Franchise& franchise);
