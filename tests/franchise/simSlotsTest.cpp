// The weighted picks of the line simulation: dealing, line picks and fixed picks agree with
// picks made one by one over the plain weight list, for clubs of any size.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "franchise/season/simSlots.h"

namespace {

// A club of `count` slots whose weights and lines vary, some of them zero or
// negative, forwards and defencemen mixed; line numbers run up to `topUnit`.
std::vector<SimSkaterSlot> MixedSlots(size_t count, int32_t topUnit) {
    std::vector<SimSkaterSlot> slots(count);
    for (size_t i = 0; i < count; ++i) {
        SimSkaterSlot& s = slots[i];
        const float f = static_cast<float>(i);
        s.forward = i % 3 != 0;
        s.unitIndex = static_cast<int32_t>(i % static_cast<size_t>(topUnit + 1));
        if (i % 7 == 5) s.unitIndex = -1;
        s.unitShare = 0.05f + 0.013f * f;
        s.goalWeight = i % 4 == 1 ? 0.0f : 1.0f + 0.37f * f;
        s.shotWeight = i % 5 == 2 ? -1.0f : 0.5f + 0.11f * f;
    }
    return slots;
}

// The deal as a loop of single weighted picks over a fresh weight list.
std::vector<int32_t> DealOneByOne(const std::vector<SimSkaterSlot>& slots, SimWeight which, int32_t count,
                                  uint32_t& state) {
    std::vector<int32_t> out(slots.size(), 0);
    const std::vector<float> weights = seasonstat_detail::Weights(slots, which);
    for (int32_t n = 0; n < count; ++n) {
        const int pick = SimLinePickWeighted(weights, state);
        if (pick < 0) break;
        ++out[static_cast<size_t>(pick)];
    }
    return out;
}

// The unit shares summed into a list as long as the highest line number.
int PickUnitFromList(const std::vector<SimSkaterSlot>& slots, bool forwards, uint32_t& state) {
    std::vector<float> units;
    for (const SimSkaterSlot& s : slots) {
        if (s.forward != forwards || s.unitIndex < 0) continue;
        if (units.size() <= static_cast<size_t>(s.unitIndex)) units.resize(static_cast<size_t>(s.unitIndex) + 1, 0.0f);
        units[static_cast<size_t>(s.unitIndex)] += s.unitShare;
    }
    return SimLinePickWeighted(units, state);
}

struct ClubSize {
    size_t slots;
    int32_t topUnit;
};

// Empty, a usual dressed club, one at the edge of the inline weights and
// clubs past it in slots or in line numbers.
constexpr ClubSize kClubs[] = {{0, 0}, {1, 0}, {18, 3}, {32, 31}, {33, 31}, {60, 5}, {70, 45}};

TEST(SimSlots, DealingMatchesSinglePicksForAnyClubSize) {
    for (const ClubSize& club : kClubs) {
        const std::vector<SimSkaterSlot> slots = MixedSlots(club.slots, club.topUnit);
        for (SimWeight which : {SimWeight::Goal, SimWeight::Shot, SimWeight::Fight}) {
            for (uint32_t seed : {1u, 77u, 0xDEADBEEFu}) {
                uint32_t dealt = seed, single = seed;
                std::vector<int32_t> out;
                seasonstat_detail::Distribute(slots, which, 40, dealt, out);
                const std::vector<int32_t> expected = DealOneByOne(slots, which, 40, single);
                EXPECT_EQ(out, expected) << club.slots << " slots, seed " << seed;
                EXPECT_EQ(dealt, single) << club.slots << " slots, seed " << seed;
            }
        }
    }
}

TEST(SimSlots, LinePickMatchesSharesListForAnyLineNumbers) {
    for (const ClubSize& club : kClubs) {
        const std::vector<SimSkaterSlot> slots = MixedSlots(club.slots, club.topUnit);
        for (bool forwards : {true, false}) {
            uint32_t picked = 12345u, listed = 12345u;
            for (int n = 0; n < 50; ++n) {
                const int pick = seasonstat_detail::SimLinePickUnit(slots, forwards, picked);
                EXPECT_EQ(pick, PickUnitFromList(slots, forwards, listed)) << club.slots << " slots, pick " << n;
                EXPECT_EQ(picked, listed);
            }
        }
    }
}

TEST(SimSlots, KeptUnitPicksMatchLinePicksAcrossClubs) {
    // One record assigned club after club, so a long club's shares cannot
    // linger into a short one's.
    SimUnitPicks units;
    for (const ClubSize& club : {kClubs[6], kClubs[2], kClubs[5], kClubs[0], kClubs[3], kClubs[1]}) {
        const std::vector<SimSkaterSlot> slots = MixedSlots(club.slots, club.topUnit);
        units.Assign(slots);
        uint32_t kept = 4242u, direct = 4242u;
        for (int n = 0; n < 60; ++n) {
            const bool forwards = n % 3 != 0;
            EXPECT_EQ(units.Pick(forwards, kept), seasonstat_detail::SimLinePickUnit(slots, forwards, direct))
                << club.slots << " slots, pick " << n;
            EXPECT_EQ(kept, direct);
        }
    }
}

TEST(SimSlots, FixedPicksMatchPicksThatSumEachTime) {
    const std::vector<std::vector<float>> lists = {
        {}, {0.0f, -2.0f}, {1.0f}, {0.3f, 0.0f, 0.27f, -1.0f, 0.23f, 0.2f}, std::vector<float>(40, 0.025f),
        {0.0f, 0.0f, 3.0f}, {1e-30f, 5.0f, 1e-30f}};
    SimRunningSums reassigned;
    for (const std::vector<float>& weights : lists) {
        const SimFixedPicks fixed(weights);
        reassigned.Assign(weights);
        uint32_t once = 99u, each = 99u, again = 99u;
        for (int n = 0; n < 30; ++n) {
            const int expected = SimLinePickWeighted(weights, each);
            EXPECT_EQ(fixed.Pick(once), expected) << weights.size() << " weights, pick " << n;
            EXPECT_EQ(reassigned.Pick(again), expected) << weights.size() << " weights, pick " << n;
            EXPECT_EQ(once, each);
            EXPECT_EQ(again, each);
        }
    }
}

}  // namespace
