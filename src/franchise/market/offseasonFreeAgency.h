// The off-season free-agent market in one call: every free agent gets at
// most one destination (a league from the promotion ladder by age, talent
// and the amateur rules, a club of it with room in its dressed squad, and
// among several clubs the best of their offers by his own preference); a
// restricted free agent another club qualified is reached only by an offer
// sheet, settled once everyone is placed. Salaries are thousands a season.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/salaryCap.h"

struct AffiliationMap;
struct Franchise;

// A player the user wants, and the most the user will pay (0 or less: no limit given).
struct FreeAgentTarget {
    uint64_t key = 0;
    int32_t maxSalary = 0;
};

// One club's offer to one player.
struct FAOffer {
    int32_t years = 0;
    int32_t salary = 0;
    bool entry = false;  // the young low-rated path
    int32_t bonus = 0;
    bool valid = false;
};

// Replaces the free-agent pools with the players left unsigned, queues the
// sheets the user's club holds in its pending offer sheets and settles the
// others. Returns the players signed plus the sheets settled.
int SignFreeAgents(Franchise& franchise, const AffiliationMap& affiliations, int32_t seasonYear, int32_t day,
                   const std::vector<FreeAgentTarget>& targets, CapSwitch capSwitch);
