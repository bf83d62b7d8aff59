// The pack directory reader: names, every refusal, duplicates, bounds.
#include "engine/packReader.h"

#include "assetFixtures.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using norvik::PackError;

// Writes the low n bytes of v, lowest first: 1 in four bytes is 01 00 00 00. Higher bytes are
// dropped.
void PutLE(std::string& out, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Twelve bytes: four of magic, then version and count. Four characters are copied from magic
// whatever its length, so it must have at least that many.
std::string Header(uint32_t count, const char* magic = "KARV", uint32_t version = 1) {
    std::string s(magic, 4);
    PutLE(s, version, 4);
    PutLE(s, count, 4);
    return s;
}

// A record takes 18 bytes plus the name: a two-byte length, the name, then offset and size in
// eight bytes each. A lengthField other than SIZE_MAX is written in place of the true length,
// which lets a test make the record lie about its name.
std::string Record(const std::string& name, uint64_t offset, uint64_t size, size_t lengthField = SIZE_MAX) {
    std::string s;
    PutLE(s, lengthField == SIZE_MAX ? name.size() : lengthField, 2);
    s += name;
    PutLE(s, offset, 8);
    PutLE(s, size, 8);
    return s;
}

// The length of the bytes is passed as the file size, the bound that offsets and sizes are checked
// against.
PackError Read(const std::string& bytes, norvik::PackReader& out) {
    std::istringstream in(bytes);
    return norvik::ReadPackDirectory(in, bytes.size(), out);
}

}  // namespace

// Backslashes count as slashes, and leading "./" parts go however many there are, but just one
// "assets/" is removed. A second one stays as part of the name.
TEST(AssetPath, NormalisesSeparatorsDotSlashesAndOneAssetsPrefix) {
    const std::pair<const char*, const char*> cases[] = {
        {"./assets/gfx/a.png", "gfx/a.png"},
        {"assets\\gfx\\a.png", "gfx/a.png"},
        {"gfx/a.png", "gfx/a.png"},
        {"././assets/assets/x", "assets/x"},
        {".\\assets\\x", "x"},
        {"data/custom/gfx/a.png", "data/custom/gfx/a.png"},
        {"", ""},
        {"./", ""},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(norvik::AssetPath(path), expected) << path;
}

TEST(PackReader, AcceptsTheSmallestPackAndRecordsAtTheEdge) {
    norvik::PackReader r;
    EXPECT_EQ(Read(Header(0), r), PackError::None);
    EXPECT_TRUE(r.entries.empty());

    // offset == file size with size 0 is sound; so is an entry ending exactly at the end.
    std::string s = Header(2);
    // The offsets depend on the total, so it is worked out first from records with zero offsets,
    // which are just as long. Here it is 12 + 19 + 20 + 3 = 54, which puts "a" at 54 and "bb" at
    // 51 to 54.
    const size_t total = s.size() + Record("a", 0, 0).size() + Record("bb", 0, 0).size() + 3;
    s += Record("a", total, 0);
    s += Record("bb", total - 3, 3);
    s += "xyz";
    ASSERT_EQ(s.size(), total);
    EXPECT_EQ(Read(s, r), PackError::None);
    ASSERT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.Find("a")->offset, total);
    EXPECT_EQ(r.Find("bb")->size, 3u);
}

TEST(PackReader, RefusesEveryDamagedFormWholeAndKeepsNothing) {
    const std::string good = Record("gfx/a.png", 0, 0);
    struct Case {
        const char* what;
        std::string bytes;
        PackError expected;
    };
    // The first record is in range and the second starts at 1048576, far past the end. The good
    // entry must not survive the refusal.
    std::string dupHeadThenBad = Header(2) + Record("ok", 0, 1) + Record("bad", 1u << 20, 1);
    const Case cases[] = {
        {"11 bytes", Header(0).substr(0, 11), PackError::TooShort},
        {"empty", "", PackError::TooShort},
        {"foreign magic", Header(0, "PACK"), PackError::BadHeader},
        {"lower-case magic", Header(0, "karv"), PackError::BadHeader},
        {"version 2", Header(0, "KARV", 2), PackError::BadVersion},
        {"version 0", Header(0, "KARV", 0), PackError::BadVersion},
        {"name length 0", Header(1) + Record("abc", 0, 0, 0), PackError::EmptyName},
        {"count beyond records", Header(2) + good, PackError::TruncatedRecord},
        {"huge count", Header(0xFFFFFFFFu) + good, PackError::TruncatedRecord},
        {"name runs past end", Header(1) + Record("abc", 0, 0, 60000), PackError::TruncatedRecord},
        {"record cut short", Header(1) + good.substr(0, good.size() - 1), PackError::TruncatedRecord},
        {"offset past end by one", "", PackError::EntryOutOfRange},
        {"size beyond end", "", PackError::EntryOutOfRange},
        {"size wraps", "", PackError::EntryOutOfRange},
        {"bad record after a good one", dupHeadThenBad, PackError::EntryOutOfRange},
    };
    // Taken by value because three rows get their bytes inside the loop, where the offsets can be
    // computed from the pack's own length.
    for (Case c : cases) {
        if (std::string(c.what) == "offset past end by one") {
            // The pack is 12 + 19 = 31 bytes long. Offset 31 with size 0 would be accepted, so 32
            // is the first that is refused.
            const size_t total = Header(1).size() + Record("x", 0, 0).size();
            c.bytes = Header(1) + Record("x", total + 1, 0);
        } else if (std::string(c.what) == "size beyond end") {
            // With four data bytes the pack is 35 long; the entry starts at 31 and its five bytes
            // would end at 36.
            const size_t total = Header(1).size() + Record("x", 0, 0).size() + 4;
            c.bytes = Header(1) + Record("x", total - 4, 5) + "data";
        } else if (std::string(c.what) == "size wraps") {
            // In 64 bits 4 + (UINT64_MAX - 1) wraps round to 2, which looks in range. A check that
            // simply adds offset and size would let this entry through.
            c.bytes = Header(1) + Record("x", 4, UINT64_MAX - 1);
        }
        norvik::PackReader r;
        // An entry left from earlier use must go too, so a failed read cannot leave an old
        // directory in force.
        r.entries["stale"] = {};
        EXPECT_EQ(Read(c.bytes, r), c.expected) << c.what;
        EXPECT_TRUE(r.entries.empty()) << c.what;
    }
}

// A repeated name is no error: three records are read, two entries remain, and the second
// "gfx/a.png" with offset 4 and size 8 is dropped.
TEST(PackReader, FirstOfTwoEqualNamesStands) {
    std::string s = Header(3) + Record("gfx/a.png", 0, 4) + Record("gfx/a.png", 4, 8) + Record("gfx/b.png", 2, 2);
    s += std::string(16, 'z');
    norvik::PackReader r;
    ASSERT_EQ(Read(s, r), PackError::None);
    EXPECT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.Find("gfx/a.png")->offset, 0u);
    EXPECT_EQ(r.Find("gfx/a.png")->size, 4u);
    EXPECT_EQ(r.Find("GFX/a.png"), nullptr);  // names compare byte for byte
}

TEST(PackReader, ReadsTheBytesOfWhatThePackWriterWrote) {
    auto pack = assettest::Pack({{"gfx/a.png", {1, 2, 3}}, {"e", {}}, {"sfx/c.wav", {9, 8}}});
    std::string bytes(pack.begin(), pack.end());
    std::istringstream in(bytes);
    norvik::PackReader r;
    ASSERT_EQ(norvik::ReadPackDirectory(in, bytes.size(), r), PackError::None);
    const auto* e = r.Find("sfx/c.wav");
    ASSERT_NE(e, nullptr);
    uint8_t got[2] = {};
    // The directory read has moved the stream, so the bytes are found by the entry's offset and
    // not by the current position.
    ASSERT_TRUE(norvik::ReadPackBytes(in, e->offset, got, e->size));
    EXPECT_EQ(got[0], 9);
    EXPECT_EQ(got[1], 8);
    // A read past the end of the stream fails instead of returning junk.
    uint8_t big[64] = {};
    // Only two bytes remain from this offset. The short read puts the stream in a failed state,
    // which has to be cleared before the next read can succeed.
    EXPECT_FALSE(norvik::ReadPackBytes(in, bytes.size() - 2, big, sizeof big));
    // And the stream recovers for the next read.
    EXPECT_TRUE(norvik::ReadPackBytes(in, e->offset, got, e->size));
}
