// The affiliation table the game ships: every top club's farm chain, drawn
// from the built-in club table.
#pragma once

#include <string>

// The text of "affiliations.csv": "#" comment lines, then one
// "parent,tier-1 club,tier-2 club" line per men's top club. The n-th top club
// of the club table takes the n-th FARM_LEAGUE_TIER_1 and FARM_LEAGUE_TIER_2
// clubs; a tier the table has run out of stays an empty field, and a club
// with neither gets no line. The same text on every run.
std::string DefaultAffiliationsText();
