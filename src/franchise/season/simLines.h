// Full game statistics for a quick-simulated game: the score spread into a
// line for every dressed skater and the playing goalies, consistent with the
// score and drawn from the game's seed alone. Each goal is scored in its
// situation (even strength, power play, short-handed) by a skater on the ice
// for it and assisted by his linemates there; the game's seconds, shots,
// hits, blocks, turnovers, penalties and faceoffs fall to the skaters by the
// time their lines, pairs and special units play and by their ratings.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/gameStats.h"
#include "franchise/season/formRecords.h"
#include "franchise/season/simIce.h"
#include "franchise/season/simSlots.h"
#include "franchise/standings.h"
#include "league/roster.h"

// Goals a side may hold when its lines are spread: what a season file
// stores. A damaged result beyond it is spread as this many.
inline constexpr int32_t kSimMaxGoals = 999;

// Room a caller that spreads many games keeps from game to game: each game
// is dealt into the same lists, the box score's lines and their names
// included, instead of allocating them afresh.
struct SimLinesScratch {
    // One club's working lists.
    struct Club {
        RosterStreaks streaks;
        std::vector<SimSkaterSlot> slots;
        SimIce ice;
        // The lines, pairs and special units picked by the seconds they play.
        SimRunningSums linePicks, pairPicks, powerPlayPicks, penaltyKillPicks;
        std::vector<size_t> line;  // its skater line in the box score, per slot
        std::vector<int32_t> goalsBySlot;
        std::vector<uint8_t> goalKinds;  // each goal's situation, in the order scored
        std::vector<uint8_t> onIce;      // per slot, for the goal being credited
        std::vector<float> weights;      // the picks of one event: scorers, assists, fights
    };
    Club home, away;
    // Per-slot tallies of the club being spread.
    std::vector<int32_t> shots, hits, penalties, blocks, takeaways, giveaways;
    std::vector<float> dealWeights;
    std::vector<size_t> scorers;
    std::vector<int64_t> skaterKeys, goalieKeys;  // the side and id of each line opened, in line order
    GameStats stats;  // the last game's lines
};

// The game's lines. `homeForm` / `awayForm` are the clubs' season form, or
// null to draw form from the seed. With `fightsAllowed` false the fight picks
// are still drawn (so every other line stays the same) but no fight or fight
// penalty is recorded. Seed 0 plays as seed 1.
GameStats SimulateGameLines(const GameResult& result, const Roster& home, const Roster& away, uint32_t seed,
                            const LeagueRules& rules, const std::vector<SeasonFormEntry>* homeForm,
                            const std::vector<SeasonFormEntry>* awayForm, bool fightsAllowed);

// The same lines dealt into `scratch`; the box score returned is its
// `stats`, valid until the next game dealt into it.
const GameStats& SimulateGameLines(const GameResult& result, const Roster& home, const Roster& away, uint32_t seed,
                                   const LeagueRules& rules, const std::vector<SeasonFormEntry>* homeForm,
                                   const std::vector<SeasonFormEntry>* awayForm, bool fightsAllowed,
                                   SimLinesScratch& scratch);

// A game played on the rink with its takeaways and giveaways thinned to the
// scale of simulated games (about a quarter and a third kept); the same
// seed keeps the same ones.
GameStats ScalePlayedTurnovers(GameStats stats, uint32_t seed);
