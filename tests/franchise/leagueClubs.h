// Real club ids of a league, for tests that need a club of a given league.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/defaultTeams.h"

namespace testworld {

// The n-th club of the league in the built-in table's order (not a
// Canadian college, whose age band differs); "" when there is none.
inline std::string ClubIn(const std::string& league, size_t n = 0) {
    for (const TeamInfo& t : DefaultTeams()) {
        if (t.League != league) continue;
        if (t.TeamID.size() > 3 && t.TeamID.compare(t.TeamID.size() - 3, 3, "cis") == 0) continue;
        if (n-- == 0) return t.TeamID;
    }
    return "";
}

// The n-th club of the league in the built-in table's order, whatever its
// kind; a failure of the test when there is none.
inline std::string NthClubIn(const std::string& league, int n = 0) {
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == league && n-- == 0) return t.TeamID;
    ADD_FAILURE() << "no club in " << league;
    return {};
}

}  // namespace testworld
