// The var-int packer, snapshots, their delta coding and the receiver's cache.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "net/netSnapshot.h"
#include "net/netVarInt.h"

namespace {

using norvik::NetSnapshot;
using norvik::NetSnapshotDelta;

// Returns the packed bytes as a vector, so a test can compare content and length at once. Eight
// bytes leave room to spare, as the longest encoding in the tables below takes five. A refused
// pack returns 0 and so gives an empty vector.
std::vector<std::uint8_t> Pack(std::int32_t v) {
    std::uint8_t buf[8];
    const int n = norvik::NetVarIntPack(buf, 8, v);
    return {buf, buf + n};
}

TEST(NetVarInt, PacksTheTableValuesAndReadsThemBack) {
    struct Case {
        std::int32_t value;
        std::vector<std::uint8_t> bytes;
    };
    // The first byte holds a continuation bit (0x80), a sign bit (0x40) and six value bits; later
    // bytes hold seven. A negative v is stored as ~v with the sign bit set, so -65 becomes 64:
    // 0xC0 for the sign, the continuation and six zero bits, then 0x01 for 64 >> 6. INT32_MIN thus
    // differs from 2147483647 only in the sign bit of its first byte.
    const Case cases[] = {
        {0, {0x00}},
        {63, {0x3F}},
        {64, {0x80, 0x01}},
        {-1, {0x40}},
        {-64, {0x7F}},
        {-65, {0xC0, 0x01}},
        {8191, {0xBF, 0x7F}},
        {2147483647, {0xBF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {INT32_MIN, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pack(c.value), c.bytes) << c.value;
        std::int32_t v = 0;
        int used = 0;
        ASSERT_TRUE(norvik::NetVarIntUnpack(c.bytes.data(), static_cast<int>(c.bytes.size()), v, used)) << c.value;
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(used, static_cast<int>(c.bytes.size()));
    }
}

TEST(NetVarInt, RefusesNonMinimalTruncatedLongAndOverfullSequences) {
    // Each value has one accepted encoding: {0x80, 0x00} would also read as 0, which fits in one
    // byte. Five bytes carry 6 + 7 + 7 + 7 + 4 = 31 value bits, so 0x10 in the fifth would be a
    // 32nd.
    const std::vector<std::vector<std::uint8_t>> bad = {
        {0x80, 0x00},                          // not minimal
        {0x80},                                // truncated
        {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},  // six bytes
        {0x80, 0x80, 0x80, 0x80, 0x10},        // fifth byte above its four bits
        {},
    };
    for (const auto& b : bad) {
        // Marker values that none of the inputs should produce: a refused unpack must leave both
        // outputs as they were.
        std::int32_t v = 7;
        int used = 9;
        EXPECT_FALSE(norvik::NetVarIntUnpack(b.data(), static_cast<int>(b.size()), v, used)) << b.size();
        EXPECT_EQ(v, 7);
        EXPECT_EQ(used, 9);
    }
    std::uint8_t one[1];
    EXPECT_EQ(norvik::NetVarIntPack(one, 0, 5), 0);
    EXPECT_EQ(norvik::NetVarIntPack(one, 1, 64), 0);  // needs two bytes
}

TEST(NetSnapshot, AddItemOverwritesSameSizeAndRefusesTheRest) {
    auto s = std::make_unique<NetSnapshot>();
    const std::int32_t a[2] = {1, 2}, b[2] = {3, 4}, c[3] = {5, 6, 7};
    ASSERT_TRUE(s->AddItem(1, 2, a, 2));
    EXPECT_TRUE(s->AddItem(1, 2, b, 2));
    EXPECT_FALSE(s->AddItem(1, 2, c, 3));
    // Key (1, 3) is new, so it is the negative count that is refused here, not a size mismatch.
    EXPECT_FALSE(s->AddItem(1, 3, a, -1));
    EXPECT_EQ(s->ItemCount(), 1);
    EXPECT_EQ(s->WordCount(), 2);
    const std::int32_t* w = nullptr;
    int n = 0;
    EXPECT_FALSE(s->FindItem(1, 2, w, n));  // not finished
    s->Finish();
    ASSERT_TRUE(s->FindItem(1, 2, w, n));
    EXPECT_EQ(n, 2);
    // The second AddItem replaced the words in place, which is why the counts above stay at one
    // item and two words.
    EXPECT_EQ(w[0], 3);
    EXPECT_FALSE(s->AddItem(9, 9, a, 2));  // finished
}

TEST(NetSnapshot, HoldsAtMost256ItemsAnd2048Words) {
    auto s = std::make_unique<NetSnapshot>();
    // Items without words are valid, even with a null pointer, and keep the word limit out of this
    // half of the test.
    for (int i = 0; i < 256; ++i) ASSERT_TRUE(s->AddItem(1, static_cast<std::uint16_t>(i), nullptr, 0));
    EXPECT_FALSE(s->AddItem(1, 999, nullptr, 0));
    auto t = std::make_unique<NetSnapshot>();
    std::vector<std::int32_t> words(2048, 1);
    ASSERT_TRUE(t->AddItem(1, 0, words.data(), 2047));
    // 2047 + 2 passes the limit by one word. The refusal must use up no space, because the next
    // call still fits its single word and lands exactly on 2048.
    EXPECT_FALSE(t->AddItem(1, 1, words.data(), 2));
    EXPECT_TRUE(t->AddItem(1, 1, words.data(), 1));
}

TEST(NetSnapshotDelta, OneItemFromEmptyIsTheKnownBytes) {
    auto empty = std::make_unique<NetSnapshot>();
    empty->Finish();
    auto to = std::make_unique<NetSnapshot>();
    const std::int32_t w[2] = {5, -1};
    to->AddItem(1, 2, w, 2);
    to->Finish();
    std::uint8_t buf[64];
    // The bytes read as var-ints: 0 removed items, 1 item, its key, 2 words, then 5 and -1. The
    // key is type << 16 | id, here 0x10002: 0x82 gives the low bits 2, 0x80 adds nothing and 0x08
    // adds 8 << 13 = 65536.
    const int n = NetSnapshotDelta::Create(*empty, *to, buf, sizeof buf);
    EXPECT_EQ(std::vector<std::uint8_t>(buf, buf + n),
              (std::vector<std::uint8_t>{0x00, 0x01, 0x82, 0x80, 0x08, 0x02, 0x05, 0x40}));
    auto back = std::make_unique<NetSnapshot>();
    ASSERT_TRUE(NetSnapshotDelta::Apply(*empty, buf, n, *back));
    EXPECT_EQ(back->Crc(), to->Crc());
    // One byte more, or none at all, does not apply.
    buf[n] = 0;
    EXPECT_FALSE(NetSnapshotDelta::Apply(*empty, buf, n + 1, *back));
    EXPECT_FALSE(NetSnapshotDelta::Apply(*empty, buf, 0, *back));
    // Create has two results that are no delta: 0 when the snapshots are equal, -1 when the buffer
    // is too small, as 4 bytes are for these 8. Apply refuses a length of 0, so a caller must
    // handle "no change" itself.
    EXPECT_EQ(NetSnapshotDelta::Create(*to, *to, buf, sizeof buf), 0);
    EXPECT_EQ(NetSnapshotDelta::Create(*empty, *to, buf, 4), -1);
}

TEST(NetSnapshotDelta, RebuildsRemovedChangedAndHighTypeItemsFromABase) {
    auto from = std::make_unique<NetSnapshot>();
    auto to = std::make_unique<NetSnapshot>();
    // From 20 to 25 is a small change and 10 stays the same, while the step from 30 to INT32_MIN
    // is too large for a signed 32-bit difference. All three words must come back exactly.
    const std::int32_t a[3] = {10, 20, 30}, b[3] = {10, 25, INT32_MIN}, c[1] = {7};
    from->AddItem(1, 0, a, 3);
    from->AddItem(2, 0, c, 1);  // removed
    to->AddItem(0x8001, 5, c, 1);  // a high type: a negative key on the wire, last in order
    to->AddItem(1, 0, b, 3);
    from->Finish();
    to->Finish();
    std::uint16_t type = 0, id = 0;
    const std::int32_t* w = nullptr;
    int n = 0;
    // Finished items are ordered by their key read as unsigned, not by insertion. The 0x8001 item
    // was added first yet has index 1; a signed comparison would put it at index 0.
    ASSERT_TRUE(to->GetItemByIndex(1, type, id, w, n));
    EXPECT_EQ(type, 0x8001);
    std::uint8_t buf[128];
    const int len = NetSnapshotDelta::Create(*from, *to, buf, sizeof buf);
    ASSERT_GT(len, 0);
    auto back = std::make_unique<NetSnapshot>();
    ASSERT_TRUE(NetSnapshotDelta::Apply(*from, buf, len, *back));
    EXPECT_EQ(back->ItemCount(), 2);
    ASSERT_TRUE(back->FindItem(1, 0, w, n));
    EXPECT_EQ(std::vector<std::int32_t>(w, w + n), std::vector<std::int32_t>(b, b + 3));
    EXPECT_FALSE(back->FindItem(2, 0, w, n));
    // Against the wrong base the removal count is refused.
    auto empty = std::make_unique<NetSnapshot>();
    empty->Finish();
    EXPECT_FALSE(NetSnapshotDelta::Apply(*empty, buf, len, *back));
}

TEST(NetSnapshotCache, KeepsSixteenTicksAndOneEntryPerTick) {
    auto cache = std::make_unique<norvik::NetSnapshotCache>();
    auto s = std::make_unique<NetSnapshot>();
    // Tick 17 is one more than the cache holds and pushes out tick 1, the oldest.
    for (int tick = 1; tick <= 17; ++tick) cache->Store(tick, *s);
    EXPECT_EQ(cache->Get(1), nullptr);
    EXPECT_NE(cache->Get(2), nullptr);
    EXPECT_EQ(cache->NewestTick(), 17);
    cache->Store(17, *s);
    int stored = 0;
    // Counts the occupied slots directly: storing tick 17 again must leave the cache at sixteen
    // entries.
    for (bool v : cache->valid) stored += v ? 1 : 0;
    EXPECT_EQ(stored, 16);
    cache->Reset();
    EXPECT_EQ(cache->Get(17), nullptr);
    // -1 stands for an empty cache.
    EXPECT_EQ(cache->NewestTick(), -1);
}

}  // namespace
