// Building the shipped affiliation table from the club table.
#include "franchise/defaultAffiliations.h"

#include <vector>

#include "league/defaultTeams.h"
#include "league/leagueTable.h"

// Splits the built-in club table into top, tier-1 and tier-2 clubs and joins them by position, so
// the order of that table alone decides which farm clubs a parent gets.
std::string DefaultAffiliationsText() {
    std::vector<std::string> parents, tier1, tier2;
    for (const TeamInfo& team : DefaultTeams()) {
        const LeagueRow& league = LeagueOf(team.League);
        if (league.Is(LeagueKind::Top, false)) parents.push_back(team.TeamID);
        else if (league.IsFarmTier(1)) tier1.push_back(team.TeamID);
        else if (league.IsFarmTier(2)) tier2.push_back(team.TeamID);
    }
    std::string text =
        "# Velmora club affiliations: each top club's farm chain by tier.\n"
        "# parent club, tier-1 affiliate (FARM_LEAGUE_TIER_1), tier-2 affiliate (FARM_LEAGUE_TIER_2)\n"
        "# Lines starting with # are comments; an empty field means no affiliate of that tier.\n";
    for (size_t i = 0; i < parents.size(); ++i) {
        // With three parents, two tier-1 clubs and one tier-2 club, the first line is full, the
        // second ends in an empty field and the third parent is skipped.
        const std::string t1 = i < tier1.size() ? tier1[i] : std::string();
        const std::string t2 = i < tier2.size() ? tier2[i] : std::string();
        if (t1.empty() && t2.empty()) continue;
        text += parents[i] + "," + t1 + "," + t2 + "\n";
    }
    return text;
}
