// The weighted picks of the line simulation: dealing and kept running sums
// agree with picks made one by one over the plain weight list, for lists of
// any length.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "franchise/season/simSlots.h"

namespace {

// `count` weights that vary, some of them zero or negative.
std::vector<float> MixedWeights(size_t count) {
    std::vector<float> weights(count);
    for (size_t i = 0; i < count; ++i) {
        const float f = static_cast<float>(i);
        weights[i] = i % 4 == 1 ? 0.0f : (i % 5 == 2 ? -1.0f : 0.5f + 0.37f * f);
    }
    return weights;
}

// The deal as a loop of single weighted picks.
std::vector<int32_t> DealOneByOne(const std::vector<float>& weights, int32_t count, uint32_t& state) {
    std::vector<int32_t> out(weights.size(), 0);
    for (int32_t n = 0; n < count; ++n) {
        const int pick = SimLinePickWeighted(weights, state);
        if (pick < 0) break;
        ++out[static_cast<size_t>(pick)];
    }
    return out;
}

// Empty, one, a usual dressed club, the edge of the inline sums and past it.
constexpr size_t kLengths[] = {0, 1, 2, 18, 32, 33, 60};

TEST(SimSlots, DealingMatchesSinglePicksForAnyListLength) {
    for (const size_t length : kLengths) {
        const std::vector<float> weights = MixedWeights(length);
        for (uint32_t seed : {1u, 77u, 0xDEADBEEFu}) {
            uint32_t dealt = seed, single = seed;
            std::vector<int32_t> out{5, 5};
            SimDeal(weights, 40, dealt, out);
            EXPECT_EQ(out, DealOneByOne(weights, 40, single)) << length << " weights, seed " << seed;
            EXPECT_EQ(dealt, single) << length << " weights, seed " << seed;
        }
    }
}

TEST(SimSlots, KeptRunningSumsMatchPicksThatSumEachTime) {
    const std::vector<std::vector<float>> lists = {
        {}, {0.0f, -2.0f}, {1.0f}, {0.3f, 0.0f, 0.27f, -1.0f, 0.23f, 0.2f}, std::vector<float>(40, 0.025f),
        {0.0f, 0.0f, 3.0f}, {1e-30f, 5.0f, 1e-30f}, MixedWeights(33)};
    // One record assigned list after list, so a long list's sums cannot
    // linger into a short one's.
    SimRunningSums reassigned;
    for (const std::vector<float>& weights : lists) {
        const SimRunningSums fixed(weights);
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

TEST(SimSlots, CappedSharesBringTheHeaviestDownToTheirShareOfTheNewSum) {
    struct Case {
        std::vector<float> weights;
        float ceiling;
        std::vector<float> expected;
    };
    const Case cases[] = {
        // One heavy among nine light: v = 0.2 (v + 9).
        {{10, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0.2f, {2.25f, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // Two heavy share one value: v = 0.2 (2 v + 6).
        {{8, 9, 1, 1, 1, 1, 1, 1}, 0.2f, {2, 2, 1, 1, 1, 1, 1, 1}},
        // Already within their shares, or no ceiling at all: untouched.
        {{3, 2, 2, 2, 2, 2}, 0.25f, {3, 2, 2, 2, 2, 2}},
        {{10, 1, 1}, 0.0f, {10, 1, 1}},
        {{10, 1, 1}, 1.0f, {10, 1, 1}},
        // Three places can never each hold at most a fifth: left as they are.
        {{10, 1, 1}, 0.2f, {10, 1, 1}},
        // A place that takes nothing stays at nothing.
        {{10, 0, -1, 1, 1, 1, 1, 1, 1, 1, 1}, 0.2f, {2, 0, -1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<float> weights = c.weights;
        SimCapShares(weights, c.ceiling);
        ASSERT_EQ(weights.size(), c.expected.size());
        for (size_t i = 0; i < weights.size(); ++i)
            EXPECT_NEAR(weights[i], c.expected[i], 1e-5f) << "case of " << c.weights.size() << " at " << i;
    }
}

}  // namespace
