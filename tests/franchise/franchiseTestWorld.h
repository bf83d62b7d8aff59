// Small franchise worlds for the franchise tests: players with chosen keys,
// positions, ratings, contracts and injuries on real club ids.
#pragma once

#include <string>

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

}  // namespace testworld
