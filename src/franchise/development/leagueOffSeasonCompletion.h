// The second half of the off-season for the world: free agency with the
// user's targets, the free agents nobody wanted retired, the yearly turnover
// of amateur clubs, every computer club's main squad filled to 18 skaters and
// 2 goalies (chain, women's supply, or new players where the league may make
// them) and every club's strength figures rebuilt.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "franchise/development/collegeSeasons.h"
#include "franchise/development/leagueOffSeason.h"
#include "franchise/market/offseasonFreeAgency.h"

struct Franchise;

void CompleteLeagueOffSeason(Franchise& franchise, const LeagueOffSeasonPlan& plan,
                             const std::vector<FreeAgentTarget>& targets);

// The plan's factories behind a name check: a made player whose name is
// already in `usedNames` is renamed (and given the new name's nation); the
// final name joins the set.
FranchisePlayer MakeUniqueSkater(const LeagueOffSeasonPlan& plan, const std::string& club, uint32_t seed,
                                 bool defence, std::set<std::string>& usedNames);
FranchiseGoalie MakeUniqueGoalie(const LeagueOffSeasonPlan& plan, const std::string& club, uint32_t seed,
                                 std::set<std::string>& usedNames);

// One amateur club's yearly turnover: players past the league's age band
// leave their lists (main-list leavers are the places to refill), and new
// players of the band's youngest ages take those places on the main squad,
// defencemen first, keyed from the mint counter. The leavers are not yet
// released and nothing is logged.
IntakeOutcome AgeOutAndRefill(FranchiseRoster& roster, const std::string& club, const std::string& league,
                              uint64_t& mintCounter, uint32_t seed, const OffSeasonSkaterFactory& makeSkater,
                              const OffSeasonGoalieFactory& makeGoalie);

// Amateur clubs for the yearly turnover: the junior and college leagues of
// the table, and a men's code outside it that begins "JUNIOR" or "COLLEGE".
bool TurnsOverYearly(const std::string& league);

// Holds a young newcomer's overall near what his age allows outside the top
// leagues: above the cap his ratings are scaled to halfway between.
void CapNewcomerOverall(SkaterRatings& ratings, int age, const std::string& league);
