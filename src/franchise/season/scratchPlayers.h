// The six spare players a single season's club carries beside its authored
// roster: five generated skaters and one goalie for the scratched lists.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/franchiseRoster.h"
#include "league/rosterGenerator.h"

namespace season {

// A roster holding only the six spares in its scratched lists: skaters of
// lineup roles 0 to 4 (seeds 100 to 104) and a starter-level goalie (seed
// 105) lifted by the league's depth shift, with authored ids firstAuthoredId
// to firstAuthoredId + 5 and six different numbers from 2 to 97 hashed from
// the club id.
FranchiseRoster MakeScratches(const std::string& club, const TeamRosterTemplate& tmpl, const std::string& league,
                              int32_t firstAuthoredId);

}  // namespace season
