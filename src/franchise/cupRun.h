// The record of one international cup run as a season or a franchise holds
// it: the field of national squads, two groups, the knockout and the champion.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "franchise/playoffs.h"
#include "franchise/standings.h"
#include "franchise/teamRatings.h"
#include "league/nationalSquad.h"
#include "league/nationality.h"

namespace season {

// A cup that does not exist has no squads; such a run is never saved.
struct CupRun {
    std::vector<NationalSquad> squads;  // draw order; the position decides the group
    std::map<Nationality, TeamRatings> ratings;
    std::vector<ScheduledGame> groupAFixtures;
    std::vector<ScheduledGame> groupBFixtures;
    uint64_t nextA = 0;
    uint64_t nextB = 0;
    Standings groupA;
    Standings groupB;
    Playoffs knockout;
    bool knockoutStarted = false;
    uint32_t seed = 0;
    uint32_t gameSeed = 0;
    std::string champion;  // nation code, empty until the final is decided

    // Defined in cupRun.cpp: a record this size would otherwise be built,
    // copied, compared and destroyed again in every file that holds one.
    CupRun() noexcept;
    CupRun(const CupRun&);
    CupRun(CupRun&&) noexcept;
    CupRun& operator=(const CupRun&);
    CupRun& operator=(CupRun&&) noexcept;
    ~CupRun();
    bool operator==(const CupRun&) const;
};

}  // namespace season
