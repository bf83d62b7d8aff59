// The first half of a franchise's off-season, which closes the finished
// season's business (future picks, loans, contract years, qualifying
// offers), ages and develops the user's own club, prepares every other
// league and hands the second half what it needs. Nothing in it waits for
// the user; the user's choices come in the context (qualifying offers) and
// in the second half (free-agent targets, recruits).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/development/leagueOffSeason.h"
#include "franchise/development/offSeasonResult.h"
#include "franchise/rosterLookups.h"
#include "franchise/salaryCap.h"
#include "franchise/season.h"
#include "franchise/season/rosterSnapshots.h"

struct Franchise;

// Filled by the caller, read only here. The season, the map and the club
// list are held by reference and must outlive the call.
struct OffSeasonContext {
    const Season& season;       // the finished season of the user's league
    int32_t day = 0;            // its last completed day
    uint32_t seed = 0;          // the off-season seed
    const AffiliationMap& affiliations;
    const std::vector<std::string>& worldClubs;  // same-gender world clubs, user's club left out
    OffSeasonSkaterFactory makeSkater;
    OffSeasonGoalieFactory makeGoalie;
    std::vector<uint64_t> qualifyingOfferKeys;  // the user's tendered restricted free agents
    CapSwitch capSwitch = CapSwitch::On;        // the game-wide salary-cap setting
};

// What the first half hands the second; never saved.
struct PreparedOffSeason {
    Season season;  // a copy of the finished season
    OffSeasonResult result;
    LeagueOffSeasonPlan plan;
    RosterSnapshot snapshot;  // after the loans ended, before any re-signing
    uint64_t logMarkBeforeResign = 0;
    int32_t day = 0;
    int32_t year = 0;
    bool offerFreeAgentTargets = false;
    std::vector<Graduate> graduates;      // the user's college seniors who graduated
    std::vector<Graduate> juniorLeavers;  // left the user's junior roster in the league preparation
    uint64_t logMarkBeforeLeague = 0;
    uint64_t logMarkBeforeDevelopment = 0;
};

PreparedOffSeason PrepareFranchiseOffSeason(Franchise& franchise, const OffSeasonContext& context);
