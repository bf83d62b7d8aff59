// League rules asked of a whole franchise: its clubs grouped by league and
// the recruiting prestige of a junior or college club. The rules by code
// alone are in league/leagueRules.h.
#pragma once

#include <map>
#include <string>
#include <vector>

struct Franchise;
struct FranchiseRoster;

// Every world club of the franchise (clubRosters, the user's club left out)
// grouped by LeagueForTeam, each list ascending; clubs the built-in table
// lacks land under the empty code.
std::map<std::string, std::vector<std::string>> ClubsByLeagueIn(const Franchise& franchise);

// The average skater overall of a club's main and scratched squads (farm
// squads and goalies not counted; 0 with no skaters).
int RecruitingStrength(const FranchiseRoster& roster);

// Prestige 0..100 of a club in recruiting, from the strength of its roster
// among its league's clubs and its place in finishOrder (the league's clubs
// from last place to first). A club whose roster the franchise lacks gets
// the low end of its league's range.
int SchoolPrestige(const Franchise& franchise, const std::string& clubId,
                   const std::vector<std::string>& finishOrder);
