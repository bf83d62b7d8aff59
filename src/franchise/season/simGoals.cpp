// The goals of a quick-simulated game: their situations, their scorers and
// assists among the skaters on the ice, and the plus and minus they give.
#include <algorithm>

#include "franchise/season/simSide.h"

namespace simlines {
namespace {

// Goals a second on the power play and short-handed, against one at even
// strength: about a fifth of a season's goals come on the power play and a
// few in forty short-handed.
constexpr float kPowerPlayRate = 2.2f;
constexpr float kShortHandedRate = 0.25f;

float SecondsIn(const SimIce& ice, GoalKind kind, size_t slot) {
    switch (kind) {
    case GoalKind::PowerPlay: return ice.powerPlay[slot];
    case GoalKind::ShortHanded: return ice.penaltyKill[slot];
    case GoalKind::Even: break;
    }
    return ice.even[slot];
}

// The scorer: by the seconds he played in the situation times his finishing;
// by the seconds alone for a club whose ratings give nobody a chance, and
// anyone at all when nobody played in it.
int PickScorer(Side& side, GoalKind kind, uint32_t& state) {
    std::vector<float>& weights = side.weights;
    for (const bool byRating : {true, false}) {
        weights.clear();
        for (size_t i = 0; i < side.slots.size(); ++i)
            weights.push_back(SecondsIn(side.ice, kind, i) * (byRating ? side.slots[i].goalWeight : 1.0f));
        const int pick = SimLinePickWeighted(weights, state);
        if (pick >= 0) return pick;
    }
    weights.assign(side.slots.size(), 1.0f);
    return SimLinePickWeighted(weights, state);
}

// Marks the skaters on the ice with the scorer: his line and a pair at even
// strength (or his pair and a line), his unit on special teams.
void MarkOnIce(Side& side, size_t scorer, GoalKind kind, uint32_t& state) {
    const SimSkaterSlot& s = side.slots[scorer];
    side.onIce.assign(side.slots.size(), 0);
    if (kind == GoalKind::Even) {
        const int forwards = s.forward ? s.unitIndex : side.linePicks.Pick(state);
        const int defence = s.forward ? side.pairPicks.Pick(state) : s.unitIndex;
        for (size_t j = 0; j < side.slots.size(); ++j)
            side.onIce[j] = side.slots[j].unitIndex == (side.slots[j].forward ? forwards : defence) ? 1 : 0;
    } else {
        const bool powerPlay = kind == GoalKind::PowerPlay;
        const int32_t unit = powerPlay ? s.powerPlayUnit : s.penaltyKillUnit;
        for (size_t j = 0; j < side.slots.size() && unit >= 0; ++j)
            side.onIce[j] = (powerPlay ? side.slots[j].powerPlayUnit : side.slots[j].penaltyKillUnit) == unit ? 1 : 0;
    }
    side.onIce[scorer] = 1;
}

// None, one or two of the scorer's teammates on the ice, each at most once,
// by their playmaking.
void Assists(Side& side, size_t scorer, GoalKind kind, GameStats& stats, uint32_t& state) {
    const uint32_t r = SimDraw(state, 100);
    const int count = r < 5 ? 0 : (r < 25 ? 1 : 2);
    std::vector<float>& weights = side.weights;
    weights.clear();
    for (size_t j = 0; j < side.slots.size(); ++j)
        weights.push_back(side.onIce[j] != 0 && j != scorer ? side.slots[j].assistWeight : 0.0f);
    for (int k = 0; k < count; ++k) {
        const int pick = SimLinePickWeighted(weights, state);
        if (pick < 0) return;
        weights[static_cast<size_t>(pick)] = 0.0f;
        PlayerStatLine& line = stats.skaters[side.line[static_cast<size_t>(pick)]];
        ++line.assists;
        if (kind == GoalKind::PowerPlay) ++line.powerPlayPoints;
        else if (kind == GoalKind::ShortHanded) ++line.shortHandedPoints;
    }
}

// Even-strength and short-handed goals count for the skaters on the ice, a
// power-play goal for nobody. The scored-on club's line and pair, or its
// power-play unit, are picked by the seconds they played.
void PlusMinus(Side& side, Side& other, GoalKind kind, GameStats& stats, uint32_t& state) {
    if (kind == GoalKind::PowerPlay) return;
    for (size_t j = 0; j < side.slots.size(); ++j)
        if (side.onIce[j] != 0) ++stats.skaters[side.line[j]].plusMinus;
    if (kind == GoalKind::Even) {
        const int forwards = other.linePicks.Pick(state);
        const int defence = other.pairPicks.Pick(state);
        for (size_t j = 0; j < other.slots.size(); ++j) {
            const SimSkaterSlot& s = other.slots[j];
            if (s.unitIndex == (s.forward ? forwards : defence)) --stats.skaters[other.line[j]].plusMinus;
        }
        return;
    }
    const int unit = other.powerPlayPicks.Pick(state);
    for (size_t j = 0; j < other.slots.size() && unit >= 0; ++j)
        if (other.slots[j].powerPlayUnit == unit) --stats.skaters[other.line[j]].plusMinus;
}

}  // namespace

void DrawGoalKinds(Side& side, const Side& other, float gameSeconds, uint32_t& state) {
    const auto powerPlay = static_cast<float>(other.penalties * kPenaltySeconds);
    const auto shortHanded = static_cast<float>(side.penalties * kPenaltySeconds);
    const float even = std::max(0.0f, gameSeconds - powerPlay - shortHanded);
    const float weights[3] = {even, powerPlay * kPowerPlayRate, shortHanded * kShortHandedRate};
    const SimRunningSums chances(weights);
    int32_t powerPlaysLeft = other.penalties, shortHandedLeft = side.penalties;
    side.goalKinds.assign(static_cast<size_t>(std::max(0, side.goals)), static_cast<uint8_t>(GoalKind::Even));
    side.powerPlayGoals = 0;
    for (uint8_t& kind : side.goalKinds) {
        const int pick = chances.Pick(state);
        if (pick == 1 && powerPlaysLeft > 0) {
            --powerPlaysLeft;
            ++side.powerPlayGoals;
            kind = static_cast<uint8_t>(GoalKind::PowerPlay);
        } else if (pick == 2 && shortHandedLeft > 0) {
            --shortHandedLeft;
            kind = static_cast<uint8_t>(GoalKind::ShortHanded);
        }
    }
    // A power-play goal ends its minor with some of its two minutes left.
    side.powerPlaySeconds = powerPlay;
    for (int32_t g = 0; g < side.powerPlayGoals; ++g)
        side.powerPlaySeconds -= static_cast<float>(1 + SimDraw(state, kPenaltySeconds - 1));
    side.powerPlaySeconds = std::max(0.0f, side.powerPlaySeconds);
}

void ScoreGoals(Side& side, Side& other, GameStats& stats, uint32_t& state) {
    side.goalsBySlot.assign(side.slots.size(), 0);
    if (side.slots.empty()) return;
    for (const uint8_t code : side.goalKinds) {
        const auto kind = static_cast<GoalKind>(code);
        const int picked = PickScorer(side, kind, state);
        if (picked < 0) continue;
        const auto scorer = static_cast<size_t>(picked);
        MarkOnIce(side, scorer, kind, state);
        ++side.goalsBySlot[scorer];
        PlayerStatLine& line = stats.skaters[side.line[scorer]];
        ++line.goals;
        if (kind == GoalKind::PowerPlay) {
            ++line.powerPlayGoals;
            ++line.powerPlayPoints;
        } else if (kind == GoalKind::ShortHanded) {
            ++line.shortHandedGoals;
            ++line.shortHandedPoints;
        }
        Assists(side, scorer, kind, stats, state);
        PlusMinus(side, other, kind, stats, state);
    }
}

}  // namespace simlines
