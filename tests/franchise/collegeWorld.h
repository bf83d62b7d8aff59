// A generated world around a college franchise (every club from its id,
// seeded as a new franchise) whose club has room for recruits: a few of its
// skaters leave so that the organisation counts 20.
#pragma once

#include "franchise/affiliations.h"
#include "franchise/defaultAffiliations.h"
#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "league/defaultTeams.h"
#include "league/rosterGenerator.h"
#include "leagueClubs.h"

namespace collegeworld {

inline Franchise CollegeWorld() {
    static const AffiliationMap affiliations = ParseAffiliations(DefaultAffiliationsText());
    Franchise f;
    f.league = "COLLEGE_TIER_1";
    f.playerTeam = testworld::ClubIn("COLLEGE_TIER_1");
    f.startYear = 2031;
    f.roster = FromGameRoster(GenerateRoster(f.playerTeam, TeamTemplate(f.playerTeam), 1, nullptr));
    const ClubRosterLoader load = [](const std::string& id) {
        return FromGameRoster(GenerateRoster(id, TeamTemplate(id), 1, nullptr));
    };
    BuildLeagueWorldFrom(f, DefaultTeams(), load, affiliations, {});
    FranchiseRoster& r = f.roster;
    r.scratchedSkaters.clear();
    if (r.mainSkaters.size() > 18) r.mainSkaters.resize(18);
    if (r.mainGoalies.size() > 2) r.mainGoalies.resize(2);
    for (auto& p : r.mainSkaters) p.injury = Injury{};
    for (auto& g : r.mainGoalies) g.injury = Injury{};
    return f;
}

}  // namespace collegeworld
