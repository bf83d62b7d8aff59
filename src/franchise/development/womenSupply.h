// The women's player supply: a women's club still short after every other
// remedy signs a player another women's club does not dress (a scratched or
// farm player, or a lower club's spare main goalie).
#pragma once

#include <cstdint>
#include <string>

#include "franchise/franchiseRoster.h"
#include "franchise/salaryCap.h"

struct Franchise;
struct AffiliationMap;

struct WomanFound {
    const FranchisePlayer* player = nullptr;
    std::string club;
};
struct WomanGoalieFound {
    const FranchiseGoalie* goalie = nullptr;
    std::string club;
    Squad squad = Squad::Scratched;
};

// The first eligible scratched, then farm, skater of the group over the
// women's clubs by id. The search changes nothing.
WomanFound FindEligibleWomanForRoster(const Franchise& franchise, const AffiliationMap& affiliations,
                                      const std::string& club, bool defenceman, int minOverall, int minAge,
                                      int maxAge, int32_t seasonYear, CapSwitch capSwitch);
// Scratched and farm goalies first; then, below the top of the ladder, the
// main goalies of lower clubs dressing two healthy ones.
WomanGoalieFound FindEligibleWomanGoalieForRoster(const Franchise& franchise, const AffiliationMap& affiliations,
                                                  const std::string& club, int minOverall, int minAge, int maxAge,
                                                  int32_t seasonYear, CapSwitch capSwitch);
bool PullWomanGoalieFromSupply(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                               int32_t seasonYear, int32_t day, CapSwitch capSwitch);
// Signs a found player from her club's scratched squad, else its farm squad,
// to the club's main squad, stamping the contract and, in a professional
// league, taking her rights.
bool SignFoundWoman(Franchise& franchise, uint64_t key, const std::string& from, const std::string& club,
                    int32_t seasonYear, int32_t day);
