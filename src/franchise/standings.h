// The league table: fixtures, results, standings rows and their ranking.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScheduledGame {
    int32_t day = 0;  // game-day index, 0 for the first game day (-1 for playoff games built on the fly)
    std::string home;
    std::string away;

    bool operator==(const ScheduledGame&) const = default;
};

struct GameResult {
    std::string home;
    std::string away;
    int32_t homeGoals = 0;
    int32_t awayGoals = 0;
    bool overtime = false;  // decided after regulation
    int32_t periods = 3;    // periods played; 3 when nothing else is known

    bool operator==(const GameResult&) const = default;
};

struct StandingsRow {
    std::string club;
    int32_t gamesPlayed = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t ties = 0;
    int32_t goalsFor = 0;
    int32_t goalsAgainst = 0;

    bool operator==(const StandingsRow&) const = default;
};

// Points: 3 a win, 1 a tie.
int32_t StandingsPoints(const StandingsRow& row);

// True when a ranks before b: more points, more wins, larger goal difference,
// more goals for, then the smaller club id in byte order (a prefix first).
// A total order on rows with distinct club ids.
bool StandingsBetter(const StandingsRow& a, const StandingsRow& b);

struct Standings {
    // At most one row per club, in the order the clubs first appeared.
    std::vector<StandingsRow> rows;

    // Adds one result; an empty id or a club playing itself changes nothing.
    // Overtime and periods play no part.
    void Record(const GameResult& result);
    // Record of each result in turn, the clubs' rows found through an index
    // rather than a walk of the table per result: a save replays whole seasons.
    void RecordEach(const std::vector<GameResult>& results);
    // A copy of the rows, best first; the table itself keeps its order.
    std::vector<StandingsRow> Sorted() const;

    bool operator==(const Standings&) const = default;
};
