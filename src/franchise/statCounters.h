// The statistic counters of statCounterList.h as tables of member pointers:
// each counter's member in the box score's line and in the season line,
// where the season save line carries it and its history archive column. The
// recorder, the save lines and the archive walk these tables instead of
// naming counters.
#pragma once

#include <cstdint>

#include "franchise/gameStats.h"
#include "franchise/seasonStats.h"
#include "franchise/statCounterList.h"

template <class Game, class Season>
struct StatCounter {
    int32_t Game::*game;
    int32_t Season::*season;
    SavedAt savedAt;
    const char* column;
};

template <class Game, class Season>
struct StatTime {
    float Game::*game;
    float Season::*season;
    const char* column;
};

#define VELMORA_SKATER_COUNTER_ROW(name, at, column) \
    {&PlayerStatLine::name, &SeasonSkaterLine::name, SavedAt::at, #column},
#define VELMORA_SKATER_TIME_ROW(box, season, column) {&PlayerStatLine::box, &SeasonSkaterLine::season, #column},
#define VELMORA_GOALIE_COUNTER_ROW(name, at, column) \
    {&GoalieStatLine::name, &SeasonGoalieLine::name, SavedAt::at, #column},
#define VELMORA_GOALIE_TIME_ROW(box, season, column) {&GoalieStatLine::box, &SeasonGoalieLine::season, #column},

inline constexpr StatCounter<PlayerStatLine, SeasonSkaterLine> kSkaterCounters[] = {
    VELMORA_SKATER_COUNTERS(VELMORA_SKATER_COUNTER_ROW)};
inline constexpr StatTime<PlayerStatLine, SeasonSkaterLine> kSkaterTimes[] = {
    VELMORA_SKATER_TIMES(VELMORA_SKATER_TIME_ROW)};
inline constexpr StatCounter<GoalieStatLine, SeasonGoalieLine> kGoalieCounters[] = {
    VELMORA_GOALIE_COUNTERS(VELMORA_GOALIE_COUNTER_ROW)};
inline constexpr StatTime<GoalieStatLine, SeasonGoalieLine> kGoalieTimes[] = {
    VELMORA_GOALIE_TIMES(VELMORA_GOALIE_TIME_ROW)};

#undef VELMORA_SKATER_COUNTER_ROW
#undef VELMORA_SKATER_TIME_ROW
#undef VELMORA_GOALIE_COUNTER_ROW
#undef VELMORA_GOALIE_TIME_ROW
