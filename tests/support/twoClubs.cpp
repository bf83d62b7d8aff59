// Two clubs' exhibition set-up, their texts from the built-in club table.
#include "support/twoClubs.h"

#include "league/defaultTeams.h"

namespace testsupport {

namespace {

void NameClub(const std::string& id, std::string& name, std::string& abbr) {
    name = id;
    abbr.clear();
    for (const TeamInfo& team : DefaultTeams()) {
        if (team.TeamID != id) continue;
        name = team.Name;
        abbr = team.Abbr;
        return;
    }
}

}  // namespace

ExhibitionConfig TwoClubs(const std::string& homeId, const std::string& awayId) {
    ExhibitionConfig c;
    c.homeId = homeId;
    c.awayId = awayId;
    NameClub(homeId, c.homeName, c.homeAbbr);
    NameClub(awayId, c.awayName, c.awayAbbr);
    c.league = "TOP_LEAGUE";
    return c;
}

}  // namespace testsupport
