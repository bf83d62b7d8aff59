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

// What a league dresses: forward lines (1..4 used) and defence pairs (1..3).
struct LeagueRules {
    int32_t forwardLines = 4;
    int32_t defencePairs = 3;
};

inline constexpr float kFwdLineShare[4] = {0.30f, 0.27f, 0.23f, 0.20f};
inline constexpr float kDefPairShare[3] = {0.40f, 0.34f, 0.26f};
// Per cent chances of 0 to 7 minor penalties in a game.
inline constexpr int kSimPenaltyWeights[8] = {5, 13, 21, 24, 19, 11, 5, 2};

struct SimSkaterSlot {
    const Player* player = nullptr;  // the roster's player; the roster outlives the slots
    bool home = false;
    float unitShare = 0.0f;    // the line's or pair's share of the club's skater ice time
    float playerShare = 0.0f;  // unit share / 3 for a forward, / 2 for a defenceman
    float goalWeight = 0.0f;
    float assistWeight = 0.0f;
    float shotWeight = 0.0f;
    float physicalWeight = 0.0f;  // hits and minor penalties
    float fightWeight = 0.0f;
    float blockWeight = 0.0f;
    float takeawayWeight = 0.0f;
    float giveawayWeight = 0.0f;
    bool centre = false;
    float faceoffRating = 0.0f;  // centres only
    float powerPlayWeight = 0.0f;
    float penaltyKillWeight = 0.0f;
    int32_t unitIndex = 0;  // 0-based line (forwards) or pair (defence)
    bool forward = false;
};

// Which weight of a slot a deal follows.
enum class SimWeight { Goal, Assist, Shot, Physical, Fight, Block, Takeaway, Giveaway };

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

// The same draws over a list that stays as it is between them.
class SimFixedPicks {
public:
    explicit SimFixedPicks(std::span<const float> weights) : sums_(weights) {}
    int Pick(uint32_t& state) const { return sums_.Pick(state); }

private:
    SimRunningSums sums_;
};

// A club's forward lines and defence pairs picked by their share of the ice,
// the shares summed once for the many picks of a game: each pick is
// seasonstat_detail::SimLinePickUnit's over the same slots.
class SimUnitPicks {
public:
    void Assign(const std::vector<SimSkaterSlot>& slots);
    int Pick(bool forwards, uint32_t& state) const { return (forwards ? forwards_ : defence_).Pick(state); }

private:
    SimRunningSums forwards_, defence_;
    std::vector<float> shares_;
};

namespace seasonstat_detail {

std::vector<float> Weights(const std::vector<SimSkaterSlot>& slots, SimWeight which);

// Deals `count` events to the slots by weight, with replacement: one pick each.
void Distribute(const std::vector<SimSkaterSlot>& slots, SimWeight which, int32_t count, uint32_t& state,
                std::vector<int32_t>& out);

// A forward line or defence pair picked by its share of the ice, or -1 (and no
// draw) when the club has no slot of that kind.
int SimLinePickUnit(const std::vector<SimSkaterSlot>& slots, bool forwards, uint32_t& state);

}  // namespace seasonstat_detail

// One generator step, then (state >> 16) mod m.
uint32_t SimDraw(uint32_t& state, uint32_t m);
