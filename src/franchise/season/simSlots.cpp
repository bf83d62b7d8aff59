// The dressed skaters of a simulated game and the picks that deal its events.
#include "franchise/season/simSlots.h"

#include <algorithm>
#include <array>
#include <functional>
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

// Ratings as a share of 100; a damaged save's negative ones count as none.
float Mean(int64_t a, int64_t b) { return std::max(0.0f, F(a + b) / 200.0f); }
float Mean(int64_t a, int64_t b, int64_t c) { return std::max(0.0f, F(a + b + c) / 300.0f); }

float FightWeight(const std::array<int64_t, SkaterRatings::kCount>& r, float s, const Player& p) {
    const float w = (F(2 * r[kAggression] + r[kStrength]) + 0.5f * F(r[kChecking])) * s;
    return p.archetype == Archetype::Enforcer ? w * 3.0f : w;
}

// How much a line's place counts against a skater's claim to a special unit:
// the top lines get the power play, the middle ones carry the kill.
constexpr float kPowerPlayLineBias[kForwardLines] = {0.0f, 6.0f, 12.0f, 18.0f};
constexpr float kPenaltyKillLineBias[kForwardLines] = {10.0f, 0.0f, 0.0f, 6.0f};
constexpr float kPowerPlayPairBias[kDefencePairs] = {0.0f, 6.0f, 12.0f};
constexpr float kPenaltyKillPairBias[kDefencePairs] = {0.0f, 0.0f, 8.0f};

// Finishing, shooting and playmaking grow faster than the ratings do, so
// that the league's best shooters score several times as often as its
// checkers.
float Squared(float x) { return x * x; }

// The slot is filled where it stays: built aside and copied in, its many
// small fields were read back through stores not yet done.
void FillForwardSlot(SimSkaterSlot& slot, const Player& p, bool home, int line, float total,
                     const RosterStreaks& streaks) {
    const auto r = FormRatings(p, streaks);
    const float s = kFwdLineShare[line] / total * 0.6f;
    slot.player = &p;
    slot.home = home;
    slot.centre = p.role == LineupRole::Center;
    slot.goalWeight = Squared(Mean(r[kOffense], r[kShotAccuracy], r[kShotPower]));
    slot.assistWeight = Squared(Mean(r[kOffense], r[kPassing], r[kPuckControl])) * (slot.centre ? 1.15f : 1.0f);
    slot.shotWeight = Squared(Mean(r[kOffense], r[kShotAccuracy])) * (slot.centre ? 0.9f : 1.0f);
    slot.physicalWeight = Squared(Mean(r[kStrength], r[kChecking], r[kAggression]));
    slot.fightWeight = FightWeight(r, s, p);
    slot.blockWeight = slot.takeawayWeight = Mean(r[kDefense], r[kStickChecking]);
    slot.giveawayWeight = F(100 - r[kPuckControl] / 2) / 100.0f;
    slot.faceoffRating = 0.4f * F(r[kStickChecking]) + 0.4f * F(r[kStrength]) + 0.2f * F(r[kAgility]);
    slot.powerPlayWeight =
        F(r[kOffense] + r[kShotAccuracy] + r[kPassing] + r[kPuckControl]) - kPowerPlayLineBias[line];
    slot.penaltyKillWeight = F(r[kDefense] + r[kStickChecking] + r[kSpeed]) - kPenaltyKillLineBias[line];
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
    slot.goalWeight = 0.42f * Squared(Mean(r[kOffense], r[kShotPower]));
    slot.assistWeight = 0.55f * Squared(Mean(r[kOffense], r[kPassing], r[kPuckControl]));
    slot.shotWeight = 0.95f * Squared(Mean(r[kOffense], r[kShotPower]));
    slot.physicalWeight = 1.3f * Squared(Mean(r[kStrength], r[kChecking], r[kAggression]));
    slot.fightWeight = FightWeight(r, s, p);
    slot.blockWeight = 2.2f * Mean(r[kDefense], r[kStickChecking]);
    slot.takeawayWeight = 1.2f * Mean(r[kDefense], r[kStickChecking]);
    slot.giveawayWeight = F(100 - r[kPuckControl] / 2) / 100.0f;
    slot.powerPlayWeight = F(r[kOffense] + r[kPassing] + r[kShotPower] + r[kPuckControl]) - kPowerPlayPairBias[pair];
    slot.penaltyKillWeight = F(r[kDefense] + r[kStickChecking] + r[kStrength]) - kPenaltyKillPairBias[pair];
    slot.unitShare = s;
    slot.playerShare = s / 2.0f;
    slot.unitIndex = pair;
    slot.forward = false;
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

void SimCapShares(std::vector<float>& weights, float ceiling) {
    if (!(ceiling > 0.0f) || !(ceiling < 1.0f)) return;
    std::vector<float> sorted;
    for (float w : weights)
        if (w > 0.0f) sorted.push_back(w);
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    // With the k heaviest capped they share one value v = ceiling x (k v +
    // the rest): k grows while the next heaviest is still above v.
    std::vector<float> rest(sorted.size() + 1, 0.0f);
    for (size_t i = sorted.size(); i-- > 0;) rest[i] = rest[i + 1] + sorted[i];
    for (size_t k = 1; k < sorted.size(); ++k) {
        const float left = 1.0f - ceiling * static_cast<float>(k);
        if (!(left > 0.0f)) return;
        const float value = ceiling * rest[k] / left;
        if (!(sorted[k - 1] > value)) return;  // the heaviest is within its share already
        if (sorted[k] <= value) {
            for (float& w : weights) w = std::min(w, value);
            return;
        }
    }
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

void SimDeal(std::span<const float> weights, int32_t count, uint32_t& state, std::vector<int32_t>& out) {
    out.assign(weights.size(), 0);
    if (count <= 0) return;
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
