// Where the heads-up layer lands: chips that hold their text, banners that
// stack under the line chips without covering them or each other, the rows
// the layer covers at the top, and the camera that keeps the top of the ice
// clear of them.
#include <gtest/gtest.h>

#include <string>

#include "matchFixture.h"
#include "match/overlays/hudLayout.h"
#include "match/rinkCamera.h"
#include "match/rinkUpdate.h"

namespace {

// The UI font's line heights at the skin's sizes on a 1080-high window, and
// scaled down on a smaller one.
int FontPixels(int pt, int height) { return pt * height / 1080 * 6 / 5; }

struct Skin {
    const char* name;
    HudTheme theme;
};

TEST(HudLayout, AChipIsNeverShorterThanItsText) {
    const HudTheme t = DefaultHudTheme();
    // The line chip of 30 design pixels with its text 6 below its top.
    EXPECT_EQ(hud::ChipHeight(t.lineAway, 33, 1080), 45);
    EXPECT_EQ(hud::ChipHeight(t.lineAway, 10, 1080), 30);  // a small font keeps the skin's height
    EXPECT_EQ(hud::ChipHeight(t.lineAway, 0, 720), 20);    // no font: the skin's
    const hud::Box bar = hud::Resolve(t.bar.rect, 1920, 1080);
    const hud::Box chip = hud::ChipBox(t.lineHome, bar, 300, 33, 1080, 1920);
    EXPECT_EQ(chip, (hud::Box{1440 - 324, 134, 324, 45}));  // grows left from the bar's right end
}

TEST(HudLayout, BannersStackBelowTheLineChipsAndClearOfEachOther) {
    const Skin skins[] = {{"Broadcast", DefaultHudTheme()}, {"Minimal", MinimalHudTheme()},
                          {"Classic", ClassicHudTheme()}};
    for (const Skin& skin : skins) {
        for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{1600, 900}}) {
            SCOPED_TRACE(std::string(skin.name) + " " + std::to_string(w) + "x" + std::to_string(h));
            const int small = FontPixels(skin.theme.fontSmallPt, h);
            const hud::BannerStack stack = hud::BannerStackFor(skin.theme, small, small, w, h);
            const hud::Box bar = hud::Resolve(skin.theme.bar.rect, w, h);
            for (const HudPanel* line : {&skin.theme.lineAway, &skin.theme.lineHome}) {
                const hud::Box chip = hud::ChipBox(*line, bar, 400, small, h, w);
                EXPECT_GE(stack.firstTop, chip.y + chip.h);
            }
            EXPECT_GE(stack.step, hud::ChipHeight(skin.theme.banner, small, h));
            EXPECT_GE(stack.firstTop, bar.y + bar.h);
        }
    }
}

TEST(HudLayout, TheLayerCoversTheBarTheLineChipsAndTheFlanks) {
    const HudTheme t = DefaultHudTheme();
    // Bar 8..128, line chips 134..179 with a 33-pixel font, flank plates of
    // seven 19-pixel rows 4..153 on a window wide enough to show them.
    EXPECT_EQ(hud::HudBottom(t, true, 33, 19, 1920, 1080), 179);
    EXPECT_EQ(hud::HudBottom(t, false, 33, 19, 1920, 1080), 4 + 16 + 7 * 19);  // a drill: the flanks alone
    EXPECT_EQ(hud::HudBottom(t, false, 33, 19, 1280, 720), 0);                  // no flank below 1300 wide
    HudTheme hidden = t;
    hidden.bar.visible = false;
    hidden.lineAway.visible = hidden.lineHome.visible = false;
    EXPECT_EQ(hud::HudBottom(hidden, true, 33, 19, 1920, 1080), 4 + 16 + 7 * 19);
}

TEST(HudLayout, TheLayerCoversThePenaltyChipsAtTheBottom) {
    const Skin skins[] = {{"Broadcast", DefaultHudTheme()}, {"Minimal", MinimalHudTheme()},
                          {"Classic", ClassicHudTheme()}};
    for (const Skin& skin : skins) {
        SCOPED_TRACE(skin.name);
        // The chips of 30 design pixels hang 52 above the window's bottom.
        EXPECT_EQ(hud::HudFloorRows(skin.theme, true, 33, 1920, 1080), 52 + 30);
        EXPECT_EQ(hud::HudFloorRows(skin.theme, true, 22, 1280, 720), 35 + 20);
        EXPECT_EQ(hud::HudFloorRows(skin.theme, false, 33, 1920, 1080), 0);  // a drill shows none
    }
    HudTheme t = DefaultHudTheme();
    t.penaltyHome.visible = false;
    EXPECT_EQ(hud::HudFloorRows(t, true, 33, 1920, 1080), 82);  // the other side's chip still covers
    t.penaltyAway.visible = false;
    EXPECT_EQ(hud::HudFloorRows(t, true, 33, 1920, 1080), 0);
    // A skin that hangs its chips from the top covers nothing at the bottom.
    HudTheme top = DefaultHudTheme();
    top.penaltyAway.rect = {static_cast<std::int32_t>(HudAnchor::TopLeft), 14, 200, 200, 30};
    top.penaltyHome.rect = {static_cast<std::int32_t>(HudAnchor::TopRight), -14, 200, 200, 30};
    EXPECT_EQ(hud::HudFloorRows(top, true, 33, 1920, 1080), 0);
}

class HudCamera : public matchfixture::MatchTest {};

TEST_F(HudCamera, ASkaterAtTheTopBoardsStandsClearOfTheLayer) {
    auto m = Build(CpuConfig());
    const int cover = 179;
    const float head = 126.0f;
    m->cameraFrame.topReserve = CameraTopReserveFor(*m, cover, head);
    ASSERT_GT(m->cameraFrame.topReserve, 0.0f);
    rink::UpdateCameraOn(*m, m->iceTopY);
    const float headTop = m->iceTopY * m->renderScale[1] - head - m->cameraY;
    EXPECT_GE(headTop, static_cast<float>(cover) - 0.5f);
    // Away from the top the camera follows as before; headless it never
    // scrolls above the rink.
    rink::UpdateCameraOn(*m, m->centerY);
    const float middle = m->centerY * m->renderScale[1] - static_cast<float>(m->setup.screenHeight) / 2.0f;
    EXPECT_FLOAT_EQ(m->cameraY, middle);
    m->cameraFrame.topReserve = 0.0f;
    rink::UpdateCameraOn(*m, m->iceTopY);
    EXPECT_FLOAT_EQ(m->cameraY, 0.0f);
    // A cover the top of the ice already clears needs nothing.
    EXPECT_FLOAT_EQ(CameraTopReserveFor(*m, 0, head), 0.0f);
}

}  // namespace
