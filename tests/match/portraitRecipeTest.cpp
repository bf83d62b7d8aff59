// The avatar portrait's recipe as plain values: photo file names, the colour
// swaps of a club and a tone, the tone drawn for a player without one, and
// which image and width each kind of player gets.
#include "match/art/portraitRecipe.h"

#include <gtest/gtest.h>

#include "league/generatorHash.h"
#include "league/jerseyRegistry.h"

namespace {

// The last word is the surname, and the words before it are joined without a blank. Characters
// other than ASCII letters drop out, so "Mn O'Pq-Rs" becomes opqrs and then mn. A single word gets
// no second underscore, and a name with no usable letters still keeps the first one.
TEST(PortraitFileName, KeyThenSurnameThenGivenNamesInLowerCase) {
    struct Case {
        // The key is printed as an unsigned 64-bit number. Two rows have the top bit set and would
        // come out negative through a signed type.
        std::uint64_t key;
        const char* name;
        const char* file;
    } cases[] = {
        {7, "Ab-Cd Ef Gh Ij", "7_ij_abcdefgh.png"},
        {7, "Kl", "7_kl.png"},
        {12, "Mn O'Pq-Rs", "12_opqrs_mn.png"},
        {12, "Tu  Vw", "12_vw_tu.png"},
        {12, "\xc3\xa9\xc3\xa8", "12_.png"},      // only non-ASCII letters
        {7, "Kl ", "7_kl.png"},                   // a trailing blank changes nothing
        {7, " Kl", "7_kl.png"},                   // nor a leading one
        {7, "", "7_.png"},
        {18446744073709551615ull, "Jo Ng", "18446744073709551615_ng_jo.png"},
        {13835058055282163713ull, "ABC", "13835058055282163713_abc.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(PortraitFileName(c.key, c.name), c.file) << c.name;
}

TEST(PortraitRemap, AnUnknownClubGetsTheSkinSwapAloneWithTheToneHeldInRange) {
    struct Case {
        const char* scheme;
        int tone;
        int toneUsed;
    } cases[] = {{"", 2, 2}, {"no-such-club", 0, 0}, {"", 9, 5}, {"", -3, 0}, {"no-such-club", 5, 5}};
    for (const Case& c : cases) {
        const std::vector<ColorSwap> swaps = PortraitRemap(c.scheme, c.tone);
        ASSERT_EQ(swaps.size(), 1u) << c.scheme << " " << c.tone;
        // The tone is an index into the skin table, so it is clamped before use: 9 reads entry 5
        // and -3 reads entry 0.
        EXPECT_EQ(swaps[0], (ColorSwap{kPortraitSkinKey, kSkinTones[static_cast<std::size_t>(c.toneUsed)]}));
    }
}

TEST(PortraitRemap, ARegisteredClubGetsItsHomeColoursThenTheSkin) {
    // Registered schemes outlive the call, so this test uses names that the unknown-club test does
    // not look up.
    RegisterJerseySchemes({TeamJerseyColors{"portraitclub", {{1, 2, 3}, {4, 5, 6}}, {{7, 8, 9}}}});
    const std::vector<ColorSwap> swaps = PortraitRemap("portraitclub", 4);
    ASSERT_EQ(swaps.size(), 3u);
    // The first jersey shade is the one used; the second, 4 5 6, appears in no swap.
    EXPECT_EQ(swaps[0], (ColorSwap{{245, 140, 49}, {1, 2, 3}}));
    EXPECT_EQ(swaps[1], (ColorSwap{{61, 80, 140}, {7, 8, 9}}));
    EXPECT_EQ(swaps[2], (ColorSwap{{246, 197, 138}, kSkinTones[4]}));
    // A scheme with no trim shades dresses the jersey only.
    RegisterJerseySchemes({TeamJerseyColors{"portraitplain", {{10, 20, 30}}, {}}});
    const std::vector<ColorSwap> plain = PortraitRemap("portraitplain", 0);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].to, (Rgb{10, 20, 30}));
    // With no trim swap the skin moves up to index 1. It is the last entry in both cases, so find
    // it from the back and not by a fixed index.
    EXPECT_EQ(plain[1].from, kPortraitSkinKey);
}

TEST(PortraitTone, DerivedTonesKeepToEachNationsRange) {
    for (std::uint64_t key = 1; key <= 5000; ++key) {
        // A tone of -1 lies outside 0 to 5 and counts as not given, so one is drawn from the key
        // and the nation.
        const int nigeria = PortraitToneFor(key, -1, "NGR", true);
        EXPECT_GE(nigeria, 2) << key;
        EXPECT_LE(nigeria, 5) << key;
        // Here 6 is the first value past the last tone, so it is replaced by a drawn one too.
        const int sweden = PortraitToneFor(key * 7919, 6, "SWE", true);
        EXPECT_GE(sweden, 0) << key;
        EXPECT_LE(sweden, 3) << key;
        // A code that is none of the 62 draws as Canada's, not from the mixed row.
        EXPECT_EQ(PortraitToneFor(key, -1, "XYZ", true), PortraitToneFor(key, -1, "CAN", true)) << key;
        EXPECT_EQ(PortraitToneFor(key, -1, "", true), PortraitToneFor(key, -1, "CAN", true)) << key;
        // Without bio facts the nation plays no part.
        EXPECT_EQ(PortraitToneFor(key, -1, "NGR", false), static_cast<int>(gen::Fmix64(key) % 6)) << key;
    }
}

TEST(PortraitTone, AGivenToneIsKept) {
    // Tones 0 and 1 lie outside the 2 to 5 drawn for NGR and are still returned, so the nation's
    // range limits drawn tones and not given ones.
    for (int tone = 0; tone <= 5; ++tone) {
        EXPECT_EQ(PortraitToneFor(99, tone, "NGR", true), tone);
        EXPECT_EQ(PortraitToneFor(99, tone, "SWE", false), tone);
    }
}

// Female skaters have their own image and keep its width. Goalies share one image, so a female
// goalie is narrowed to 0.94 instead. A gender of 0 picks the image by the goalie flag and leaves
// the shape alone.
TEST(AvatarRecipe, ImageAndWidthFollowTheKindOfPlayer) {
    struct Case {
        bool goalie;
        char gender;
        const char* image;
        bool reshaped;
        float scale;
    } cases[] = {
        {false, 'M', kSkaterAvatarPath, true, 1.03f},      {false, 'm', kSkaterAvatarPath, true, 1.03f},
        {false, 'W', kFemaleSkaterAvatarPath, false, 1.0f}, {false, 'w', kFemaleSkaterAvatarPath, false, 1.0f},
        {true, 'W', kGoalieAvatarPath, true, 0.94f},        {true, 'M', kGoalieAvatarPath, true, 1.03f},
        {false, 0, kSkaterAvatarPath, false, 1.0f},         {true, 0, kGoalieAvatarPath, false, 1.0f},
    };
    for (const Case& c : cases) {
        PortraitRequest request;
        request.key = 5;
        request.goalie = c.goalie;
        request.gender = c.gender;
        request.skinTone = 1;
        const AvatarRecipe recipe = AvatarRecipeFor(request);
        // STREQ compares the path text; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(recipe.image, c.image) << c.goalie << c.gender;
        EXPECT_EQ(recipe.shape.enabled, c.reshaped) << c.goalie << c.gender;
        EXPECT_FLOAT_EQ(recipe.shape.widthScale, c.scale) << c.goalie << c.gender;
        EXPECT_EQ(recipe.tone, 1);
        ASSERT_FALSE(recipe.swaps.empty());
        // The skin swap is read from the back, so the check holds whether or not club swaps come
        // before it.
        EXPECT_EQ(recipe.swaps.back().to, kSkinTones[1]);
    }
}

}  // namespace
