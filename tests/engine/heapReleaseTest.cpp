// Freed memory handed back to the system while a screen runs: the keeper
// looks at most once a second and releases only when the process has grown.
#include "engine/heapRelease.h"

#include "heapBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using norvik::ResidentBytes;

using heaptest::Blocks;
using heaptest::Freed;

constexpr std::size_t kMegabyte = 1024u * 1024u;
constexpr std::uint64_t kSecond = 1'000'000;

bool Unmeasurable() {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    return true;
#else
    return ResidentBytes() == 0;
#endif
}

TEST(HeapKeeper, ReleasesWhatBuiltUpAtMostOnceASecond) {
    if (Unmeasurable()) GTEST_SKIP() << "no glibc heap or no /proc/self/statm";
    constexpr std::size_t kFreed = 64 * kMegabyte;
    norvik::HeapKeeper keeper;
    const std::uint64_t start = 50 * kSecond;
    EXPECT_FALSE(keeper.Due(start));  // the first look only takes the size
    Freed first(kFreed);
    EXPECT_FALSE(keeper.Due(start + kSecond / 2));
    ASSERT_TRUE(keeper.Due(start + kSecond));
    const std::size_t held = ResidentBytes();
    keeper.Release();
    EXPECT_LT(ResidentBytes() + kFreed / 2, held);

    // Pages handed back and taken again count as growth once more.
    Freed second(kFreed);
    ASSERT_TRUE(keeper.Due(start + 2 * kSecond));
    keeper.Release();
    EXPECT_FALSE(keeper.Due(start + 3 * kSecond));
}

TEST(HeapKeeper, GrowthWithLittleFreeCostsNoWalk) {
    if (Unmeasurable()) GTEST_SKIP() << "no glibc heap or no /proc/self/statm";
    norvik::HeapKeeper keeper;
    norvik::ReleaseFreedHeap();
    EXPECT_FALSE(keeper.Due(0));
    const auto kept = Blocks(64 * kMegabyte);  // taken for good: nothing to hand back
    EXPECT_FALSE(keeper.Due(kSecond));
    Freed little(norvik::HeapKeeper::kWorthReleasing / 4);
    EXPECT_FALSE(keeper.Due(2 * kSecond));
    Freed more(2 * norvik::HeapKeeper::kWorthReleasing);
    EXPECT_TRUE(keeper.Due(3 * kSecond));
}

}  // namespace
