// The centre-ice mark and the home crowd over RGBA buffers: the candidate
// paths, the fitting and blending of the mark, the abbreviation's point size
// and the crowd painter's mask, cells and skips.
#include <gtest/gtest.h>

#include <vector>

#include "match/art/arenaLight.h"
#include "match/art/iceMark.h"
#include "match/rinkMarkings.h"

namespace {

TEST(IceMark, CandidatePathsByClubId) {
    EXPECT_EQ(rink::IceMarkPathsFor("intl_swe"), std::vector<std::string>{"./assets/gfx/flags/swe.png"});
    EXPECT_EQ(rink::IceMarkPathsFor("intlw_SWE"), std::vector<std::string>{"./assets/gfx/flags/swe.png"});
    EXPECT_EQ(rink::IceMarkPathsFor("intl_"),
              (std::vector<std::string>{"data/custom/logos/intl_.png", "./assets/gfx/clubcrests/intl_.png"}));
    EXPECT_EQ(rink::IceMarkPathsFor("carolina"),
              (std::vector<std::string>{"data/custom/logos/carolina.png", "./assets/gfx/clubcrests/carolina.png"}));
    // An id that cannot name a file gives no candidate at all.
    EXPECT_TRUE(rink::IceMarkPathsFor("../../etc/passwd").empty());
    EXPECT_TRUE(rink::IceMarkPathsFor("intl_../x").empty());
    EXPECT_TRUE(rink::IceMarkPathsFor("").empty());
}

TEST(IceMark, MarksAreFittedIntoTheScaledBox) {
    struct Case {
        int rinkH, markW, markH, w, h;
    };
    for (const Case& c : {Case{620, 160, 104, 80, 52}, Case{1240, 40, 20, 80, 40}, Case{620, 40, 20, 40, 20},
                          Case{620, 400, 52, 80, 10}, Case{620, 52, 400, 6, 52}}) {
        int w = 0, h = 0;
        ASSERT_TRUE(rink::FitCenterIceMark(519, c.rinkH, c.markW, c.markH, w, h)) << c.markW << "x" << c.markH;
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
    int w = 0, h = 0;
    EXPECT_FALSE(rink::FitCenterIceMark(0, 620, 10, 10, w, h));
    EXPECT_FALSE(rink::FitCenterIceMark(519, 620, 0, 10, w, h));
}

TEST(IceMark, AbbreviationPointSizes) {
    EXPECT_EQ(rink::CenterIceAbbrPointSize(540), 12);
    EXPECT_EQ(rink::CenterIceAbbrPointSize(1080), 20);
    EXPECT_EQ(rink::CenterIceAbbrPointSize(2160), 40);
    EXPECT_EQ(rink::CenterIceAbbrPointSize(0), 20);
    EXPECT_EQ(rink::CenterIceAbbrPointSize(-5), 20);
}

std::vector<std::uint8_t> Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    return px;
}

TEST(IceMark, MarkIsBlendedAroundTheCentreSpotAndATransparentOneChangesNothing) {
    std::vector<std::uint8_t> rinkPx = Solid(519, 620, 0, 0, 0, 255);
    const std::vector<std::uint8_t> mark = Solid(10, 10, 255, 255, 255, 255);
    ASSERT_TRUE(rink::CompositeCenterIceMarkRgba(rinkPx.data(), 519, 620, 519 * 4, mark.data(), 10, 10, 40));
    auto at = [&](int x, int y) { return rinkPx[static_cast<std::size_t>(y) * 519 * 4 + static_cast<std::size_t>(x) * 4]; };
    // Alpha 255 fades to 217: (255 x 217 + 127) / 255 = 217.
    EXPECT_EQ(at(260, 325), 217);
    EXPECT_EQ(at(255, 320), 217);  // top left of the 10 x 10 mark
    EXPECT_EQ(at(254, 325), 0);
    EXPECT_EQ(at(265, 325), 0);
    EXPECT_EQ(rinkPx[static_cast<std::size_t>(325) * 519 * 4 + 260 * 4 + 3], 255);  // the rink's alpha stays

    std::vector<std::uint8_t> untouched = Solid(519, 620, 9, 9, 9, 255);
    const std::vector<std::uint8_t> before = untouched;
    const std::vector<std::uint8_t> clear = Solid(20, 20, 255, 0, 0, 0);
    EXPECT_TRUE(rink::CompositeCenterIceMarkRgba(untouched.data(), 519, 620, 519 * 4, clear.data(), 20, 20, 80));
    EXPECT_EQ(untouched, before);
}

constexpr rink::markings::KeyColour kSeat = rink::markings::kCrowdKeys[2];
constexpr rink::markings::KeyColour kEdge = rink::markings::kCrowdKeys[0];

void Fill(std::vector<std::uint8_t>& px, int w, int x0, int y0, int x1, int y1, rink::markings::KeyColour c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
}

TEST(IceMark, CrowdCellsFollowTheImageHeight) {
    for (const int h : {1240, 929}) {
        const int w = 60;
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
        Fill(px, w, 0, 0, w, h, kSeat);
        const int painted = rink::PaintHomeCrowd(px.data(), w, h, w * 4, {200, 0, 0}, {0, 0, 200});
        EXPECT_GT(painted, 0);
        // In 2 x 2 cells each painted pixel's cell mate in the same row matches it.
        int differingPairs = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x + 1 < w; x += 2) {
                const std::uint8_t* a = px.data() + (static_cast<std::size_t>(y) * w + x) * 4;
                if (a[0] != a[4] || a[1] != a[5] || a[2] != a[6]) ++differingPairs;
            }
        if (h == 1240) EXPECT_EQ(differingPairs, 0);
        else EXPECT_GT(differingPairs, 0);  // single-pixel cells: shades change pixel by pixel
    }
}

TEST(IceMark, EnclosedSeatsAndEdgeColoursAreNeverRepainted) {
    const int w = 40, h = 40;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    Fill(px, w, 0, 0, w, h, kSeat);
    Fill(px, w, 4, 4, 36, 36, {200, 200, 200, false});  // the ice
    Fill(px, w, 10, 10, 30, 30, kSeat);                   // seats enclosed by ice
    Fill(px, w, 0, 0, w, 2, kEdge);                       // an edge band at the top
    const std::vector<std::uint8_t> before = px;
    const int painted = rink::PaintHomeCrowd(px.data(), w, h, w * 4, {250, 0, 0}, {0, 0, 250});
    EXPECT_GT(painted, 0);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            for (int c = 0; c < 4; ++c) {
                const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4 + c;
                ASSERT_EQ(px[i], before[i]) << x << "," << y;
            }
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(px[(static_cast<std::size_t>(y) * w + x) * 4 + 2], kEdge.b);
}

TEST(IceMark, BadBuffersPaintNothing) {
    std::vector<std::uint8_t> px(16 * 4 * 4, 0);
    EXPECT_EQ(rink::PaintHomeCrowd(px.data(), 16, 4, 16 * 4 - 1, {1, 1, 1}, {2, 2, 2}), 0);
    EXPECT_EQ(rink::PaintHomeCrowd(nullptr, 16, 4, 64, {1, 1, 1}, {2, 2, 2}), 0);
    EXPECT_EQ(rink::PaintHomeCrowd(px.data(), 0, 4, 64, {1, 1, 1}, {2, 2, 2}), 0);
}

TEST(ArenaLight, CentreIsKeyLitAndTheCornersVignetted) {
    rink::RgbaImage key, vig;
    ASSERT_TRUE(rink::BuildArenaLightPixels(20, 36, 16, 55, key, vig));  // a 5 x 9 grid
    ASSERT_EQ(key.width, 5);
    ASSERT_EQ(key.height, 9);
    const std::size_t centre = (static_cast<std::size_t>(4) * 5 + 2) * 4;
    EXPECT_EQ(key.pixels[centre + 3], static_cast<std::uint8_t>(16 * 255 / 100));
    EXPECT_EQ(vig.pixels[centre + 3], 0);
    EXPECT_EQ(key.pixels[3], 0);  // a corner
    EXPECT_EQ(vig.pixels[3], static_cast<std::uint8_t>(0.55f * 255.0f));
    EXPECT_EQ(vig.pixels[0], 4);
}

TEST(ArenaLight, ZeroStrengthIsClearAndANarrowGridTakesTheMiddle) {
    rink::RgbaImage key, vig;
    ASSERT_TRUE(rink::BuildArenaLightPixels(800, 600, 0, 0, key, vig));
    for (std::size_t i = 3; i < key.pixels.size(); i += 4) ASSERT_EQ(key.pixels[i], 0);
    for (std::size_t i = 3; i < vig.pixels.size(); i += 4) ASSERT_EQ(vig.pixels[i], 0);
    // Three pixels wide: one column, read at u = 0.5, so its middle row is fully key-lit.
    ASSERT_TRUE(rink::BuildArenaLightPixels(3, 12, 100, 100, key, vig));
    ASSERT_EQ(key.width, 1);
    ASSERT_EQ(key.height, 3);
    EXPECT_EQ(key.pixels[1 * 4 + 3], 255);
    EXPECT_EQ(vig.pixels[1 * 4 + 3], 0);
    EXPECT_FALSE(rink::BuildArenaLightPixels(0, 10, 16, 55, key, vig));
}

}  // namespace
