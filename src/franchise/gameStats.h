// The box score of one game as the match or the quick simulation produces it:
// team tallies per side, skater and goalie lines, goals and penalties.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct PlayerStatLine {
    int32_t id = 0;  // the in-match player id (the jersey number in the match)
    std::string name;
    bool home = false;  // side: true is the home club
    int32_t goals = 0;
    int32_t assists = 0;
    int32_t plusMinus = 0;
    int32_t penaltyMinutes = 0;
    int32_t hits = 0;
    int32_t fights = 0;
    int32_t blockedShots = 0;
    int32_t takeaways = 0;
    int32_t giveaways = 0;
    int32_t faceoffsTaken = 0;
    int32_t faceoffsWon = 0;
    int32_t powerPlayGoals = 0;
    int32_t powerPlayPoints = 0;
    int32_t shortHandedGoals = 0;
    int32_t shortHandedPoints = 0;
    int32_t gameWinningGoals = 0;
    int32_t overtimeGoals = 0;
    int32_t shots = 0;
    float timeOnIce = 0.0f;  // game seconds
    float powerPlayTime = 0.0f;
    float shortHandedTime = 0.0f;
};

struct GoalieStatLine {
    int32_t id = 0;
    std::string name;
    bool home = false;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t ties = 0;
    int32_t shutouts = 0;
    int32_t saves = 0;
    int32_t shotsAgainst = 0;
    int32_t goalsAgainst = 0;
    float minutes = 0.0f;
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
