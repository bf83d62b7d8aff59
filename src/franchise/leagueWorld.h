// The league world of a new franchise: every other club of the user's gender
// with its players, made from the clubs' playable rosters, young skaters
// softened outside the top leagues, first rights and contracts seeded.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "league/roster.h"
#include "league/teamInfo.h"

struct Franchise;
struct AffiliationMap;

// One club's franchise roster by club id.
using ClubRosterLoader = std::function<FranchiseRoster(const std::string& clubId)>;

// Fills the world of a franchise that has none yet (no-op when clubRosters
// already holds a club). Reads the franchise's league, playerTeam, startYear,
// seasonIndex and its own roster (set up by the caller, never reloaded here).
// Draws nothing at random: the result does not depend on `seed`. The first
// build on a fresh install stores the generated rosters in the league
// database, so every later build reads the same players back.
void BuildLeagueWorld(Franchise& franchise, uint32_t seed);

// The same build over given data: the club list (as LoadTeams gives it), the
// roster of each club, the affiliations and the PlayerIDs of custom players.
// Tests and tools use it to build a small world.
void BuildLeagueWorldFrom(Franchise& franchise, const std::vector<TeamInfo>& clubs, const ClubRosterLoader& load,
                          const AffiliationMap& affiliations, const std::set<int>& customPlayerIds);

// The ids of the clubs a franchise's world holds, in club-list order: the
// clubs of the franchise's gender outside the rest-of-the-world and national
// leagues, less the user's club.
std::vector<std::string> LeagueWorldClubIds(const std::vector<TeamInfo>& clubs, const std::string& franchiseLeague,
                                            const std::string& playerTeam);

// The franchise form of a club's match roster: the twelve forwards line by
// line, then the six defencemen pair by pair, as main skaters; the two
// goalies as main goalies. A record without experience gets max(age, 18) - 17
// years, which is also its seasons count.
FranchiseRoster FromGameRoster(const Roster& roster);

// Byte-wise ascending order of club ids (bytes unsigned, a prefix first):
// the order of candidate parent clubs.
bool ParentBefore(const std::string& a, const std::string& b);
