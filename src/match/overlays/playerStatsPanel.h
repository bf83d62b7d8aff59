// The player statistics panel without a renderer: the forty roster slots of a
// match, the rows a game lists, the row labels, the three views (this game,
// the season with the game counted in or a projected season, the ratings)
// as label and value texts, the panel's keys, and the made-up seasons of
// skaters and goalies for clubs that bring no statistics.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/gameStats.h"
#include "franchise/season/formRecords.h"
#include "franchise/seasonStats.h"
#include "league/roster.h"

class RinkModel;

namespace rink {

// Slots 0..19 are the home side, 20..39 the away side; within a side 0..11
// the forwards line by line, 12..17 the defence pair by pair, 18 and 19 the goalies.
inline constexpr int kStatsSlots = 40;

enum class SlotKind : std::int32_t { Forward = 0, Defence = 1, Goalie = 2 };

struct SlotPlace {
    bool home = true;
    SlotKind kind = SlotKind::Forward;
    std::int32_t unit = 0;      // forward line, defence pair or goalie slot
    std::int32_t position = 0;  // 0..2 in a line, 0..1 in a pair, 0 for a goalie
};

// The place of a slot number (clamped into 0..39).
SlotPlace PlaceOfSlot(int slot);
// The player id in that place of the roster (negative for an empty place).
std::int32_t SlotPlayerId(const Roster& roster, const SlotPlace& place);

// The slots the panel lists: those whose player has a skater or goalie line
// of his side in the game, or all forty when the game has no lines at all.
std::vector<std::int32_t> ListedSlots(const Roster& home, const Roster& away, const GameStats& game);

// "TOR LW #12 NAME" for a skater, "TOR G  #30 NAME" for a goalie; the row is
// clamped into the list, and an empty list labels the home first forward.
std::string PsRowLabel(const std::vector<std::int32_t>& slots, int row, const Roster& home, const Roster& away,
                       const std::string& homeAbbr, const std::string& awayAbbr);

// A whole made-up skater season. Times are minutes per game.
struct SynthSeasonLine {
    std::int32_t gamesPlayed = 0;
    std::int32_t goals = 0;
    std::int32_t assists = 0;
    std::int32_t plusMinus = 0;
    std::int32_t penaltyMinutes = 0;
    std::int32_t hits = 0;
    std::int32_t blockedShots = 0;
    std::int32_t takeaways = 0;
    std::int32_t giveaways = 0;
    std::int32_t faceoffsTaken = 0;
    std::int32_t faceoffsWon = 0;
    std::int32_t powerPlayGoals = 0;
    std::int32_t powerPlayPoints = 0;
    std::int32_t shortHandedGoals = 0;
    std::int32_t shortHandedPoints = 0;
    std::int32_t gameWinningGoals = 0;
    std::int32_t overtimeGoals = 0;
    std::int32_t shots = 0;
    float timeOnIcePerGame = 0.0f;
    float powerPlayTimePerGame = 0.0f;
    float penaltyKillTimePerGame = 0.0f;

    bool operator==(const SynthSeasonLine&) const = default;
};

// The season a skater of these ratings would have in that place of a club
// of that strength and league, in single precision. Seed 0 leaves out the
// random factors. Pure.
SynthSeasonLine SynthSkaterSeason(const SkaterRatings& ratings, LineupRole role, std::int32_t lineIndex,
                                  const std::string& league, std::uint32_t seed, std::int32_t clubStrength);

// A goalie's season record as the panel shows it.
struct GoalieSeasonFigures {
    std::int32_t gamesPlayed = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t ties = 0;
    std::int32_t shutouts = 0;
    std::int32_t saves = 0;
    std::int32_t shotsAgainst = 0;
    std::int32_t goalsAgainst = 0;
    float minutes = 0.0f;

    bool operator==(const GoalieSeasonFigures&) const = default;
};

// The projected season of a goalie in goalie slot 0 (starter) or 1.
GoalieSeasonFigures ProjectedGoalieSeason(const GoalieRatings& ratings, int goalieSlot, const std::string& league,
                                          std::int32_t clubStrength);

// (t1 + t2 + t3 + t4 + 3 t5 + 3 t6) / 10 of the club's roster template.
std::int32_t ClubStrength(const std::string& clubId);

// Value texts: "+3", "0", "-2"; "7-5"; "58.3" (0.0 when the divisor is below 1).
std::string PlusMinusText(std::int32_t value);
std::string FaceoffText(std::int32_t won, std::int32_t taken);
std::string PercentText(std::int32_t part, std::int32_t whole);

struct StatRow {
    std::string label;
    std::string value;
    bool highlight = false;  // the OVERALL value
};

std::vector<StatRow> SkaterGameRows(const PlayerStatLine& line);
std::vector<StatRow> GoalieGameRows(const GoalieStatLine& line);
// The season view: a season line with this game merged in, or a projection.
std::vector<StatRow> SkaterSeasonRows(const SeasonSkaterLine& line);
std::vector<StatRow> SkaterProjectedRows(const SynthSeasonLine& line);
std::vector<StatRow> GoalieSeasonRows(const GoalieSeasonFigures& figures);
std::vector<StatRow> SkaterRatingRows(const SkaterRatings& ratings);
std::vector<StatRow> GoalieRatingRows(const GoalieRatings& ratings);

// What the panel reads of the match.
struct PlayerStatsSource {
    const Roster* roster[2] = {nullptr, nullptr};  // [0] home, [1] away
    std::string abbr[2] = {"HOM", "AWY"};
    const GameStats* game = nullptr;
    const SeasonTeamLines* season[2] = {nullptr, nullptr};
    bool cupGame = false;
    std::int32_t goalieInNet[2] = {0, 0};
    const RosterStreaks* streaks[2] = {nullptr, nullptr};
};

// The source from a running match (its rosters, box score, configuration
// and starting goalies).
PlayerStatsSource PlayerStatsSourceOf(const RinkModel& match);

// Everything the panel draws, as texts.
struct PlayerStatsPage {
    std::vector<std::string> rows;  // labels of the listed players
    std::int32_t selected = 0;      // the cursor clamped into the rows
    std::string tabs[3];            // "GAME", the season view's name, "ATTRIBUTES"
    std::int32_t streak = 0;        // above 0 hot, below 0 cold
    std::string heading;            // the selected row's label
    std::string role;               // "L2  Playmaker  CAN  AGE 24  L-SHOT"
    std::string build;              // "6'2  205 LB"
    std::vector<StatRow> stats;
};

PlayerStatsPage BuildPlayerStatsPage(const PlayerStatsSource& source, int cursor, int view);

// The first list row shown: cursor - visible / 2, kept within 0..rows - visible.
int PlayerListFirstRow(int cursor, int visible, int rows);

struct PlayerStatsStep {
    bool close = false;
    std::int32_t cursor = 0;
    std::int32_t view = 0;
};

// Back or menu closes and changes nothing else; otherwise up and down move
// the cursor with wrap-around over rowCount rows, left, right and confirm
// turn the view.
PlayerStatsStep StepPlayerStats(std::int32_t cursor, std::int32_t view, int rowCount, const FrameButtons& keys);

}  // namespace rink
