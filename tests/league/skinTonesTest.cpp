// The regional skin-tone tables and the tone drawn from a player key.
#include <gtest/gtest.h>

#include <array>

#include "league/generatorHash.h"
#include "league/skinTones.h"

namespace {

TEST(SkinTones, EveryTableSumsToOneHundred) {
    // The loop starts one below the first nationality and ends one above the last, so the fallback
    // table is summed as well.
    for (int n = -1; n <= kNationalityCount; ++n) {
        const ToneWeights& w = ToneWeightsFor(static_cast<Nationality>(n));
        int sum = 0;
        for (int v : w) sum += v;
        EXPECT_EQ(sum, 100) << n;
    }
}

TEST(SkinTones, RegionsAndTheMixedFallback) {
    EXPECT_EQ(ToneWeightsFor(Nationality::CAN), (ToneWeights{50, 24, 12, 8, 4, 2}));
    EXPECT_EQ(ToneWeightsFor(Nationality::LAT), (ToneWeights{70, 24, 4, 2, 0, 0}));
    EXPECT_EQ(ToneWeightsFor(Nationality::PRK), (ToneWeights{30, 45, 20, 4, 1, 0}));
    EXPECT_EQ(ToneWeightsFor(Nationality::DOM), (ToneWeights{4, 10, 22, 30, 20, 14}));
    EXPECT_EQ(ToneWeightsFor(Nationality::TAN), (ToneWeights{1, 3, 10, 28, 34, 24}));
    EXPECT_EQ(ToneWeightsFor(static_cast<Nationality>(62)), kMixed);
    EXPECT_EQ(ToneWeightsFor(static_cast<Nationality>(-7)), kMixed);
}

TEST(SkinTones, DrawFollowsTheRunningSumOfTheWeights) {
    // Find keys whose hash lands on chosen residues and check the tone.
    struct Want {
        std::uint64_t residue;
        int tone;
    };
    // The weights for CAN are 50, 24, 12, 8, 4 and 2, with running sums 50, 74, 86, 94, 98 and
    // 100. The tone is the first whose sum lies above the residue: 49 gives 0, 50 gives 1, 97
    // gives 4.
    const Want wants[] = {{0, 0}, {49, 0}, {50, 1}, {73, 1}, {74, 2}, {97, 4}, {98, 5}, {99, 5}};
    for (const Want& w : wants) {
        std::uint64_t key = 1;
        while (gen::Fmix64(key) % 100u != w.residue) ++key;
        EXPECT_EQ(ToneFromNationality(Nationality::CAN, key), w.tone) << w.residue;
    }
    // A table that runs out early (Nordic: no weight on tones 4 and 5).
    std::uint64_t key = 1;
    while (gen::Fmix64(key) % 100u != 99u) ++key;
    // Residue 99 is the highest, and the draw still stops at tone 3, the last one with weight
    // here.
    EXPECT_EQ(ToneFromNationality(Nationality::SWE, key), 3);
}

TEST(SkinTones, StoredToneWinsAndUnknownToneIsStableForAKey) {
    EXPECT_EQ(ResolveSkinTone(3, Nationality::NGR, 12345), 3);
    // 0 is a real tone, not a mark for a missing one; -1 and 6 lie outside 0 to 5 and lead to the
    // draw from nationality and key.
    EXPECT_EQ(ResolveSkinTone(0, Nationality::NGR, 12345), 0);
    const int first = ResolveSkinTone(-1, Nationality::FIN, 0xdeadbeefull);
    EXPECT_EQ(ResolveSkinTone(-1, Nationality::FIN, 0xdeadbeefull), first);
    EXPECT_EQ(ResolveSkinTone(6, Nationality::FIN, 0xdeadbeefull), first);
}

TEST(SkinTones, Fmix64KnownValues) {
    EXPECT_EQ(gen::Fmix64(0), 0u);
    EXPECT_EQ(gen::Fmix64(1), 0xb456bcfc34c2cb2cull);
}

}  // namespace
