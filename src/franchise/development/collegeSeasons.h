// College seasons: the yearly charge of the franchise's college-seasons map,
// the graduation of the user's seniors and the players who outgrow an
// amateur club's age band, one list at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/collegeEligibility.h"
#include "franchise/franchiseRoster.h"
#include "franchise/rosterLookups.h"
#include "league/leagueRules.h"

struct Franchise;

// One season more for every player at a college club (a new entry starts
// from his age), at most four; entries of players found nowhere in the world
// are dropped unless they already stand at four.
void ChargeCollegeSeason(Franchise& franchise);

// The graduation of one list of the user's roster: from the last player to
// the first, a player already filed as graduated or with four counted
// seasons leaves the list, gets a row in `graduates` and is filed as a
// graduated alumnus of the year. The others keep their order.
struct GraduateSeniorsStep {
    Franchise& franchise;
    std::vector<Graduate>& graduates;
    int32_t year = 0;
    int32_t day = 0;

    void operator()(std::vector<FranchisePlayer>& list) const;
    void operator()(std::vector<FranchiseGoalie>& list) const;
};

// One amateur club's yearly turnover: who left and who was generated in their places.
struct IntakeOutcome {
    int32_t leavers = 0;
    std::vector<FranchisePlayer> leavingSkaters;
    std::vector<FranchiseGoalie> leavingGoalies;
    std::vector<FranchisePlayer> generatedSkaters;
    std::vector<FranchiseGoalie> generatedGoalies;
};

// The age-out of one list: players older than the band's oldest age leave it
// for the outcome. Only main-list leavers count as places to fill, as
// defencemen (LD, RD), forwards or goalies.
struct AgeOutStep {
    AgeBand band;
    IntakeOutcome& outcome;
    int32_t& defencemen;
    int32_t& forwards;
    int32_t& goalies;

    void operator()(std::vector<FranchisePlayer>& list, bool mainList) const;
    void operator()(std::vector<FranchiseGoalie>& list, bool mainList) const;
};
