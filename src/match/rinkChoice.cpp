// The home club's rink.
#include "match/rinkChoice.h"

#include "league/leagueRules.h"
#include "league/nationalTeamId.h"

// Asks for a nation code before looking up a league, so a national team is settled without any
// league lookup.
RinkType RinkTypeForHome(const std::string& homeId) {
    if (!NationCodeFromTeamId(homeId).empty()) return RinkType::International;
    const std::string league = LeagueForTeam(homeId);
    if (LeagueOf(league).Euro()) return RinkType::International;
    return RinkType::NorthAmerican;
}
