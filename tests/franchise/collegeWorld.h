// A generated world (every club from its id, seeded as a new franchise)
// around a franchise of a chosen league, and the college one whose club has
// room for recruits: a few of its skaters leave so that it counts 20.
#pragma once

#include "franchise/affiliations.h"
#include "franchise/defaultAffiliations.h"
#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "league/defaultTeams.h"
#include "league/rosterGenerator.h"

namespace collegeworld {

// The user plays the league's first club of the built-in table.
inline Franchise WorldAround(const std::string& league) {
    static const AffiliationMap affiliations = ParseAffiliations(DefaultAffiliationsText());
    Franchise f;
    f.league = league;
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == league && f.playerTeam.empty()) f.playerTeam = t.TeamID;
    f.startYear = 2031;
    f.roster = FromGameRoster(GenerateRoster(f.playerTeam, TeamTemplate(f.playerTeam), 1, nullptr));
    const ClubRosterLoader load = [](const std::string& id) {
        return FromGameRoster(GenerateRoster(id, TeamTemplate(id), 1, nullptr));
    };
    BuildLeagueWorldFrom(f, DefaultTeams(), load, affiliations, {});
    return f;
}

inline Franchise CollegeWorld() {
    Franchise f = WorldAround("COLLEGE_TIER_1");
    FranchiseRoster& r = f.roster;
    r.scratchedSkaters.clear();
    if (r.mainSkaters.size() > 18) r.mainSkaters.resize(18);
    if (r.mainGoalies.size() > 2) r.mainGoalies.resize(2);
    for (auto& p : r.mainSkaters) p.injury = Injury{};
    for (auto& g : r.mainGoalies) g.injury = Injury{};
    return f;
}

}  // namespace collegeworld
