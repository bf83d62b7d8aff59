// Regular-season schedules: every club of an alignment gets its games, more
// against division rivals than against conference rivals and more against
// those than against the other conference, home and away balanced, never two
// games a day. The result depends only on the alignment, the games per club
// and the seed, so every machine and peer builds the same schedule.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "franchise/alignment.h"
#include "franchise/standings.h"

namespace season_schedule {

// Requests beyond these are refused as impossible: no league comes near them,
// and larger ones would only cost time and memory.
inline constexpr int kMaxClubs = 1024;
inline constexpr int kMaxGamesPerClub = 1000;

// One division as the planner sees it.
struct DivisionShape {
    int32_t clubs = 0;             // clubs in the division
    int32_t conference = 0;        // index of its conference
    int32_t divisionRivals = 0;    // u: clubs - 1
    int32_t conferenceRivals = 0;  // l: the conference's other clubs outside the division
    int32_t otherClubs = 0;        // m: clubs of the other conferences
};

// How often clubs meet: per division against each division rival, per
// conference against each conference rival outside the division, and league
// wide against each club of another conference; per division the games each
// of its clubs still needs beyond those rounds.
struct RoundPlan {
    bool found = false;
    std::vector<int32_t> divisionGames;
    std::vector<int32_t> conferenceGames;
    int32_t interGames = 0;
    std::vector<int32_t> remainder;
};

// The lowest-cost split of a club's games into division, conference and
// inter-conference rounds, weighted 3 : 2 : 1 per opponent; found false when
// no split fits (or a shape names a conference outside 0..conferenceCount-1).
RoundPlan PlanRounds(const std::vector<DivisionShape>& shapes, int conferenceCount, int clubCount,
                     int gamesPerClub);

// Pairs clubs for one extra meeting each until every remaining count is met:
// `extra` becomes clubs x clubs, 1 both ways for a pair that meets once more.
// False when some club cannot find enough partners.
bool RealizeRemainder(std::vector<int> remaining, const std::vector<int>& divisionOf,
                      const std::vector<int>& conferenceOf, std::vector<std::vector<char>>& extra);

// One flag per odd pair, 1 when its first club hosts the odd game, chosen
// along Euler circuits so that every club hosts and visits its odd-pair
// games equally often, give or take one. Pairs naming a club outside
// 0..clubCount-1 keep 0.
void OrientOddPairs(int clubCount, const std::vector<std::pair<int, int>>& oddPairs, std::vector<char>& firstHome);

}  // namespace season_schedule

// The season's fixtures sorted by day, then home id, then away id; game days
// run from 0 without gaps. Empty when no schedule can be built: fewer than
// two clubs, no games, an odd total, duplicate or empty club ids, beyond the
// limits above, or no plan that gives every club exactly its games. Seed 0
// counts as 1.
std::vector<ScheduledGame> GenerateSchedule(const LeagueAlignment& alignment, int gamesPerClub, uint32_t seed);
