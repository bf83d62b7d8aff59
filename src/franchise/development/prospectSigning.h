// Turning draft rights into contracts in the off-season: every prospect ready
// for professional hockey goes to his organisation's farm club (in women's
// hockey the top club itself). Computer clubs' prospects are placed at once;
// the user's are listed as offers for the prospect signing screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "franchise/development/chainPulls.h"
#include "franchise/development/positionGroup.h"
#include "franchise/franchiseRoster.h"

struct Franchise;
struct AffiliationMap;

// The overall a prospect needs to take a main-squad place from someone in the
// league: the regular value of its band; 0 for a code outside the table.
int32_t ProspectDisplaceMinimum(const std::string& league, bool goalie);

// Places every ready computer-club prospect and refills the franchise's
// prospect offers for the user's organisation. With a result the players
// released to make room are appended to it for the caller to settle; without
// one they go to the free-agent pool here.
void SignDraftedProspects(Franchise& franchise, const AffiliationMap& affiliations, int32_t year, int32_t day,
                          ProspectSigningResult* result);

// Signs one prospect to the destination club: in place when he already plays
// there, else into an open main or scratched place, else into a main place
// freed from a weaker player of his group. True when placed (counted once in
// result.placed). `squad` is his squad on currentClub (empty for the pool).
bool PlaceProspect(Franchise& franchise, const AffiliationMap& affiliations, uint64_t key, bool isGoalie,
                   int32_t overall, PositionGroup group, const std::string& currentClub, Squad squad,
                   const std::string& destinationClub,
                   const std::map<std::string, std::vector<std::string>>& clubsByLeague, int32_t year, int32_t day,
                   ProspectSigningResult& result);
