// The pregame board of a match as plain data: one club's top lines, pairs
// and goalies as rows with ratings or season figures, form and star marks,
// the six cells a row shows, and the club's record texts. Pure functions,
// tested without a window; the drawing only places what these return.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "franchise/season.h"
#include "franchise/season/formRecords.h"
#include "league/roster.h"

namespace ui {

// What one side's board is built from. The pointers are not owned and may
// be null (no season block, no form).
struct PregameInputs {
    Roster roster;
    const SeasonTeamLines* seasonStats = nullptr;
    const RosterStreaks* streaks = nullptr;
    std::int32_t starLow = 1000;   // above it: a star
    std::int32_t starHigh = 1000;  // above it: a superstar
    std::int32_t starterGoalie = 0;
    TeamRecordFacts record;
};

enum class PregameKind : std::int32_t { Forward = 0, Defense = 1, Goalie = 2 };

// One player line of the board.
struct PregameRow {
    PregameKind kind = PregameKind::Forward;
    std::string group;          // "LINE 2" / "PAIR 1" on a group's first row, else empty
    std::int32_t groupIndex = 0;  // 0-based line or pair; 0 for goalies
    bool empty = false;         // the place holds no player

    std::uint64_t playerKey = 0;
    std::int32_t skinTone = -1;
    std::int32_t nationality = 0;  // index into the 62 nations
    char hand = 'L';
    std::int32_t jersey = 0;
    std::int32_t slot = 1;  // 0 LW, 1 C, 2 RW, 3 LD, 4 RD; 1 on goalie rows
    std::string name;

    std::int32_t overall = 0;
    std::string archetype;  // three-letter code; empty for goalies

    bool hasSeason = false;  // the side has season figures, found for this player or not
    std::int32_t gamesPlayed = 0;
    std::int32_t goals = 0;
    std::int32_t assists = 0;
    std::int32_t points = 0;
    std::int32_t plusMinus = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t shutouts = 0;
    float goalsAgainstAverage = 0.0f;
    float savePercent = 0.0f;  // 0..100

    std::int32_t recentGames = 0;  // at most 10
    std::int32_t recentA = 0;      // skaters: points over the recent games
    std::int32_t recentB = 0;      // skaters: the second figure of each recent game
    std::int32_t recentSaves = 0;
    std::int32_t recentShots = 0;

    // Above 0 hot, below 0 cold; 0 as well where the last-ten column shows no
    // games, so a mark always stands beside the games it comes from.
    std::int32_t streak = 0;
    std::int32_t starTier = 0;
    bool inHotGroup = false;
    bool groupHot = false;
    bool starter = false;  // goalie rows only
};

// One club: 12 forward rows, 6 defence rows, 2 goalie rows, in that order.
struct PregameBoard {
    std::vector<PregameRow> rows;
    bool hasStats = false;
    TeamRecordFacts record;
};

inline constexpr int kPregameForwardRows = kForwardLines * kForwardsPerLine;
inline constexpr int kPregameDefenseRows = kDefencePairs * kDefencePerPair;
inline constexpr int kPregameGoalieRows = kRosterGoalies;
inline constexpr int kPregameRowCount = kPregameForwardRows + kPregameDefenseRows + kPregameGoalieRows;

// The texts of one row in column order; the sixth is the last-ten column.
using PregameCells = std::array<std::string, 6>;

PregameBoard PregameBoardFor(const PregameInputs& inputs);

// Some row of the board carries a form mark (a streak or a hot line), so its
// legend has marks to explain.
bool PregameShowsForm(const PregameBoard& board);

// season false: the ratings columns (overall, archetype or "G", then "-");
// true: the season columns of a skater or a goalie.
PregameCells PregameCellsFor(const PregameRow& row, bool season);

// "RECORD: 2-1-1 (7 PTS)"; empty before the first game.
std::string PregameRecordText(const TeamRecordFacts& record);
// "LAST 4: 2-1-1" (wins, losses, ties of the listed results); empty without results.
std::string PregameLast10Text(const TeamRecordFacts& record);

// A side's form headline: "WON 4 STRAIGHT", "LOST 3 STRAIGHT", "LOST 4 OF 5",
// "WON 4 OF 5", or empty.
std::string PregameStreakText(const TeamStreakFacts& streak);

// The portrait cache key of a row: its player key, or, for a row without one,
// a key made from the side (0 away, 1 home), the name bytes and the jersey.
std::uint64_t PregamePortraitKey(const PregameRow& row, int side);

}  // namespace ui
