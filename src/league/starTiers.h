// Per-league rating thresholds that mark a player as a star or a superstar of
// his league, for skaters and (as a second pair) for goalies. Pure look-ups:
// the code is compared exactly, and any code not in a table (the empty one
// included) reads as the top league.
#pragma once

#include <cstdint>
#include <string_view>

struct StarThresholds {
    std::int32_t low = 77;   // above it: a star
    std::int32_t high = 81;  // above it: a superstar
};

// The skater thresholds on the overall rating.
StarThresholds StarTierFor(std::string_view leagueCode);

// The goalie thresholds on the mean of the five goalie ratings.
StarThresholds GoalieStarTierPercentileFor(std::string_view leagueCode);

// 2 above the high threshold, 1 above the low one, else 0.
inline int StarTierOf(int rating, StarThresholds t) { return rating > t.high ? 2 : (rating > t.low ? 1 : 0); }
