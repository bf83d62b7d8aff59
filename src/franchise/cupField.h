// Which nations play an international cup and who plays for them: national
// team ids, the candidates of a franchise world, the viable nations by
// strength, the field, and the field of a stand-alone cup built from the
// national rosters. Pure functions; an empty or shorter result instead of
// a failure.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "franchise/franchiseRoster.h"
#include "franchise/teamRatings.h"
#include "league/nationalSquad.h"
#include "league/nationalTeamId.h"
#include "league/roster.h"

struct Franchise;

namespace season {

// A nation can ice a squad with this many of each among its candidates.
inline constexpr int kViableForwards = 12;
inline constexpr int kViableDefence = 6;
inline constexpr int kViableGoalies = 2;

// "intlw_" for a league beginning "WOMEN_", else "intl_", then the code in
// lower case ("intl_fin").
std::string IntlTeamIdFor(const std::string& league, const std::string& code);

// Exactly one of the 62 upper-case codes; "---" and the empty text are not.
bool IsNationalityCode(std::string_view text);

// One candidate per healthy player of the world, appended in walk order: the
// user's club, the free-agent pool, then every other club by ascending id;
// in each the main, scratched and farm skaters, then the goalies alike. A
// player held twice gives two candidates.
void CollectWorldCandidates(const Franchise& franchise, std::vector<IntlCandidate>& candidates);

// How many forwards, defencemen and goalies each nation has among the
// candidates, indexed by the nation's value.
struct NationCount {
    int32_t forwards = 0;
    int32_t defence = 0;
    int32_t goalies = 0;
};
std::array<NationCount, kNationalityCount> CountByNation(const std::vector<IntlCandidate>& candidates);
inline bool IsViable(const NationCount& c) {
    return c.forwards >= kViableForwards && c.defence >= kViableDefence && c.goalies >= kViableGoalies;
}

// The viable nations, strongest first (the best 12 forwards, 6 defencemen
// and 2 goalies summed); equal strength keeps enumeration order.
std::vector<Nationality> RankedViableNations(const std::vector<IntlCandidate>& candidates);

// 10, 8 or 0: the size of field the franchise world can ice.
int IntlFieldSizeForWorld(const Franchise& franchise);

// The squads of the strongest viable nations in ranked order; empty unless
// the size is 8 or 10 and that many nations are viable.
std::vector<NationalSquad> SelectField(const std::vector<IntlCandidate>& candidates, int fieldSize);

// The field of a cup played from national team rosters.
struct CatalogCup {
    std::vector<NationalSquad> squads;  // field order
    std::map<Nationality, TeamRatings> ratings;

    bool operator==(const CatalogCup&) const = default;
};

// The candidates of national rosters' line places, as the field below
// counts them: a forward line gives forwards, a pair defencemen, whatever
// the player's own position; a stand-in (IsNationalStandIn) is rated 0.
std::vector<IntlCandidate> RosterLineCandidates(const std::vector<Roster>& rosters);

// Candidates come from the line places of each roster (a forward line gives
// forwards, a pair defencemen, whatever the player's own position). With no
// picks the strongest nations play; picks must be fieldSize distinct nations,
// each able to ice a squad: the first that cannot ends the field there,
// without ratings. Ratings come from the first roster holding a player of
// the nation. The ids and rosters are parallel; the ids only bound the walk.
CatalogCup CatalogCupFieldFromRosters(const std::vector<std::string>& teamIds, const std::vector<Roster>& rosters,
                                      int fieldSize, const std::vector<Nationality>& picked);

// The squad's players as they stand on the roster, in squad order, as the
// main lists of a roster of their own; a key on no place is left out.
FranchiseRoster CatalogSquadFromRoster(const Roster& roster, const NationalSquad& squad);

}  // namespace season
