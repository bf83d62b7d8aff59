// The squad choice: a stable sort per group, then a fixed fill order.
#include "league/nationalSquad.h"

#include <algorithm>

namespace season {

namespace {

// Higher rating first; equal ratings by the smaller key. Used with a stable
// sort, so equal keys keep their input order.
bool RanksBefore(const IntlCandidate& a, const IntlCandidate& b) {
    if (a.rating != b.rating) return a.rating > b.rating;
    return a.playerId < b.playerId;
}

}  // namespace

NationalSquad SelectSquad(const std::vector<IntlCandidate>& candidates, Nationality nation) {
    NationalSquad squad;
    squad.nation = nation;

    std::vector<IntlCandidate> forwards;
    std::vector<IntlCandidate> defence;
    std::vector<IntlCandidate> goalies;
    for (const IntlCandidate& c : candidates) {
        if (c.nation != nation) continue;
        if (c.goalie) {
            goalies.push_back(c);
        } else if (c.defence) {
            defence.push_back(c);
        } else {
            forwards.push_back(c);
        }
    }
    std::stable_sort(forwards.begin(), forwards.end(), RanksBefore);
    std::stable_sort(defence.begin(), defence.end(), RanksBefore);
    std::stable_sort(goalies.begin(), goalies.end(), RanksBefore);

    for (const IntlCandidate& c : forwards) {
        if (squad.skaterCount >= kSquadForwards) break;
        squad.skaters[static_cast<std::size_t>(squad.skaterCount++)] = c.playerId;
    }
    for (const IntlCandidate& c : defence) {
        if (squad.skaterCount >= kSquadSkaters) break;
        squad.skaters[static_cast<std::size_t>(squad.skaterCount++)] = c.playerId;
    }
    for (const IntlCandidate& c : goalies) {
        if (squad.goalieCount >= kSquadGoalies) break;
        squad.goalies[static_cast<std::size_t>(squad.goalieCount++)] = c.playerId;
    }
    return squad;
}

}  // namespace season
