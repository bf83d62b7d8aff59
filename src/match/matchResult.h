// What a played match hands back to the screen that pushed it: the score, the
// box score of both sides and the injuries the franchise has to apply.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "franchise/gameStats.h"
#include "match/officiating/pendingInjury.h"

// A plain value: copied, moved and destroyed member by member. A match that
// was not played to its end leaves every field empty or zero except the
// injuries, which the franchise applies either way.
struct MatchResult {
    bool played = false;
    std::string homeId;
    std::string awayId;
    int32_t homeScore = 0;
    int32_t awayScore = 0;
    bool overtime = false;
    bool tie = false;
    int32_t periods = 0;
    // The seven team counts of each side, as GameStats holds them.
    std::array<int32_t, 7> homeTallies{};
    std::array<int32_t, 7> awayTallies{};
    std::vector<PlayerStatLine> skaters;
    std::vector<GoalieStatLine> goalies;
    std::vector<GoalEvent> goals;
    std::vector<PenaltyEvent> penalties;
    std::vector<PendingInjury> injuries;
};

// The match's box score as the season's tables take it.
inline GameStats GameStatsOf(const MatchResult& match) {
    GameStats stats;
    stats.teamTallies = {match.homeTallies, match.awayTallies};
    stats.skaters = match.skaters;
    stats.goalies = match.goalies;
    stats.goals = match.goals;
    stats.penalties = match.penalties;
    return stats;
}
