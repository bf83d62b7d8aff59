// Small franchise worlds for the franchise tests: players with chosen keys,
// positions, ratings, contracts and injuries on real club ids.
#pragma once

#include <string>

#include "franchise/affiliations.h"
#include "franchise/development/franchiseOffSeason.h"
#include "franchise/franchise.h"

namespace testworld {

FranchisePlayer Skater(uint64_t key, LineupRole role = LineupRole::Center, int rating = 60, int32_t salary = 0);
FranchiseGoalie Goaltender(uint64_t key, int rating = 60, int32_t salary = 0);
Injury Hurt(int days, int length = 0);
// A main squad of forwards 101.. (left wing, centre, right wing in turn),
// defencemen 201.. and goalies 301.., ratings falling with the key so the
// automatic lines are unambiguous.
FranchiseRoster RatedClub(int forwards, int defence, int goalies);

// A franchise whose user plays for `userClub`, in the season year 2030.
Franchise World(const std::string& userClub = "anaheim");

// The user's anaheim at the year end, short of forwards where the year's
// steps count heads: 10 forwards, 6 defencemen and 2 goalies on its main
// squad, two healthy defencemen scratched (the development's top-up by head
// count dresses them), every player aged 26 with no contract that could run
// out. Ready forwards whose rights it holds wait at its farm club abbotsford
// (keys 401..) and on its own farm squad (keys 451..).
Franchise ShortOfForwardsAtTheYearEnd(int farmClubForwards, int ownFarmForwards);
// Its farm chain: abbotsford, then glensfalls.
const AffiliationMap& ShortClubChain();
// The year end's first half on such a world, as the game runs it.
PreparedOffSeason FirstHalfOfTheYearEnd(Franchise& f);

}  // namespace testworld
