// Building the shipped affiliation table from the club table.
#include "franchise/defaultAffiliations.h"

#include <vector>

#include "league/defaultTeams.h"

std::string DefaultAffiliationsText() {
    std::vector<std::string> parents, tier1, tier2;
    for (const TeamInfo& team : DefaultTeams()) {
        if (team.League == "TOP_LEAGUE") parents.push_back(team.TeamID);
        else if (team.League == "FARM_LEAGUE_TIER_1") tier1.push_back(team.TeamID);
        else if (team.League == "FARM_LEAGUE_TIER_2") tier2.push_back(team.TeamID);
    }
    std::string text =
        "# Velmora club affiliations: each top club's farm chain by tier.\n"
        "# parent club, tier-1 affiliate (FARM_LEAGUE_TIER_1), tier-2 affiliate (FARM_LEAGUE_TIER_2)\n"
        "# Lines starting with # are comments; an empty field means no affiliate of that tier.\n";
    for (size_t i = 0; i < parents.size(); ++i) {
        const std::string t1 = i < tier1.size() ? tier1[i] : std::string();
        const std::string t2 = i < tier2.size() ? tier2[i] : std::string();
        if (t1.empty() && t2.empty()) continue;
        text += parents[i] + "," + t1 + "," + t2 + "\n";
    }
    return text;
}
