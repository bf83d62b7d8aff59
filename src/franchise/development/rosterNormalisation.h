// Roster repair: every club brought towards a legal lineup (twelve healthy
// forwards, six healthy defencemen and two healthy goalies on the main
// squad, three spare skaters) and within its organisation cap, by a fixed
// order of remedies, club by club in a fixed world order.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "franchise/salaryCap.h"

struct Franchise;
struct FranchiseRoster;
struct AffiliationMap;
struct RosterUpkeepMemo;

// Repairs one club's roster (the user's record or the club's world entry).
// In cover-only mode only the players this call moved off the main squad
// for injury are replaced, and at the user's club a player healthy again
// takes back the place his cover kept (see lineupCovers.h). Generated players avoid the names of `usedNames`,
// or when it is null every name in use in the world, gathered when the first
// one is generated. Returns the needs left unmet.
int NormalizeRoster(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                    FranchiseRoster& roster, int day, bool coverInjuriesOnly, std::set<std::string>* usedNames,
                    CapSwitch capSwitch);
// The lower world clubs (women's ladder rank, club id), the user's club
// (cover-only in professional and European leagues), then the top and farm
// clubs by their ladder rank. With a memo, a club whose last repair changed
// nothing and asked nothing of the world, and whose roster still shows the
// same facts, is left as it is (the repair would leave it so), and the memo
// learns which clubs are settled now; the world comes out the same.
void NormalizeAllRosters(Franchise& franchise, const AffiliationMap& affiliations, int day,
                         std::set<std::string>* usedNames, CapSwitch capSwitch, RosterUpkeepMemo* memo = nullptr);
// The same with a null `usedNames`; with a memo the world's names are
// brought in step from its census instead of gathered anew.
void NormalizeAllRostersNamingOnDemand(Franchise& franchise, const AffiliationMap& affiliations, int day,
                                       CapSwitch capSwitch, RosterUpkeepMemo* memo = nullptr);
