// One club as the spreading of a quick-simulated game sees it, and the steps
// that deal its goals and faceoffs (simGoals.cpp, simFaceoffs.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/gameStats.h"
#include "franchise/season/simLines.h"

namespace simlines {

enum class GoalKind : uint8_t { Even, PowerPlay, ShortHanded };

inline constexpr int32_t kPenaltySeconds = 120;

// The club's lists are the scratch's.
struct Side {
    explicit Side(SimLinesScratch::Club& room)
        : streaks(room.streaks), slots(room.slots), ice(room.ice), linePicks(room.linePicks),
          pairPicks(room.pairPicks), powerPlayPicks(room.powerPlayPicks), penaltyKillPicks(room.penaltyKillPicks),
          line(room.line), goalsBySlot(room.goalsBySlot), goalKinds(room.goalKinds), onIce(room.onIce),
          weights(room.weights) {}

    bool home = false;
    int tally = 0;  // index of its team totals
    const Roster* roster = nullptr;
    const std::vector<SeasonFormEntry>* form = nullptr;
    RosterStreaks& streaks;
    std::vector<SimSkaterSlot>& slots;
    SimIce& ice;
    SimRunningSums& linePicks;
    SimRunningSums& pairPicks;
    SimRunningSums& powerPlayPicks;
    SimRunningSums& penaltyKillPicks;
    std::vector<size_t>& line;  // its skater line in the stats, per slot
    std::vector<int32_t>& goalsBySlot;
    std::vector<uint8_t>& goalKinds;
    std::vector<uint8_t>& onIce;
    std::vector<float>& weights;
    int32_t goals = 0;
    int32_t shots = 0;
    int32_t penalties = 0;  // minors taken
    float shotShareCeiling = 0.0f;  // LeagueRules'; 0 for none
    int32_t powerPlayGoals = 0;
    float powerPlaySeconds = 0.0f;  // with its opponent one short, each power play cut short by a goal
    int goalieLine = -1;            // the playing goalie's line, -1 for none
};

// The situation of each of the side's goals, drawn by the seconds of each
// and how much more often a power play scores; no more power-play goals than
// the opponent's minors and no more short-handed ones than its own. Then its
// power-play seconds: each minor's two minutes, less what a goal cut off.
void DrawGoalKinds(Side& side, const Side& other, float gameSeconds, uint32_t& state);

// Each of the side's goals to a skater on the ice in its situation, with his
// assists and, but on the power play, the plus and minus of both clubs'
// skaters on the ice. Both clubs' ice and lines are dealt and opened first.
void ScoreGoals(Side& side, Side& other, GameStats& stats, uint32_t& state);

// `count` draws between the two clubs, taken by the centres of the lines
// and units on the ice in each situation by its seconds.
void Faceoffs(Side& home, Side& away, uint32_t count, float evenSeconds, GameStats& stats, uint32_t& state);

}  // namespace simlines
