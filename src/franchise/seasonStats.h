// One league's individual statistics for a season (a line per player and
// club), and the "wsk" / "wgl" save lines through which a franchise stores it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/gameStats.h"

struct Roster;

struct RecentSkaterGame {
    int32_t points = 0;
    int32_t plusMinus = 0;
};

struct RecentGoalieGame {
    int32_t saves = 0;
    int32_t shotsAgainst = 0;
};

struct SeasonSkaterLine {
    std::string club;
    std::string name;
    int32_t number = 0;
    uint64_t key = 0;
    int32_t clubCount = 1;  // club lines merged into this one; 1 for every stored line
    int32_t gamesPlayed = 0;
    int32_t goals = 0;
    int32_t assists = 0;
    int32_t plusMinus = 0;
    int32_t penaltyMinutes = 0;
    int32_t hits = 0;
    int32_t shots = 0;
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
    float timeOnIce = 0.0f;  // seconds
    float powerPlayTimeOnIce = 0.0f;
    float shortHandedTimeOnIce = 0.0f;
    std::vector<RecentSkaterGame> recentGames;  // oldest first, at most 10
};

struct SeasonGoalieLine {
    std::string club;
    std::string name;
    int32_t number = 0;
    uint64_t key = 0;
    int32_t clubCount = 1;
    int32_t gamesPlayed = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t ties = 0;
    int32_t shutouts = 0;
    int32_t saves = 0;
    int32_t shotsAgainst = 0;
    int32_t goalsAgainst = 0;
    float minutesPlayed = 0.0f;  // minutes
    std::vector<RecentGoalieGame> recentGames;
};

constexpr size_t kRecentGamesKept = 10;

struct SeasonStatTable {
    std::vector<SeasonSkaterLine> skaters;
    std::vector<SeasonGoalieLine> goalies;

    // Folds one game into the table: lines are found by (number, club, name)
    // and created when missing; stat lines whose in-match id is not on the
    // given side's roster change nothing.
    void Record(const GameStats& stats, const std::string& homeClub, const Roster& homeRoster,
                const std::string& awayClub, const Roster& awayRoster);
};

// Every skater line ("wsk=", 26 fields) then every goalie line ("wgl=", 13
// fields), each ending with a newline; an empty table gives "".
std::string SerializeSeasonStatTable(const SeasonStatTable& table);
// Appends one line for key "wsk" or "wgl" with a valid value; anything else
// leaves the table unchanged. Returns whether a line was taken.
bool ParseSeasonStatLine(const std::string& key, const std::string& value, SeasonStatTable& table);
