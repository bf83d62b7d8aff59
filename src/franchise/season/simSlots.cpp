// The dressed skaters of a simulated game and the picks that deal its events.
#include "franchise/season/simSlots.h"

#include <algorithm>
#include <array>
#include <span>

#include "franchise/season/seasonRandom.h"
#include "franchise/season/streaks.h"
#include "league/generatorHash.h"

namespace {

// The form bonus of a grade: full and half (rounded away from zero).
int32_t FullBonus(int32_t grade) {
    static constexpr int32_t kBonus[4] = {0, 4, 7, 11};
    const int32_t m = std::min(grade < 0 ? (grade < -3 ? 3 : -grade) : grade, 3);
    return grade < 0 ? -kBonus[m] : kBonus[m];
}

int32_t HalfBonus(int32_t full) { return full > 0 ? (full + 1) / 2 : (full < 0 ? (full - 1) / 2 : 0); }

bool FullForKind(int32_t kind, int rating) {
    switch (kind) {
    case 1:  // scoring
        return rating == 4 || rating == 7 || rating == 8;
    case 2:  // playmaking
        return rating == 4 || rating == 5 || rating == 6;
    case 3:  // defensive
        return rating == 4 || rating == 12 || rating == 13;
    default:
        return true;
    }
}

// The 14 ratings as the game uses them: form and the hot group applied.
// Wide, so ratings a save damaged cannot overflow the sums below.
std::array<int64_t, SkaterRatings::kCount> FormRatings(const Player& p, const RosterStreaks& streaks) {
    // Read by name in index order: a game asks this of every dressed skater.
    const SkaterRatings& q = p.ratings;
    std::array<int64_t, SkaterRatings::kCount> r{q.Speed,       q.Acceleration, q.Agility,      q.Endurance,
                                                 q.Offense,     q.Passing,      q.PuckControl,  q.ShotPower,
                                                 q.ShotAccuracy, q.Checking,    q.Strength,     q.Aggression,
                                                 q.Defense,     q.StickChecking};
    const FormLine* form = FormOf(streaks, p.id);
    const int32_t grade = form ? form->grade : 0;
    const int32_t kind = form ? form->kind : 0;
    if (grade != 0) {
        const int32_t full = FullBonus(grade), half = HalfBonus(full);
        for (int i = 0; i < SkaterRatings::kCount; ++i) {
            auto& v = r[static_cast<size_t>(i)];
            v = gen::ClampRating(v + (FullForKind(kind, i) ? full : half));
        }
    }
    if (std::find(streaks.hotGroup.begin(), streaks.hotGroup.end(), p.id) != streaks.hotGroup.end())
        for (auto& v : r) v = gen::ClampRating(v + 2);
    return r;
}

enum Rating { kSpeed, kAcceleration, kAgility, kEndurance, kOffense, kPassing, kPuckControl, kShotPower,
              kShotAccuracy, kChecking, kStrength, kAggression, kDefense, kStickChecking };

float F(int64_t v) { return static_cast<float>(v); }

float PowerPlayWeight(int64_t offense, int unit) {
    return std::max(0.0f, F(std::clamp<int64_t>(offense, 0, 100)) / 100.0f * 4.0f - 1.3f * F(unit));
}

float PenaltyKillWeight(int64_t defense, int unit) {
    return std::max(0.0f, F(std::clamp<int64_t>(defense, 0, 100)) / 100.0f * 3.5f - 0.9f * F(unit));
}

float FightWeight(const std::array<int64_t, SkaterRatings::kCount>& r, float s, const Player& p) {
    const float w = (F(2 * r[kAggression] + r[kStrength]) + 0.5f * F(r[kChecking])) * s;
    return p.archetype == Archetype::Enforcer ? w * 3.0f : w;
}

// The slot is filled where it stays: built aside and copied in, its many
// small fields were read back through stores not yet done.
void FillForwardSlot(SimSkaterSlot& slot, const Player& p, bool home, int line, float total,
                     const RosterStreaks& streaks) {
    const auto r = FormRatings(p, streaks);
    const float s = kFwdLineShare[line] / total * 0.6f;
    slot.player = &p;
    slot.home = home;
    slot.goalWeight = F(r[kOffense] + r[kShotAccuracy] + r[kShotPower]) * s;
    slot.assistWeight = F(r[kOffense] + r[kPassing] + r[kPuckControl]) * s;
    slot.shotWeight = F(r[kOffense] + r[kShotAccuracy]) * s;
    slot.physicalWeight = F(r[kStrength] + r[kChecking] + r[kAggression]) * s;
    slot.fightWeight = FightWeight(r, s, p);
    slot.blockWeight = slot.takeawayWeight = F(r[kDefense] + r[kStickChecking]) * s;
    slot.giveawayWeight = F(100 - r[kPuckControl] / 2) * s;
    slot.centre = p.role == LineupRole::Center;
    if (slot.centre) slot.faceoffRating = 0.4f * F(r[kStickChecking]) + 0.4f * F(r[kStrength]) + 0.2f * F(r[kAgility]);
    slot.powerPlayWeight = PowerPlayWeight(r[kOffense], line);
    slot.penaltyKillWeight = PenaltyKillWeight(r[kDefense], line);
    slot.unitShare = s;
    slot.playerShare = s / 3.0f;
    slot.unitIndex = line;
    slot.forward = true;
}

void FillDefenceSlot(SimSkaterSlot& slot, const Player& p, bool home, int pair, float total,
                     const RosterStreaks& streaks) {
    const auto r = FormRatings(p, streaks);
    const float s = kDefPairShare[pair] / total * (1.0f - 0.6f);
    slot.player = &p;
    slot.home = home;
    slot.goalWeight = 0.7f * s * F(r[kOffense] + r[kShotPower]);
    slot.assistWeight = F(r[kOffense] + r[kPassing]) * 1.9f * s;
    slot.shotWeight = F(r[kOffense] + r[kShotPower]) * s;
    slot.physicalWeight = F(r[kStrength] + r[kChecking] + r[kAggression]) * 1.3f * s;
    slot.fightWeight = FightWeight(r, s, p);
    slot.blockWeight = 2.2f * s * F(r[kDefense] + r[kStickChecking]);
    slot.takeawayWeight = F(r[kDefense] + r[kStickChecking]) * 1.2f * s;
    slot.giveawayWeight = s * F(100 - r[kPuckControl] / 2);
    slot.powerPlayWeight = PowerPlayWeight(r[kOffense], pair);
    slot.penaltyKillWeight = PenaltyKillWeight(r[kDefense], pair);
    slot.unitShare = s;
    slot.playerShare = s / 2.0f;
    slot.unitIndex = pair;
    slot.forward = false;
}

float WeightOf(const SimSkaterSlot& s, SimWeight which) {
    switch (which) {
    case SimWeight::Goal: return s.goalWeight;
    case SimWeight::Assist: return s.assistWeight;
    case SimWeight::Shot: return s.shotWeight;
    case SimWeight::Physical: return s.physicalWeight;
    case SimWeight::Fight: return s.fightWeight;
    case SimWeight::Block: return s.blockWeight;
    case SimWeight::Takeaway: return s.takeawayWeight;
    case SimWeight::Giveaway: return s.giveawayWeight;
    }
    return 0.0f;
}

float PositiveSum(std::span<const float> weights) {
    float sum = 0.0f;
    for (float w : weights)
        if (w > 0.0f) sum += w;
    return sum;
}

// The pick itself, for a list whose positive sum is known to be above 0.
int PickWithSum(std::span<const float> weights, float sum, uint32_t& state) {
    const float target = F(SimDraw(state, 10000)) * sum / 10000.0f;
    float running = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0.0f) running += weights[i];
        if (running > target) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

// The running sums of the positive weights, added in list order as
// PickWithSum adds them, so every sum holds the same bits.
void FillRunningSums(std::span<const float> weights, float* sums) {
    float running = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0.0f) running += weights[i];
        sums[i] = running;
    }
}

// PickWithSum over running sums whose last is above 0. Positive weights only
// ever raise the sum, so the first place past the target is the count of the
// places not past it; counting them needs no chain of additions.
int PickFromRunningSums(std::span<const float> sums, uint32_t& state) {
    const float target = F(SimDraw(state, 10000)) * sums.back() / 10000.0f;
    size_t notPast = 0;
    for (const float sum : sums) notPast += sum > target ? 0u : 1u;
    return static_cast<int>(notPast == sums.size() ? sums.size() - 1 : notPast);
}

int PickWeighted(std::span<const float> weights, uint32_t& state) {
    if (weights.empty()) return -1;
    const float sum = PositiveSum(weights);
    if (!(sum > 0.0f)) return -1;
    return PickWithSum(weights, sum, state);
}

// A game deals thousands of picks over a club's eighteen or so slots: their
// weights sit on the stack unless a list is unusually long.
constexpr size_t kInlineWeights = 32;

}  // namespace

uint32_t SimDraw(uint32_t& state, uint32_t m) {
    state = LcgStep(state);
    return (state >> 16) % m;
}

std::vector<SimSkaterSlot> SimBuildSlots(const Roster& roster, bool home, const LeagueRules& rules,
                                         const RosterStreaks& streaks) {
    std::vector<SimSkaterSlot> slots;
    SimBuildSlotsInto(roster, home, rules, streaks, slots);
    return slots;
}

void SimBuildSlotsInto(const Roster& roster, bool home, const LeagueRules& rules, const RosterStreaks& streaks,
                       std::vector<SimSkaterSlot>& slots) {
    const int lines = std::clamp(rules.forwardLines, 1, kForwardLines);
    const int pairs = std::clamp(rules.defencePairs, 1, kDefencePairs);
    float forwardTotal = 0.0f, defenceTotal = 0.0f;
    for (int i = 0; i < lines; ++i) forwardTotal += kFwdLineShare[i];
    for (int j = 0; j < pairs; ++j) defenceTotal += kDefPairShare[j];
    slots.clear();
    size_t places = 0;
    for (int i = 0; i < lines; ++i) places += roster.lines[static_cast<size_t>(i)].size();
    for (int j = 0; j < pairs; ++j) places += roster.pairs[static_cast<size_t>(j)].size();
    slots.reserve(places);
    for (int i = 0; i < lines; ++i)
        for (const Player& p : roster.lines[static_cast<size_t>(i)])
            if (!p.IsEmpty()) FillForwardSlot(slots.emplace_back(), p, home, i, forwardTotal, streaks);
    for (int j = 0; j < pairs; ++j)
        for (const Player& p : roster.pairs[static_cast<size_t>(j)])
            if (!p.IsEmpty()) FillDefenceSlot(slots.emplace_back(), p, home, j, defenceTotal, streaks);
}

int SimLinePickWeighted(std::span<const float> weights, uint32_t& state) { return PickWeighted(weights, state); }

void SimRunningSums::Assign(std::span<const float> weights) {
    size_ = weights.size();
    if (size_ <= kInline) {
        heap_.clear();
        FillRunningSums(weights, inline_.data());
        return;
    }
    heap_.resize(size_);
    FillRunningSums(weights, heap_.data());
}

int SimRunningSums::Pick(uint32_t& state) const {
    const std::span<const float> s = sums();
    if (s.empty() || !(s.back() > 0.0f)) return -1;
    return PickFromRunningSums(s, state);
}

void SimUnitPicks::Assign(const std::vector<SimSkaterSlot>& slots) {
    for (const bool forwards : {true, false}) {
        shares_.clear();
        for (const SimSkaterSlot& s : slots) {
            if (s.forward != forwards || s.unitIndex < 0) continue;
            if (shares_.size() <= static_cast<size_t>(s.unitIndex))
                shares_.resize(static_cast<size_t>(s.unitIndex) + 1, 0.0f);
            shares_[static_cast<size_t>(s.unitIndex)] += s.unitShare;
        }
        (forwards ? forwards_ : defence_).Assign(shares_);
    }
}

namespace {

// The shares of a club whose line numbers run past the inline list.
int PickUnitOnHeap(const std::vector<SimSkaterSlot>& slots, bool forwards, uint32_t& state) {
    std::vector<float> units;
    for (const SimSkaterSlot& s : slots) {
        if (s.forward != forwards || s.unitIndex < 0) continue;
        if (units.size() <= static_cast<size_t>(s.unitIndex)) units.resize(static_cast<size_t>(s.unitIndex) + 1, 0.0f);
        units[static_cast<size_t>(s.unitIndex)] += s.unitShare;
    }
    return PickWeighted(units, state);
}

}  // namespace

namespace seasonstat_detail {

std::vector<float> Weights(const std::vector<SimSkaterSlot>& slots, SimWeight which) {
    std::vector<float> out;
    out.reserve(slots.size());
    for (const SimSkaterSlot& s : slots) out.push_back(WeightOf(s, which));
    return out;
}

void Distribute(const std::vector<SimSkaterSlot>& slots, SimWeight which, int32_t count, uint32_t& state,
                std::vector<int32_t>& out) {
    out.assign(slots.size(), 0);
    if (count <= 0) return;
    std::array<float, kInlineWeights> inline_{};
    std::vector<float> heap;
    std::span<const float> weights;
    if (slots.size() <= inline_.size()) {
        for (size_t i = 0; i < slots.size(); ++i) inline_[i] = WeightOf(slots[i], which);
        weights = std::span<const float>(inline_.data(), slots.size());
    } else {
        heap = Weights(slots, which);
        weights = heap;
    }
    // The weights never change while dealing, so neither do their sums.
    std::array<float, kInlineWeights> inlineSums{};
    std::vector<float> heapSums;
    float* sums = inlineSums.data();
    if (weights.size() > inlineSums.size()) {
        heapSums.resize(weights.size());
        sums = heapSums.data();
    }
    FillRunningSums(weights, sums);
    const std::span<const float> running(sums, weights.size());
    if (running.empty() || !(running.back() > 0.0f)) return;
    for (int32_t n = 0; n < count; ++n) ++out[static_cast<size_t>(PickFromRunningSums(running, state))];
}

int SimLinePickUnit(const std::vector<SimSkaterSlot>& slots, bool forwards, uint32_t& state) {
    // Asked four times a goal: the shares of the few lines stay on the stack.
    std::array<float, kInlineWeights> inline_{};
    size_t used = 0;
    for (const SimSkaterSlot& s : slots) {
        if (s.forward != forwards || s.unitIndex < 0) continue;
        if (static_cast<size_t>(s.unitIndex) >= inline_.size()) return PickUnitOnHeap(slots, forwards, state);
        used = std::max(used, static_cast<size_t>(s.unitIndex) + 1);
        inline_[static_cast<size_t>(s.unitIndex)] += s.unitShare;
    }
    if (used == 0) return -1;
    return PickWeighted(std::span<const float>(inline_.data(), used), state);
}

}  // namespace seasonstat_detail
