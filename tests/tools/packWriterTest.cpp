/*
 * Builds packs in memory and compares them byte by byte with the expected layout: a 12-byte
 * header, one record per entry, then the data in the same order. A running offset follows each
 * record to its bytes.
 */
#include "packtool/packWriter.h"

#include <gtest/gtest.h>

namespace {

uint64_t LE(const std::vector<uint8_t>& b, size_t at, int n) {
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

}  // namespace

TEST(PackWriter, WritesHeaderRecordsThenDataLittleEndian) {
    std::vector<packtool::PackInput> in = {{"gfx/a.png", {1, 2, 3}}, {"b", {}}, {"sfx/c.wav", {9}}};
    std::vector<uint8_t> pack;
    std::string err;
    ASSERT_TRUE(packtool::BuildPack(in, pack, err));
    ASSERT_GE(pack.size(), 12u);
    EXPECT_EQ(std::string(pack.begin(), pack.begin() + 4), "KARV");
    EXPECT_EQ(LE(pack, 4, 4), 1u);
    EXPECT_EQ(LE(pack, 8, 4), 3u);
    size_t at = 12;
    // Each record is a 2-byte name length, the name, and 8 bytes each for offset and size: 12 + 27
    // + 19 + 27 = 85. The empty entry shares offset 88 with the one after it.
    const size_t dataStart = 12 + (2 + 9 + 16) + (2 + 1 + 16) + (2 + 9 + 16);
    uint64_t expectOffset = dataStart;
    for (const auto& e : in) {
        ASSERT_EQ(LE(pack, at, 2), e.name.size());
        EXPECT_EQ(std::string(pack.begin() + static_cast<long>(at) + 2, pack.begin() + static_cast<long>(at + 2 + e.name.size())), e.name);
        at += 2 + e.name.size();
        EXPECT_EQ(LE(pack, at, 8), expectOffset);
        EXPECT_EQ(LE(pack, at + 8, 8), e.bytes.size());
        for (size_t i = 0; i < e.bytes.size(); ++i) EXPECT_EQ(pack[expectOffset + i], e.bytes[i]);
        expectOffset += e.bytes.size();
        at += 16;
    }
    EXPECT_EQ(at, dataStart);
    EXPECT_EQ(pack.size(), dataStart + 4);
}

TEST(PackWriter, EmptyPackIsJustTheHeaderAndBadNamesAreRefused) {
    std::vector<uint8_t> pack;
    std::string err;
    ASSERT_TRUE(packtool::BuildPack({}, pack, err));
    EXPECT_EQ(pack, (std::vector<uint8_t>{'K', 'A', 'R', 'V', 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(packtool::BuildPack({{"", {1}}}, pack, err));
    // A length of 65536 is one more than the 2-byte field can hold.
    EXPECT_FALSE(packtool::BuildPack({{std::string(65536, 'x'), {1}}}, pack, err));
}
