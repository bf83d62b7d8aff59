// Moving players along a club's affiliation chain: a short club pulls the
// youngest eligible player from the clubs below it, a club tops up its main
// squad with its best reserves after development, and a club about to take
// an arriving player frees a main-squad place by sending its weakest player
// down the chain, ending his loan or releasing him.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "franchise/development/positionGroup.h"
#include "franchise/franchiseRoster.h"
#include "franchise/market/releases.h"
#include "league/leagueRules.h"

struct Franchise;
struct AffiliationMap;
class LeagueRosters;

// What placing signed prospects reports: how many were placed (each once),
// and the players the spot-opening rule released (the caller settles them).
struct ProspectSigningResult {
    int32_t placed = 0;
    std::vector<MovementSummary::Released> releasedSkaters;
    std::vector<MovementSummary::ReleasedGoalie> releasedGoalies;
};

// A main squad is full at 18 skaters and 2 goalies, healthy or not.
inline constexpr int kFullMainSkaters = 18;
inline constexpr int kFullMainGoalies = 2;
// The recursion of OpenMainSpotFor gives up at this depth.
inline constexpr int kMaxSpotDepth = 5;

// One skater (goalie) joins the club's main squad from its chain: a top club
// from its tier-1 then tier-2 club (only players whose rights it holds and
// who reach the tier-1 floor), a tier-1 club from its organisation's tier-2
// club, tier-2 and tier-3 clubs from every club of the next tier (as a loan
// when allowed). The roster argument is not consulted.
bool PullSkaterFromChain(Franchise& franchise, FranchiseRoster& roster, const AffiliationMap& affiliations,
                         const std::string& club, const std::string& league, bool defenceman, bool strictGroup,
                         int32_t seasonYear, int32_t day, bool allowLoan,
                         LeagueRosters* leagueRosters = nullptr);
bool PullGoalieFromChain(Franchise& franchise, FranchiseRoster& roster, const AffiliationMap& affiliations,
                         const std::string& club, const std::string& league, int32_t seasonYear, int32_t day,
                         bool allowLoan, LeagueRosters* leagueRosters = nullptr);

bool PullYoungestSkater(Franchise& franchise, const std::string& firstSource, const std::string& secondSource,
                        bool defenceman, const AffiliationMap& affiliations, const std::string& club,
                        bool strictGroup, int32_t seasonYear, int32_t day, bool topReadyOnly);
bool PullYoungestGoalie(Franchise& franchise, const std::string& firstSource, const std::string& secondSource,
                        const AffiliationMap& affiliations, const std::string& club, int32_t seasonYear, int32_t day,
                        bool topReadyOnly);
bool PullYoungestSkaterFromTier(Franchise& franchise, const std::string& tierLeague, bool defenceman,
                                const AffiliationMap& affiliations, const std::string& club, bool strictGroup,
                                int32_t seasonYear, int32_t day, bool allowLoan,
                                LeagueRosters* leagueRosters = nullptr);
bool PullYoungestGoalieFromTier(Franchise& franchise, const std::string& tierLeague,
                                const AffiliationMap& affiliations, const std::string& club, int32_t seasonYear,
                                int32_t day, bool allowLoan, LeagueRosters* leagueRosters = nullptr);

// Moves the best of the lower list up while the main list is short (18
// skaters, 2 goalies); the names of those moved are appended.
template <class Entry>
void PromoteBest(Franchise& franchise, std::vector<Entry>& lower, std::vector<Entry>& main, const std::string& club,
                 Squad lowerSquad, std::vector<std::string>& names);

// The weakest healthy main player of the group (with movableOnly no enforcer
// and nobody paid above 1500), never the spared key; the lower key on a tie.
bool WeakestOfGroup(const FranchiseRoster& roster, PositionGroup group, bool movableOnly, uint64_t& key,
                    int32_t& overall, uint64_t spared = 0);

// Makes (or finds) a main-squad place of the group at the club. Callers pass
// depth 0. The spared player (the one the place is for, who may stand lower
// in the same chain) is never the one sent down or released.
bool OpenMainSpotFor(Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                     PositionGroup group, const std::map<std::string, std::vector<std::string>>& clubsByLeague,
                     int32_t seasonYear, int32_t day, ProspectSigningResult& result, int depth, uint64_t spared = 0);
