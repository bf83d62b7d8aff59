// Recolouring over RGBA buffers: the jersey swap rule, the skin swap, the
// swap pass, the body resize, Scale3x, the renderer limit and the tones of a
// club's top unit.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "league/skinTones.h"
#include "match/art/spriteRecolor.h"

namespace {

// Lays the pixels out as one tightly packed row, four bytes each in the order R, G, B, A.
std::vector<std::uint8_t> Pixels(std::initializer_list<std::array<std::uint8_t, 4>> list) {
    std::vector<std::uint8_t> out;
    for (const auto& p : list) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Away maps the base's primary shades to the road ramp and its secondary shades to the club's
// primary. The three and two base colours make five swaps, and the club's single primary colour
// serves for both of the last two. Its secondary list is not used.
TEST(SpriteRecolor, AwayAgainstAOneColourPrimaryUsesTheRoadRampAndThatColour) {
    const TeamJerseyColors base = JerseyTable().front();
    const TeamJerseyColors club{"club", {{10, 20, 30}}, {{200, 100, 50}, {100, 50, 25}}};
    const std::vector<ColorSwap> swaps = JerseyRemapBetween(base, club, "Away");
    ASSERT_EQ(swaps.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(swaps[static_cast<std::size_t>(i)].from, base.primary[static_cast<std::size_t>(i)]);
        EXPECT_EQ(swaps[static_cast<std::size_t>(i)].to, RoadRamp()[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(swaps[3].to, (Rgb{10, 20, 30}));
    EXPECT_EQ(swaps[4].to, (Rgb{10, 20, 30}));
}

// The source list decides how many swaps there are. A shorter target list repeats its last colour,
// so {9, 9, 9} serves both primaries, and extra target colours are ignored, as {7, 7, 7} is for
// Home.
TEST(SpriteRecolor, KindsPickTheirListsAndEmptyListsAddNothing) {
    const TeamJerseyColors from{"f", {{1, 1, 1}, {2, 2, 2}}, {{3, 3, 3}}};
    const TeamJerseyColors to{"t", {{9, 9, 9}}, {{8, 8, 8}, {7, 7, 7}}};
    const auto home = JerseyRemapBetween(from, to, "Home");
    ASSERT_EQ(home.size(), 3u);
    EXPECT_EQ(home[1].to, (Rgb{9, 9, 9}));
    EXPECT_EQ(home[2].to, (Rgb{8, 8, 8}));
    // Alternate crosses the lists over: primary goes to the other club's secondary, and secondary
    // to its primary.
    const auto alt = JerseyRemapBetween(from, to, "Alternate");
    ASSERT_EQ(alt.size(), 3u);
    EXPECT_EQ(alt[0].to, (Rgb{8, 8, 8}));
    EXPECT_EQ(alt[1].to, (Rgb{7, 7, 7}));
    EXPECT_EQ(alt[2].to, (Rgb{9, 9, 9}));
    const TeamJerseyColors none{"n", {}, {{5, 5, 5}}};
    // With no primary colour to go to, both primary swaps are dropped and only the one for the
    // secondary remains.
    EXPECT_EQ(JerseyRemapBetween(from, none, "Home").size(), 1u);
}

TEST(SpriteRecolor, FirstSwapWinsEachPixelOnceAndTransparentPixelsKeepTheirColour) {
    std::vector<std::uint8_t> px = Pixels({{1, 2, 3, 255}, {4, 5, 6, 255}, {1, 2, 3, 0}, {7, 7, 7, 255}});
    // The first swap yields the colour that the second one looks for, so running the swaps one
    // after another would turn the first pixel into {9, 9, 9}. The third repeats the first one's
    // source and must never take effect.
    const std::vector<ColorSwap> swaps{{{1, 2, 3}, {4, 5, 6}}, {{4, 5, 6}, {9, 9, 9}}, {{1, 2, 3}, {0, 0, 0}}};
    rink::RecolorRgba(px.data(), 4, 1, 16, swaps);
    EXPECT_EQ(px, Pixels({{4, 5, 6, 255}, {9, 9, 9, 255}, {1, 2, 3, 0}, {7, 7, 7, 255}}));
}

TEST(SpriteRecolor, SkinSwapGoesFromTheKeyToTheTone) {
    EXPECT_EQ(SkinSwap(0).from, kSkinKey);
    EXPECT_EQ(SkinSwap(0).to, kSkinTones[0]);
    EXPECT_EQ(SkinSwap(5).to, (Rgb{78, 52, 36}));
    // A negative tone falls back to the first one instead of indexing before the table.
    EXPECT_EQ(SkinSwap(-1).to, kSkinTones[0]);
}

// Cells are resized separately, so colours from one animation frame never bleed into its
// neighbour.
TEST(SpriteRecolor, BodyResizeSamplesEachCellOnItsOwn) {
    // Two cells of 4 x 2: cell 0 red, cell 1 blue; shrunk to width 0.5.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::array<std::uint8_t, 4> c = x < 4 ? std::array<std::uint8_t, 4>{255, 0, 0, 255}
                                                        : std::array<std::uint8_t, 4>{0, 0, 255, 255};
            px.insert(px.end(), c.begin(), c.end());
        }
    // Each cell goes from 4 to 2 columns, giving a width of 4 for two cells, and the height goes
    // from 2 to 3. Pixels 0 and 1 then belong to the red cell, and pixel 2 is the first of the
    // blue one.
    const rink::RgbaImage out = rink::ResampleBody(px.data(), 8, 2, 32, 2, {0.5f, 1.5f});
    ASSERT_EQ(out.width, 4);
    ASSERT_EQ(out.height, 3);
    EXPECT_EQ(out.pixels[0], 255);           // cell 0 stays red
    EXPECT_EQ(out.pixels[1 * 4 + 0], 255);
    EXPECT_EQ(out.pixels[2 * 4 + 2], 255);   // cell 1 stays blue
    EXPECT_EQ(out.pixels[2 * 4 + 0], 0);
    // A cell shrunk to nothing leaves one column per cell.
    EXPECT_EQ(rink::ResampleBody(px.data(), 8, 2, 32, 2, {0.01f, 1.0f}).width, 2);
}

// Type 0 is the smallest build, 8 the largest and 4 the unscaled middle. Types outside that range,
// such as 9 and -3, keep the sprite at its own size.
TEST(SpriteRecolor, BodyFactorsByType) {
    EXPECT_FLOAT_EQ(rink::BodyScaleFor(0).width, 0.95f);
    EXPECT_FLOAT_EQ(rink::BodyScaleFor(0).height, 0.93f);
    EXPECT_FLOAT_EQ(rink::BodyScaleFor(8).width, 1.05f);
    EXPECT_FLOAT_EQ(rink::BodyScaleFor(8).height, 1.07f);
    EXPECT_FLOAT_EQ(rink::BodyScaleFor(4).width, 1.0f);
    EXPECT_FLOAT_EQ(rink::BodyScaleFor(9).height, 1.0f);
    EXPECT_FLOAT_EQ(rink::BodyScaleFor(-3).width, 1.0f);
}

TEST(SpriteRecolor, Scale3xKeepsFlatAreasAndRoundsADiagonal) {
    // 2 x 2: a diagonal of A over B.
    const std::uint8_t A[4] = {255, 255, 255, 255}, B[4] = {0, 0, 0, 255};
    std::vector<std::uint8_t> src;
    for (const std::uint8_t* p : {A, B, B, A}) src.insert(src.end(), p, p + 4);
    // Filled with 7, which is neither A nor B, so a checked byte that the scaler fails to write
    // will show.
    std::vector<std::uint8_t> dst(6 * 6 * 4, 7);
    // Each source pixel becomes a 3 x 3 block. The pixel at (2, 2) is the inner corner of the
    // top-left A block, where the right and lower neighbours are both B, so it turns to B.
    rink::Scale3xRgba(src.data(), 2, 2, 8, dst.data(), 24);
    auto at = [&](int x, int y) { return dst[static_cast<std::size_t>(y * 24 + x * 4)]; };
    EXPECT_EQ(at(1, 1), 255);  // centre of each block is its source pixel
    EXPECT_EQ(at(4, 1), 0);
    EXPECT_EQ(at(1, 4), 0);
    EXPECT_EQ(at(4, 4), 255);
    // Where B meets B across the diagonal the corner takes B.
    EXPECT_EQ(at(2, 2), 0);
    // A single colour stays a single colour.
    std::vector<std::uint8_t> flat(3 * 3 * 4, 9), big(9 * 9 * 4, 0);
    // Pixels on the border have no neighbour on one side. The flat image must still come out as 9
    // in every byte, so nothing from outside it may be mixed in.
    rink::Scale3xRgba(flat.data(), 3, 3, 12, big.data(), 36);
    for (std::uint8_t v : big) EXPECT_EQ(v, 9);
}

// The tripled size is what must fit, and the limit itself is allowed: 100 gives 300 and passes,
// 101 gives 303 and does not. A limit of 0 means none, yet an image with no width is still
// refused.
TEST(SpriteRecolor, TriplingStaysWithinTheRendererLimit) {
    EXPECT_TRUE(rink::TripledFits(100, 20, 300, 300));
    EXPECT_FALSE(rink::TripledFits(101, 20, 300, 300));
    EXPECT_FALSE(rink::TripledFits(10, 101, 300, 300));
    EXPECT_TRUE(rink::TripledFits(5000, 5000, 0, 0));  // no limit
    EXPECT_FALSE(rink::TripledFits(0, 5, 0, 0));
}

// The five places are the first line's three skaters followed by the first pair. A stored tone is
// used when it is valid; otherwise the tone is derived from nationality and key.
TEST(SpriteRecolor, TopUnitTonesReadStoredTonesAndMarkEmptyPlaces) {
    Roster r;
    // A place counts as filled through its id, so these three must have one before their tones
    // matter.
    for (int i = 0; i < 3; ++i) r.lines[0][static_cast<std::size_t>(i)].id = i + 1;
    r.lines[0][0].skinTone = 3;
    r.lines[0][1].skinTone = -1;
    r.lines[0][1].nationality = Nationality::SWE;
    r.lines[0][1].key = 77;
    // A tone of 9 lies outside the table and is treated like a missing one, so this skater's tone
    // comes from the nationality and key he was created with.
    r.lines[0][2].skinTone = 9;
    r.pairs[0][0].id = 10;
    // Tone 0 is a real tone and must not be mistaken for an unset one.
    r.pairs[0][0].skinTone = 0;
    const std::array<int, 5> tones = rink::TopUnitTones(r);
    EXPECT_EQ(tones[0], 3);
    EXPECT_EQ(tones[1], ToneFromNationality(Nationality::SWE, 77));
    EXPECT_EQ(tones[2], ToneFromNationality(Nationality::CAN, 0));
    EXPECT_EQ(tones[3], 0);
    // The second place of the pair was never given an id, so it is marked -1 instead of receiving
    // a derived tone.
    EXPECT_EQ(tones[4], -1);
}

}  // namespace
