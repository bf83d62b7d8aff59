// How a quick-simulated game sees a club's dressed skaters: every skater's
// share of the ice and his weights for goals, shots, hits, fights and the
// rest, and the weighted picks that deal a game's events among them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "franchise/season/formRecords.h"
#include "league/roster.h"

// What a league dresses: forward lines (1..4 used) and defence pairs (1..3);
// and, above 0, the largest share of his side's shots one skater may take.
// A league's rosters hold players of one level and need no such bound; a
// national team of one sniper among stand-ins would hand her a third of its
// shots.
struct LeagueRules {
    int32_t forwardLines = 4;
    int32_t defencePairs = 3;
    float shotShareCeiling = 0.0f;
};

// The bound national teams play their quick-simulated games with: about the
// share a league's busiest shooter takes of his club's shots.
inline constexpr float kNationalShotShareCeiling = 0.14f;

// Lowers the weights above `ceiling` of their sum to that share of the new
// sum, the others keeping theirs; nothing changes while none is above it or
// when no weight above it could be brought down (a share of a sum shared by
// too few).
void SimCapShares(std::vector<float>& weights, float ceiling);

inline constexpr float kFwdLineShare[4] = {0.30f, 0.27f, 0.23f, 0.20f};
inline constexpr float kDefPairShare[3] = {0.40f, 0.34f, 0.26f};
// Per cent chances of 0 to 7 minor penalties in a game.
inline constexpr int kSimPenaltyWeights[8] = {5, 13, 21, 24, 19, 11, 5, 2};

// The weights of goals, assists, shots and the other events are a skater's
// rates for each second he plays, from his form-adjusted ratings and his
// role; a game multiplies them by the seconds he gets in it.
struct SimSkaterSlot {
    const Player* player = nullptr;  // the roster's player; the roster outlives the slots
    bool home = false;
    float unitShare = 0.0f;    // the line's or pair's usual share of the club's skater ice time
    float playerShare = 0.0f;  // unit share / 3 for a forward, / 2 for a defenceman
    float goalWeight = 0.0f;
    float assistWeight = 0.0f;
    float shotWeight = 0.0f;
    float physicalWeight = 0.0f;  // hits and minor penalties
    float fightWeight = 0.0f;     // a whole game's, by the unit share
    float blockWeight = 0.0f;
    float takeawayWeight = 0.0f;
    float giveawayWeight = 0.0f;
    bool centre = false;
    float faceoffRating = 0.0f;  // every forward: a winger takes the draw when his centre is sent out
    float powerPlayWeight = 0.0f;    // his claim to a power-play unit
    float penaltyKillWeight = 0.0f;  // and to a penalty-kill unit
    int32_t unitIndex = 0;  // 0-based line (forwards) or pair (defence)
    bool forward = false;
    int32_t powerPlayUnit = -1;  // 0 or 1, -1 for none (SimChooseUnits)
    int32_t penaltyKillUnit = -1;
};

// The club's slots: forwards line by line in roster order, then defencemen
// pair by pair; empty places and places beyond the lines and pairs used give
// no slot. Ratings are raised or lowered by the players' form first.
std::vector<SimSkaterSlot> SimBuildSlots(const Roster& roster, bool home, const LeagueRules& rules,
                                         const RosterStreaks& streaks);
// The same slots written over `slots`, which keeps its room.
void SimBuildSlotsInto(const Roster& roster, bool home, const LeagueRules& rules, const RosterStreaks& streaks,
                       std::vector<SimSkaterSlot>& slots);

// One draw over the positive weights, -1 (and no draw) when none is positive.
int SimLinePickWeighted(std::span<const float> weights, uint32_t& state);

// Deals `count` events by the weights, with replacement, one pick each; the
// count of every place is written over `out`. Nothing is dealt (and nothing
// drawn) when no weight is positive.
void SimDeal(std::span<const float> weights, int32_t count, uint32_t& state, std::vector<int32_t>& out);

// The running sums of a list's positive weights, in list order. A pick is
// the first place whose running sum passes the drawn target, so a list that
// stays as it is between draws is summed once, not once per draw: the picks
// and the generator steps are those of SimLinePickWeighted over the list.
class SimRunningSums {
public:
    SimRunningSums() = default;
    explicit SimRunningSums(std::span<const float> weights) { Assign(weights); }
    // Sums kept within the object for lists of up to this many weights.
    static constexpr size_t kInline = 32;

    void Assign(std::span<const float> weights);
    // -1 (and no draw) for an empty list or one without a positive weight.
    int Pick(uint32_t& state) const;

private:
    std::span<const float> sums() const { return {heap_.empty() ? inline_.data() : heap_.data(), size_}; }

    std::array<float, kInline> inline_{};
    std::vector<float> heap_;
    size_t size_ = 0;
};

// One generator step, then (state >> 16) mod m.
uint32_t SimDraw(uint32_t& state, uint32_t m);
