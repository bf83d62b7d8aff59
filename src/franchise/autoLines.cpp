// Greedy automatic line building. All scores are single precision, evaluated
// in the order written, so every machine builds the same lines.
#include "franchise/autoLines.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

using Weights = std::array<float, 6>;

// A group's index is also its column in the weight tables below, so reordering the groups means
// reordering those columns and the indices used in Styled and FillUnit.
struct Skills {
    std::array<float, 6> group{};  // shooting, playmaking, physical, defending, skating, two-way
};

// Each score is a weighted mean and stays on the ratings' own scale: a player rated 80 throughout
// gets about 80 in all six groups, so the tables alone decide what counts.
Skills SkillsOf(const Player& p) {
    const SkaterRatings& r = p.ratings;
    Skills s;
    s.group[0] = static_cast<float>(r.ShotPower + r.ShotAccuracy + r.Offense) / 3.0f;
    s.group[1] = static_cast<float>(r.Passing + r.PuckControl + r.Offense) / 3.0f;
    s.group[2] = static_cast<float>(r.Checking + r.Strength + r.Aggression + r.Endurance) * 0.25f;
    s.group[3] = static_cast<float>(r.Defense + r.StickChecking + r.Endurance) / 3.0f;
    s.group[4] = static_cast<float>(r.Speed + r.Acceleration + r.Agility) / 3.0f;
    const double aWide = static_cast<double>(r.Offense * 30 + r.Passing * 25 + r.PuckControl * 20 + r.Defense * 12 +
                                             r.Strength * 8 + r.Checking * 5) /
                         100.0;
    const float a = static_cast<float>(aWide);
    const float b = static_cast<float>(r.StickChecking) * 0.4f + static_cast<float>(r.Strength) * 0.4f +
                    static_cast<float>(r.Agility) * 0.2f;
    s.group[5] = 0.5f * a + 0.5f * b;
    return s;
}

constexpr Weights kLineWeights[4] = {{1.0f, 1.0f, 0.45f, 0.35f, 0.55f, 0.40f},
                                     {0.9f, 0.9f, 0.55f, 0.5f, 0.55f, 0.4f},
                                     {0.5f, 0.55f, 0.8f, 0.95f, 0.5f, 0.4f},
                                     {0.35f, 0.4f, 0.9f, 0.85f, 0.7f, 0.35f}};
constexpr Weights kPairWeights[3] = {{0.55f, 0.85f, 0.5f, 1.0f, 0.6f, 0.0f},
                                     {0.35f, 0.7f, 0.6f, 1.05f, 0.55f, 0.0f},
                                     {0.15f, 0.5f, 0.8f, 1.25f, 0.45f, 0.0f}};
constexpr Weights kPpWeights[2] = {{1.2f, 1.1f, 0.5f, 0.1f, 0.35f, 0.45f}, {0.95f, 1.0f, 0.65f, 0.15f, 0.5f, 0.45f}};
constexpr Weights kPkWeights[2] = {{0.0f, 0.35f, 0.55f, 1.35f, 0.7f, 0.55f}, {0.0f, 0.4f, 0.6f, 1.25f, 0.65f, 0.5f}};

// Works on its own copy, so the tables stay unchanged. A weight of 0 remains 0, so no style brings
// in a group its table leaves out. Forecheck lifts the first line's skating weight from 0.55 to
// about 0.74.
Weights Styled(Weights w, PlayStyle style) {
    switch (style) {
        case PlayStyle::Forecheck:
            w[4] *= 1.35f;
            w[2] *= 1.25f;
            break;
        case PlayStyle::Trap:
            w[3] *= 1.35f;
            w[4] *= 1.15f;
            w[0] *= 0.8f;
            break;
        case PlayStyle::Cycle:
            w[1] *= 1.3f;
            w[2] *= 1.2f;
            break;
        default:
            break;
    }
    return w;
}

enum class UnitKind { Line, Pair, PowerPlay, PenaltyKill };

struct Candidate {
    const Player* player;
    Skills skills;
    bool defence;
};

// Sum over the groups with a positive weight of weight x the best member's
// score; the penalty kill leaves shooting out.
float UnitScore(const std::vector<const Candidate*>& members, const Weights& w, UnitKind kind) {
    // Taking the maximum per group rewards variety: with a shooter of 85 in the unit, a second one
    // of 80 adds nothing through shooting. A unit without members scores 0.
    float sum = 0.0f;
    for (int m = 0; m < 6; ++m) {
        if (!(w[static_cast<size_t>(m)] > 0.0f)) continue;
        if (kind == UnitKind::PenaltyKill && m == 0) continue;
        float best = 0.0f;
        bool any = false;
        for (const Candidate* c : members) {
            const float v = c->skills.group[static_cast<size_t>(m)];
            if (!any || v > best) best = v;
            any = true;
        }
        sum += w[static_cast<size_t>(m)] * best;
    }
    return sum;
}

// The best member's score per group; `any` is false for an empty unit.
struct UnitBests {
    std::array<float, 6> group{};
    bool any = false;

    void Add(const Candidate& c) {
        for (size_t m = 0; m < group.size(); ++m)
            if (!any || c.skills.group[m] > group[m]) group[m] = c.skills.group[m];
        // Set after the loop: if set inside it, the first member's remaining groups would be
        // compared with the initial zeros instead of copied.
        any = true;
    }
};

// UnitScore of the members with `c` added, from the members' bests: the same
// maxima summed in the same order, without walking the members for every
// candidate.
float UnitScoreWith(const UnitBests& bests, const Candidate& c, const Weights& w, UnitKind kind) {
    float sum = 0.0f;
    for (int m = 0; m < 6; ++m) {
        if (!(w[static_cast<size_t>(m)] > 0.0f)) continue;
        if (kind == UnitKind::PenaltyKill && m == 0) continue;
        const float v = c.skills.group[static_cast<size_t>(m)];
        const float kept = bests.group[static_cast<size_t>(m)];
        const float best = !bests.any || v > kept ? v : kept;
        sum += w[static_cast<size_t>(m)] * best;
    }
    return sum;
}

// Fills one unit; `slots` are the places' roles, `keys` receive the keys.
void FillUnit(const std::vector<Candidate>& candidates, std::vector<bool>& used, const int* slots, int count,
              Weights weights, PlayStyle style, UnitKind kind, int minOffense, uint64_t* keys) {
    const Weights w = Styled(weights, style);
    std::vector<const Candidate*> members;
    UnitBests bests;
    std::vector<int> order;
    // The role 1 place is filled first, then the others in slot order, so a line goes 1, 0, 2. The
    // order matters because a gain depends on who is already in the unit; keys are still written
    // by place.
    for (int i = 0; i < count; ++i)
        if (slots[i] == 1) order.push_back(i);
    for (int i = 0; i < count; ++i)
        if (slots[i] != 1) order.push_back(i);
    for (int place : order) {
        const int r = slots[place];
        const bool defencePlace = r == 3 || r == 4;
        const float base = UnitScore(members, w, kind);
        int chosen = -1;
        float bestGain = 0.0f;
        for (size_t i = 0; i < candidates.size(); ++i) {
            const Candidate& c = candidates[i];
            if (used[i] || c.defence != defencePlace) continue;
            // If the unit's best shooting score is 80 and this candidate has 85, a shooting weight
            // of 1.0 gives a gain of 5. One who tops no weighted group gains 0 before the
            // adjustments below.
            float gain = UnitScoreWith(bests, c, w, kind) - base;
            const float twoWay = c.skills.group[5];
            const bool rightHand = c.player->hand == 'R';
            switch (kind) {
                case UnitKind::Line:
                case UnitKind::Pair:
                    if (r == 1) {
                        gain += 0.3f * twoWay;
                    } else if (rightHand && (r == 3 || (r == 0 && c.player->role == LineupRole::RightWing))) {
                        // A deduction and not a ban: a right-handed player still gets the place
                        // when no one else scores higher.
                        gain -= 10.0f;
                    }
                    break;
                case UnitKind::PowerPlay:
                    if (r == 1) gain += 0.3f * twoWay;
                    // The deduction is meant to outweigh skill differences, not to exclude: when
                    // no remaining candidate meets the minimum, one below it still takes the place
                    // rather than leaving it empty.
                    if (minOffense > 0 && c.player->ratings.Offense < minOffense) gain -= 1000.0f;
                    break;
                case UnitKind::PenaltyKill: {
                    // Defending counts again for the candidate himself, since the unit score sees
                    // just the best defender. With defending 80 and the first unit's unstyled
                    // weight of 1.35 this adds 162, so a second strong defender is still worth
                    // picking.
                    const float d = c.skills.group[3] * 1.5f * w[3];
                    if (r == 1) {
                        gain += 0.3f * twoWay + d;
                    } else {
                        gain += d;
                        if (rightHand && r == 3) gain -= 10.0f;
                    }
                    break;
                }
            }
            // The first eligible candidate is taken whatever his gain, as deductions can push it
            // below the initial 0. After that a strictly higher gain is needed, so equal gains go
            // to the one earlier in the list, which is sorted by overall.
            if (chosen < 0 || gain > bestGain) {
                chosen = static_cast<int>(i);
                bestGain = gain;
            }
        }
        // Goes on rather than stopping: when the forwards run out, the defence places of the same
        // unit can still be filled.
        if (chosen < 0) continue;
        used[static_cast<size_t>(chosen)] = true;
        members.push_back(&candidates[static_cast<size_t>(chosen)]);
        // Must stay in step with the member list: the base is scored from one and the candidate's
        // total from the other, so their difference is a gain just while both describe the same
        // unit.
        bests.Add(candidates[static_cast<size_t>(chosen)]);
        keys[place] = candidates[static_cast<size_t>(chosen)].player->key;
    }
}

LineAssignment BuildLines(const AutoLinePool& pool, PlayStyle style, int minPowerPlayOffense, bool specialTeams) {
    // Best overall first, ties in pool order; each overall reckoned once.
    std::vector<std::pair<int, const Player*>> sorted;
    for (const Player* p : pool.skaters)
        if (p) sorted.emplace_back(SkaterOverall(p->ratings), p);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Candidate> candidates;
    candidates.reserve(sorted.size());
    for (const auto& [overall, p] : sorted) candidates.push_back(Candidate{p, SkillsOf(*p), IsDefenceRole(p->role)});

    LineAssignment out;
    std::vector<bool> used(candidates.size(), false);
    for (int i = 0; i < 4; ++i)
        FillUnit(candidates, used, kLineSlots, 3, kLineWeights[i], style, UnitKind::Line, minPowerPlayOffense,
                 out.lines[static_cast<size_t>(i)].data());
    used.assign(candidates.size(), false);
    for (int i = 0; i < 3; ++i)
        FillUnit(candidates, used, kPairSlots, 2, kPairWeights[i], style, UnitKind::Pair, minPowerPlayOffense,
                 out.pairs[static_cast<size_t>(i)].data());
    for (size_t g = 0; g < 2 && g < pool.goalies.size(); ++g)
        if (pool.goalies[g]) out.goalies[g] = pool.goalies[g]->key;
    out.style = style;
    out.strategySet = true;
    out.customStrategy.clear();
    if (!specialTeams) return out;
    // Cleared so that skaters with an even-strength place can be chosen again; the penalty kill
    // below starts afresh in the same way. One man can thus hold a line, a power-play and a
    // penalty-kill place.
    used.assign(candidates.size(), false);
    for (int i = 0; i < 2; ++i)
        FillUnit(candidates, used, kPpSlots, 5, kPpWeights[i], style, UnitKind::PowerPlay, minPowerPlayOffense,
                 out.powerPlay[static_cast<size_t>(i)].data());
    used.assign(candidates.size(), false);
    for (int i = 0; i < 2; ++i)
        FillUnit(candidates, used, kPkSlots, 4, kPkWeights[i], style, UnitKind::PenaltyKill, minPowerPlayOffense,
                 out.penaltyKill[static_cast<size_t>(i)].data());
    return out;
}

}  // namespace

LineAssignment GenerateLines(const AutoLinePool& pool, PlayStyle style, int minPowerPlayOffense) {
    return BuildLines(pool, style, minPowerPlayOffense, true);
}

// The minimum of 0 has no effect on the result, as just the power-play branch of FillUnit reads
// it.
LineAssignment GenerateEvenStrengthLines(const AutoLinePool& pool, PlayStyle style) {
    return BuildLines(pool, style, 0, false);
}
