// The records the history archive hands back: runs, career seasons and
// career totals, the last meeting of two clubs, and which archived games a
// career query counts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Game kind of an archived game: the value of every Playoff column.
inline constexpr int32_t kGameKindRegular = 0;
inline constexpr int32_t kGameKindPlayoff = 1;
inline constexpr int32_t kGameKindCup = 2;

// Which archived games a career query counts. Regular also counts the playoff
// games of runs in a college tier (league code COLLEGE_TIER_n). Any other
// value is accepted and counts no game.
enum class CareerContext : int32_t {
    Regular = 0,
    Playoff = 1,
    Cup = 2,
};

// One franchise or single-season run as the user started it. Valid run ids
// are 1 and up and never reused; 0 means no run.
struct HistoryRun {
    int32_t runId = -1;
    std::string mode;        // "season" or "franchise"
    std::string league;      // league code of the user's club at the start
    std::string playerTeam;  // the user's club id
    int32_t startYear = 0;

    bool operator==(const HistoryRun&) const = default;
};

// The totals every career reader sums for a skater. Times are whole
// seconds, truncated.
struct CareerSkaterTotals {
    int32_t gamesPlayed = 0;
    int32_t goals = 0;
    int32_t assists = 0;
    int32_t plusMinus = 0;
    int32_t penaltyMinutes = 0;
    int32_t shots = 0;
    int32_t hits = 0;
    int32_t blockedShots = 0;
    int32_t takeaways = 0;
    int32_t giveaways = 0;
    int32_t faceoffsWon = 0;
    int32_t faceoffsLost = 0;  // taken minus won
    int32_t powerPlayGoals = 0;
    int32_t powerPlayPoints = 0;
    int32_t shortHandedGoals = 0;
    int32_t shortHandedPoints = 0;
    int32_t gameWinningGoals = 0;
    int32_t overtimeGoals = 0;
    int64_t timeOnIce = 0;

    bool operator==(const CareerSkaterTotals&) const = default;
};

struct CareerGoalieTotals {
    int32_t gamesPlayed = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t ties = 0;
    int32_t shutouts = 0;
    int32_t saves = 0;
    int32_t shotsAgainst = 0;
    int32_t goalsAgainst = 0;
    int64_t secondsPlayed = 0;  // the minutes sum times 60, truncated

    bool operator==(const CareerGoalieTotals&) const = default;
};

// Where a season of a career was played: one season at one club (and, for
// some readers, one game kind or one league).
struct CareerSeasonPlace {
    int32_t seasonYear = 0;
    std::string league;    // feeder rows only
    bool playoff = false;  // kind-split readers only
    bool cup = false;      // kind-split readers only
    std::string club;

    bool operator==(const CareerSeasonPlace&) const = default;
};

// Who a row of the all-time table is: the name and club the player last
// played under.
struct CareerIdentity {
    uint64_t key = 0;
    std::string name;
    std::string club;
    int32_t seasons = 0;  // distinct seasons with at least one line

    bool operator==(const CareerIdentity&) const = default;
};

// One skater's totals for one season.
struct CareerSkaterSeason : CareerSeasonPlace, CareerSkaterTotals {
    int64_t powerPlayTimeOnIce = 0;
    int64_t shortHandedTimeOnIce = 0;

    bool operator==(const CareerSkaterSeason&) const = default;
};

struct CareerGoalieSeason : CareerSeasonPlace, CareerGoalieTotals {
    bool operator==(const CareerGoalieSeason&) const = default;
};

// One row of the all-time skater and goalie tables.
struct CareerSkaterLine : CareerIdentity, CareerSkaterTotals {
    bool operator==(const CareerSkaterLine&) const = default;
};

struct CareerGoalieLine : CareerIdentity, CareerGoalieTotals {
    bool operator==(const CareerGoalieLine&) const = default;
};

struct CareerTable {
    std::vector<CareerSkaterLine> skaters;
    std::vector<CareerGoalieLine> goalies;
};

// Games each skater played before a season, by player key.
using GamesBeforeMap = std::map<uint64_t, int32_t>;

// The latest archived regular-season game of two clubs in a season.
struct LastMeeting {
    bool found = false;
    std::string homeClub;
    std::string awayClub;
    int32_t homeGoals = 0;
    int32_t awayGoals = 0;
    std::string topScorer;  // most points in that game, ties by name
    int32_t topScorerPoints = 0;

    bool operator==(const LastMeeting&) const = default;
};
