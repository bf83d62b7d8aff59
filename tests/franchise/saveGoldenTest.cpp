// A populated men's world through the save codec: its text and its season's
// pinned by size and digest as the writer produced them before its keys and
// fields moved into one codec (a file written today must be byte for byte
// what an earlier build wrote, or older installs and peers would read it
// differently), and the records read back equal to the records written.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "franchise/save/franchiseFile.h"
#include "franchise/save/seasonFile.h"
#include "franchiseWorldFixture.h"
#include "saveRecordDiff.h"

namespace {

// FNV-1a over the bytes: enough to tell any change of the text.
uint64_t Digest(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return h;
}

const Franchise& MensWorld() {
    static const Franchise world = fixture::MakeWorld();
    return world;
}

}  // namespace

TEST(SaveGolden, MensWorldFranchiseTextIsByteIdenticalToTheEarlierWriter) {
    const std::string text = SerializeFranchise(MensWorld());
    EXPECT_EQ(text.size(), 4420513u);
    EXPECT_EQ(Digest(text), 0x7fee67c771a2a599ull);
}

TEST(SaveGolden, MensWorldSeasonTextIsByteIdenticalToTheEarlierWriter) {
    const std::string text = SerializeSeason(MensWorld().season);
    EXPECT_EQ(text.size(), 49588u);
    EXPECT_EQ(Digest(text), 0x567bb21634d2f32eull);
}

TEST(SaveGolden, MensWorldWrittenAndReadIsEqualAsRecords) {
    const Franchise& world = MensWorld();
    Franchise back;
    ASSERT_TRUE(ParseFranchise(SerializeFranchise(world), back));
    const Franchise expected = savediff::AsALoadGivesItBack(world);
    EXPECT_TRUE(back == expected) << "first difference: " << savediff::FirstDifference(back, expected);

    Season season;
    ASSERT_TRUE(ParseSeason(SerializeSeason(world.season), season));
    const Season expectedSeason = savediff::AsTheTextKeepsIt(world.season);
    EXPECT_TRUE(season == expectedSeason) << "first difference: " << savediff::FirstDifference(season, expectedSeason);
}
