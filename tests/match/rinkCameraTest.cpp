// The camera over a screen whose heads-up layer covers rows at the top and
// the bottom of the view: at every window size the game opens, with every
// built-in skin and on both rinks, the play near either net and the skaters
// at the end boards behind it stand clear of the layer, the puck is never
// under it anywhere on the ice, and the camera follows the puck without a
// jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/hudTheme.h"
#include "match/overlays/hudLayout.h"
#include "match/rinkCamera.h"
#include "match/rinkGeometry.h"

namespace {

// The UI font's line height at a skin's size on a window height pixels high.
int FontPixels(int pt, int height) { return pt * height / 1080 * 6 / 5; }

// A skater's sprite: 38 texels above his feet and 8 below, at the texel
// scale the match draws skaters with.
constexpr float kHeadTexels = 38.0f;
constexpr float kFootTexels = 8.0f;
constexpr float kTexelScale = 0.9f;

struct View {
    RinkGeometry rink;
    int width = 0;
    int height = 0;
    int top = 0;     // rows the layer covers at the top
    int bottom = 0;  // and at the bottom
    float head = 0.0f;
    float foot = 0.0f;

    // The window row of rink y under the camera's scroll for a puck at puckY.
    float Row(float y, float puckY) const {
        return y * rink.renderScale[1] - CameraScrollFor(rink, static_cast<float>(height), puckY);
    }
};

View ViewOf(const HudTheme& skin, RinkType type, int width, int height) {
    View v;
    v.width = width;
    v.height = height;
    DescribeRink(v.rink, type);
    LayOutRink(v.rink, width, height);
    const int small = FontPixels(skin.fontSmallPt, height);
    v.top = hud::HudBottom(skin, true, small, FontPixels(skin.fontFlankPt, height), width, height);
    v.bottom = hud::HudFloorRows(skin, true, small, width, height);
    const float k = v.rink.renderScale[1] * v.rink.spriteScale * kTexelScale;
    v.head = kHeadTexels * k;
    v.foot = kFootTexels * k;
    v.rink.cameraFrame = CameraFrameFor(v.rink, height, v.top, v.bottom, v.head, v.foot);
    return v;
}

struct Case {
    std::string name;
    View view;
};

std::vector<Case> Cases() {
    struct Skin {
        const char* name;
        HudTheme theme;
    };
    const Skin skins[] = {{"Broadcast", DefaultHudTheme()}, {"Minimal", MinimalHudTheme()},
                          {"Classic", ClassicHudTheme()}};
    // The window sizes of the settings, and a wide full screen.
    const std::pair<int, int> sizes[] = {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1080}};
    std::vector<Case> cases;
    for (const Skin& skin : skins)
        for (const auto& [w, h] : sizes)
            for (const RinkType type : {RinkType::NorthAmerican, RinkType::International})
                cases.push_back({std::string(skin.name) + " " + std::to_string(w) + "x" + std::to_string(h) +
                                     (type == RinkType::International ? " international" : ""),
                                 ViewOf(skin.theme, type, w, h)});
    return cases;
}

// Where a skater may stand along the rink: the boards keep him 8 units in.
constexpr float kBoardsGap = 8.0f;

TEST(RinkCamera, ThePlayNearEitherNetAndTheBoardsBehindItStandClearOfTheLayer) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const View& v = c.view;
        ASSERT_GT(v.top, 0);
        ASSERT_GT(v.bottom, 0);
        const float topBoards = v.rink.iceTopY + kBoardsGap;
        const float bottomBoards = v.rink.iceBottomY - kBoardsGap;
        // The puck anywhere from the end boards out to the foot of the
        // faceoff circles in front of the net (15 feet past their dots); on
        // a window wider than 16:9, which shows less of the rink's length,
        // out to the dots.
        const bool wide = static_cast<long long>(v.width) * 9 > static_cast<long long>(v.height) * 16;
        const float circle = wide ? 0.0f : 15.0f * v.rink.rinkImageHeight / v.rink.rinkLengthFeet;
        const float topSlot = v.rink.endDots[0].pos.y + circle;
        const float bottomSlot = v.rink.endDots[2].pos.y - circle;
        for (float puck = topBoards; puck <= topSlot; puck += 4.0f) {
            // A skater at the boards behind the net, and one at the puck.
            for (const float at : {topBoards, puck}) {
                EXPECT_GE(v.Row(at, puck) - v.head, v.top - 0.5f) << "puck " << puck << " skater " << at;
                EXPECT_LE(v.Row(at, puck) + v.foot, v.height - v.bottom + 0.5f) << "puck " << puck << " skater " << at;
            }
        }
        for (float puck = bottomBoards; puck >= bottomSlot; puck -= 4.0f) {
            for (const float at : {bottomBoards, puck}) {
                EXPECT_GE(v.Row(at, puck) - v.head, v.top - 0.5f) << "puck " << puck << " skater " << at;
                EXPECT_LE(v.Row(at, puck) + v.foot, v.height - v.bottom + 0.5f) << "puck " << puck << " skater " << at;
            }
        }
    }
}

TEST(RinkCamera, ThePuckIsNeverUnderTheLayerAndTheCameraNeverJumps) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const View& v = c.view;
        const float step = 0.5f;  // rink units
        float last = CameraScrollFor(v.rink, static_cast<float>(v.height), v.rink.iceTopY);
        for (float puck = v.rink.iceTopY; puck <= v.rink.iceBottomY; puck += step) {
            const float row = v.Row(puck, puck);
            EXPECT_GE(row, static_cast<float>(v.top)) << puck;
            EXPECT_LE(row, static_cast<float>(v.height - v.bottom)) << puck;
            // It moves the puck's way, at most twice as far as the puck.
            const float scroll = CameraScrollFor(v.rink, static_cast<float>(v.height), puck);
            EXPECT_GE(scroll, last - 1e-3f) << puck;
            EXPECT_LE(scroll - last, 2.0f * step * v.rink.renderScale[1] + 1e-2f) << puck;
            last = scroll;
        }
    }
}

TEST(RinkCamera, AtCentreIceItCentresThePuckAndHeadlessItKeepsToTheRinkImage) {
    const View v = ViewOf(DefaultHudTheme(), RinkType::NorthAmerican, 1920, 1080);
    const float s = v.rink.renderScale[1];
    EXPECT_FLOAT_EQ(CameraScrollFor(v.rink, 1080.0f, v.rink.centerY), v.rink.centerY * s - 540.0f);
    // With nothing over the view the camera stays within the rink image
    // and centres the puck, as a match without a screen always did.
    RinkGeometry bare = v.rink;
    bare.cameraFrame = CameraFrame{};
    const float maxScroll = bare.rinkPixelHeight - 1080.0f;
    for (const float y : {0.0f, bare.iceTopY, 120.0f, bare.centerY, 600.0f, bare.iceBottomY})
        EXPECT_FLOAT_EQ(CameraScrollFor(bare, 1080.0f, y), std::clamp(y * s - 540.0f, 0.0f, maxScroll)) << y;
    EXPECT_FLOAT_EQ(CameraBottomReserveFor(bare, 0, 0.0f), 0.0f);
}

TEST(RinkCamera, AViewTallerThanTheRinkShowsItFromTheTop) {
    RinkGeometry rink;
    DescribeRink(rink, RinkType::NorthAmerican);
    LayOutRink(rink, 520, 2000);  // the rink image is 718 high at this scale
    rink.cameraFrame = CameraFrameFor(rink, 2000, 100, 50, 40.0f, 10.0f);
    for (const float y : {0.0f, rink.centerY, rink.iceBottomY})
        EXPECT_FLOAT_EQ(CameraScrollFor(rink, 2000.0f, y), -rink.cameraFrame.topReserve) << y;
}

}  // namespace
