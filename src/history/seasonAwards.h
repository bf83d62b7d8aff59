// The season award decision: from one league's regular-season and playoff
// statistics, the 37 award slots (entry i has id i; slots 29 to 36 belong to
// the international cup and are never decided here). Pure functions over
// copied records: every tie falls to a fixed order, so the same season always
// gives the same awards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/seasonStats.h"
#include "history/awardCandidates.h"
#include "history/awardWinner.h"

namespace awards {

// seasonGames: the regular-season games of one club (LeagueSeasonGames of the
// league). Either champion id may be empty.
std::vector<AwardWinner> DecideSeasonAwards(const SeasonStatTable& regular, const SeasonStatTable& playoffs,
                                            const std::vector<PlayerFacts>& facts, int32_t seasonGames,
                                            const std::string& regularSeasonChampion,
                                            const std::string& leagueChampion, const std::string& leagueCode);

// Statistical leaders of the regular-season skaters (ties: higher overall,
// then name; the others listed as tied). All but HighestPlusMinus need a
// leading value above 0.
AwardWinner TopPoints(const std::vector<SkaterCandidate>& skaters);
AwardWinner TopGoals(const std::vector<SkaterCandidate>& skaters);
AwardWinner TopAssists(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostPpg(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostPpp(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostShg(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostShp(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostFaceoffsWon(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostFaceoffsTaken(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostShots(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostFights(const std::vector<SkaterCandidate>& skaters);
AwardWinner HighestPlusMinus(const std::vector<SkaterCandidate>& skaters);
AwardWinner HighestTurnoverDiff(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostTakeaways(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostHits(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostBlockedShots(const std::vector<SkaterCandidate>& skaters);
// Goals per 100 shots of the skaters with a shot for every game of the
// season (franchise/leaderQualification.h); nobody when seasonGames is 0 or
// less.
AwardWinner HighestShootingPct(const std::vector<SkaterCandidate>& skaters, int32_t seasonGames);
// Time on ice of the forwards with facts, and of the known defencemen; a
// tie names one winner by the tie rule and lists nobody beside him.
AwardWinner MostToiForward(const std::vector<SkaterCandidate>& skaters);
AwardWinner MostToiDefenseman(const std::vector<SkaterCandidate>& skaters);
// Goalie minutes; ties by name.
AwardWinner MostGoalieMinutes(const std::vector<GoalieCandidate>& goalies);

// The team titles: awarded to the club when its id is not empty.
AwardWinner RegularSeasonChampion(const std::string& clubId);
AwardWinner LeagueChampion(const std::string& clubId);

namespace detail {

using SkaterMeasure = double (*)(const SkaterCandidate&);

// The leader of one statistic: no winner for an empty list, or when a
// positive maximum is required and the maximum is not above 0.
AwardWinner LeaderBy(AwardId id, const std::vector<SkaterCandidate>& skaters, SkaterMeasure measure,
                     bool requirePositive);
// The goalie leader on minutes, positive maximum required, ties by name.
AwardWinner LeaderByGoalie(AwardId id, const std::vector<GoalieCandidate>& goalies);

}  // namespace detail

}  // namespace awards
