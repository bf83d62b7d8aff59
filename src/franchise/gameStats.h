// The box score of one game as the match or the quick simulation produces it:
// team tallies per side, skater and goalie lines, goals and penalties.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "franchise/statCounterList.h"

struct PlayerStatLine {
    int32_t id = 0;  // the in-match player id (the jersey number in the match)
    std::string name;
    bool home = false;  // side: true is the home club
    // The game's counters, then its times on ice (game seconds).
    VELMORA_SKATER_COUNTERS(VELMORA_COUNTER_MEMBER)
    VELMORA_SKATER_TIMES(VELMORA_BOX_TIME_MEMBER)
};

struct GoalieStatLine {
    int32_t id = 0;
    std::string name;
    bool home = false;
    VELMORA_GOALIE_COUNTERS(VELMORA_COUNTER_MEMBER)
    VELMORA_GOALIE_TIMES(VELMORA_BOX_TIME_MEMBER)  // game minutes
};

struct GoalEvent {
    int32_t period = 0;
    float clock = 0.0f;  // game seconds left in the period
    bool home = false;
    std::string scorer;
    std::string assist1;
    std::string assist2;
    bool powerPlay = false;
    bool shortHanded = false;
    int32_t homeGoalieId = -1;
    int32_t awayGoalieId = -1;
};

struct PenaltyEvent {
    int32_t period = 0;
    float clock = 0.0f;
    bool home = false;
    std::string player;
    std::string infraction;
    int32_t minutes = 0;
};

struct GameStats {
    // Seven counts per side, home first; their meanings belong to the match
    // (1st shots, 2nd hits, 4th penalty minutes, 6th takeaways, 7th giveaways).
    std::array<std::array<int32_t, 7>, 2> teamTallies{};
    std::vector<PlayerStatLine> skaters;
    std::vector<GoalieStatLine> goalies;
    std::vector<GoalEvent> goals;
    std::vector<PenaltyEvent> penalties;

    // The line of that side and id, appended with every counter zero when missing.
    PlayerStatLine& player(bool home, int32_t id, const std::string& name);
    GoalieStatLine& goalie(bool home, int32_t id, const std::string& name);
};
