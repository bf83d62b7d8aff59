// The judged season awards: best goalie, most valuable player, players'
// choice, best defenceman, best defensive forward, rookie of the year and the
// playoff most valuable player. Short lists, combined scores, eligibility
// limits and fallbacks; none of them lists tied players.
//
// Two statistics of different scales are added after normalising each over
// the list being judged: (v - lo) / (hi - lo), or 0 when hi is not above lo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/awardCandidates.h"
#include "history/awardWinner.h"

namespace awards {

// The list ordered by normalised a plus normalised b, highest first, equal
// sums by name; cut to n entries when n is above 0.
std::vector<SkaterCandidate> ShortlistByTwo(const std::vector<SkaterCandidate>& skaters, SkaterStat a, SkaterStat b,
                                            int32_t n);
// Takeaways - giveaways + plus-minus, in 64 bits so no sum overflows.
int64_t DefensiveScore(const SkaterCandidate& c);
// Index of the best defensive score (ties: more time on ice, then name), or
// -1 for an empty list.
int32_t BestByDefensiveScore(const std::vector<SkaterCandidate>& skaters);

// Award 3 among the goalies with more than minGames games, a shot against and
// minutes played: the five best by save percentage and goals-against average,
// then the most wins.
AwardWinner BestGoalie(const std::vector<GoalieCandidate>& goalies, int32_t minGames);
// Award 7: no earlier games in junior and college leagues (21 elsewhere),
// age 24 at most; the ten top scorers, then points plus plus-minus.
AwardWinner RookieOfYear(const std::vector<SkaterCandidate>& skaters, const std::string& leagueCode);
// Award 8: the champion's top playoff scorer unless his plus-minus is
// negative, else the champion's goalie with more than games - 1 playoff
// games, else the playoffs' leader in game-winning goals.
AwardWinner PlayoffMvp(const std::vector<SkaterCandidate>& playoffSkaters,
                       const std::vector<GoalieCandidate>& playoffGoalies, const std::string& championClub,
                       int32_t games);

// Awards 4, 5, 6 and 11 on the regular-season skaters.
AwardWinner MostValuablePlayer(const std::vector<SkaterCandidate>& skaters);
AwardWinner PlayersChoice(const std::vector<SkaterCandidate>& skaters);
AwardWinner BestDefenceman(const std::vector<SkaterCandidate>& skaters);
AwardWinner BestDefensiveForward(const std::vector<SkaterCandidate>& skaters);

// A not-awarded entry for the id.
AwardWinner NotAwarded(AwardId id);

}  // namespace awards
