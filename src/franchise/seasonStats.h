// One league's individual statistics for a season: a line per player and
// club, and the folding of one game's box score into them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/gameStats.h"
#include "franchise/season/statLineIndex.h"
#include "franchise/statCounterList.h"

struct Roster;

struct RecentSkaterGame {
    int32_t points = 0;
    int32_t plusMinus = 0;

    bool operator==(const RecentSkaterGame&) const = default;
};

struct RecentGoalieGame {
    int32_t saves = 0;
    int32_t shotsAgainst = 0;

    bool operator==(const RecentGoalieGame&) const = default;
};

struct SeasonSkaterLine {
    std::string club;
    std::string name;
    int32_t number = 0;
    uint64_t key = 0;
    int32_t clubCount = 1;  // club lines merged into this one; 1 for every stored line
    int32_t gamesPlayed = 0;
    // The counters of statCounterList.h, then the times.
    VELMORA_SKATER_COUNTERS(VELMORA_COUNTER_MEMBER)
    VELMORA_SKATER_TIMES(VELMORA_SEASON_TIME_MEMBER)  // seconds
    std::vector<RecentSkaterGame> recentGames;  // oldest first, at most 10

    // Defined in seasonStats.cpp: a record this size would otherwise be built,
    // copied, compared and destroyed again in every file that holds one.
    SeasonSkaterLine() noexcept;
    SeasonSkaterLine(const SeasonSkaterLine&);
    SeasonSkaterLine(SeasonSkaterLine&&) noexcept;
    SeasonSkaterLine& operator=(const SeasonSkaterLine&);
    SeasonSkaterLine& operator=(SeasonSkaterLine&&) noexcept;
    ~SeasonSkaterLine();
    bool operator==(const SeasonSkaterLine&) const;
};

struct SeasonGoalieLine {
    std::string club;
    std::string name;
    int32_t number = 0;
    uint64_t key = 0;
    int32_t clubCount = 1;
    int32_t gamesPlayed = 0;
    // The counters of statCounterList.h, then the time.
    VELMORA_GOALIE_COUNTERS(VELMORA_COUNTER_MEMBER)
    VELMORA_GOALIE_TIMES(VELMORA_SEASON_TIME_MEMBER)  // minutes
    std::vector<RecentGoalieGame> recentGames;

    // Defined in seasonStats.cpp: a record this size would otherwise be built,
    // copied, compared and destroyed again in every file that holds one.
    SeasonGoalieLine() noexcept;
    SeasonGoalieLine(const SeasonGoalieLine&);
    SeasonGoalieLine(SeasonGoalieLine&&) noexcept;
    SeasonGoalieLine& operator=(const SeasonGoalieLine&);
    SeasonGoalieLine& operator=(SeasonGoalieLine&&) noexcept;
    ~SeasonGoalieLine();
    bool operator==(const SeasonGoalieLine&) const;
};

constexpr size_t kRecentGamesKept = 10;

// The season line with one game added: a copy of the line (a new empty line
// when there is none) with every counter and time of the game summed in and
// one more game played when he was on the ice at all. The club, name, number,
// key, club count, fights and recent games stay the line's. The inputs are
// unchanged.
SeasonSkaterLine MergeSkaterGame(const SeasonSkaterLine* season, const PlayerStatLine& game);

struct SeasonStatTable;

// Where one club's match roster found its lines in a table: a hint per
// skater place and goalie place, kept by a caller that folds the same roster
// game after game.
struct StatLineHints {
    const SeasonStatTable* table = nullptr;
    std::vector<season::StatLineHint> skaters;
    std::vector<season::StatLineHint> goalies;
};

struct SeasonStatTable {
    std::vector<SeasonSkaterLine> skaters;
    std::vector<SeasonGoalieLine> goalies;

    // Folds one game into the table: lines are found by (number, club, name)
    // and created when missing; stat lines whose in-match id is not on the
    // given side's roster change nothing.
    void Record(const GameStats& stats, const std::string& homeClub, const Roster& homeRoster,
                const std::string& awayClub, const Roster& awayRoster);
    // The same fold, each side's lines first looked for where its hints say
    // (hints of another table count as none); the hints are brought up to date.
    void Record(const GameStats& stats, const std::string& homeClub, const Roster& homeRoster,
                const std::string& awayClub, const Roster& awayRoster, StatLineHints& homeHints,
                StatLineHints& awayHints);

    // The skater lines in leader order: most points, then most goals, then
    // name (byte order); lines equal on all three keep table order.
    std::vector<const SeasonSkaterLine*> TopScorers() const;
    // The goalie lines with at least minGames games, most wins first, then
    // name; ties keep table order.
    std::vector<const SeasonGoalieLine*> TopGoalies(int32_t minGames) const;

    // Two tables are equal when their lines are; the look-up cache below is
    // never saved and never compared.
    bool operator==(const SeasonStatTable& other) const {
        return skaters == other.skaters && goalies == other.goalies;
    }

    // Transient: where Record finds the lines, a cache that checks itself
    // against the lists, which may be changed freely between games.
    season::StatLineIndex<SeasonSkaterLine> skaterIndex;
    season::StatLineIndex<SeasonGoalieLine> goalieIndex;
};
