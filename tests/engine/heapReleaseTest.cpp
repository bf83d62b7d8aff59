// Freed memory handed back to the system while a screen runs: the keeper
// looks at most once a second and releases only when the process has grown.
#include "engine/heapRelease.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using norvik::ResidentBytes;

constexpr std::size_t kBlock = 32 * 1024;  // small enough to come from the heap
constexpr std::size_t kMegabyte = 1024u * 1024u;
constexpr std::uint64_t kSecond = 1'000'000;

// Touched blocks of bytes in all.
std::vector<std::unique_ptr<char[]>> Blocks(std::size_t bytes) {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t done = 0; done < bytes; done += kBlock) {
        blocks.push_back(std::make_unique<char[]>(kBlock));
        std::memset(blocks.back().get(), 1, kBlock);
    }
    return blocks;
}

// Blocks touched, then freed while something allocated after them stays, so
// the C library cannot simply shorten its heap.
class Freed {
public:
    explicit Freed(std::size_t bytes) : blocks_(Blocks(bytes)), later_(Blocks(kBlock)) { blocks_.clear(); }

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::vector<std::unique_ptr<char[]>> later_;
};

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
