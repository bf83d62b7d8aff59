// The exhibition the team picker hands on, for the tests of the screens that
// follow it: two clubs' ids, names and abbreviations in the top league, no
// jerseys, seats, lines or tactics chosen yet.
#pragma once

#include <string>

#include "match/exhibitionConfig.h"

namespace testsupport {

// Names and abbreviations come from the built-in club table; an id the table
// does not know stands as its own name, with no abbreviation. A test that
// needs one club's texts under another id sets the id afterwards.
ExhibitionConfig TwoClubs(const std::string& homeId = "anaheim", const std::string& awayId = "vegas");

}  // namespace testsupport
