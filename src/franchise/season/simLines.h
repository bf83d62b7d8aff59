// Full game statistics for a quick-simulated game: the score spread into a
// line for every dressed skater and the playing goalies, consistent with the
// score and drawn from the game's seed alone.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/gameStats.h"
#include "franchise/season/formRecords.h"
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
        SimUnitPicks units;
        std::vector<size_t> line;  // its skater line in the box score, per slot
        std::vector<int32_t> faceoffsTaken, faceoffsWon, goalsBySlot;
        std::vector<float> weights;  // the picks of one event: centres, assists, fights
    };
    Club home, away;
    // Per-slot tallies of the club being spread.
    std::vector<int32_t> shots, hits, penalties, blocks, takeaways, giveaways;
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
