// The controls help on the match screen: the pause menu opens it on the
// controller page, left or right flips the page, confirm leaves it open and
// back or menu closes it; both pages draw at 1920x1080 and 1280x720 with and
// without fonts, the pad and the key caps where they belong, and the lists
// follow the current bindings.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/controlsConfig.h"
#include "engine/legendBrand.h"
#include "match/overlays/pauseMenu.h"
#include "rink/screen/rinkState.h"
#include "rinkScreenFixture.h"
#include "ui/textFormat.h"

namespace {

using rinkscreen::Size;

class RinkControlsHelpTest : public rinkscreen::PanelScreenTest {
protected:
    RinkState* Open(Size size = {1920, 1080}, bool withFonts = false) {
        ExhibitionConfig c = CalmConfig();
        c.homeId = "carolina";
        c.awayId = "florida";
        return ShowMatch(std::move(c), size, withFonts);
    }

    void Press(void (*set)(InputState&)) {
        InputState in;
        set(in);
        screen_->ProcessOverlayInput(in);
    }

    // Opens the help the way the pause menu does.
    void OpenFromPauseMenu() {
        screen_->Model().pause.paused = true;
        const std::vector<rink::PauseItem> items = rink::PauseItems(screen_->Model());
        const auto at = std::find(items.begin(), items.end(), rink::PauseItem::Controls);
        ASSERT_NE(at, items.end());
        screen_->Screen().pauseMenuCursor = static_cast<std::int32_t>(at - items.begin());
        FrameButtons keys;
        keys.confirm = true;
        rink::ApplyPauseKeys(screen_->Screen(), screen_->Model(), keys);
        ASSERT_TRUE(screen_->Screen().overlayOpen);
        ASSERT_EQ(screen_->Screen().overlay, Overlay::ControlsHelp);
    }

    void Draw(int page) {
        screen_->Screen().controlsHelpPage = page;
        DrawOnWhite([&] { screen_->RenderOverlayPanel(Overlay::ControlsHelp); });
    }
};

TEST_F(RinkControlsHelpTest, PagesFlipConfirmStaysBackOrMenuCloses) {
    Open();
    ui::CurrentLegendBrand() = ui::PadBrand::Lettered;  // a pad in use: its page first
    screen_->Screen().controlsHelpPage = 1;       // left on the keyboard page last time
    OpenFromPauseMenu();
    EXPECT_EQ(screen_->Screen().controlsHelpPage, 0);
    Press([](InputState& in) { in.rightPressed = true; });
    EXPECT_EQ(screen_->Screen().controlsHelpPage, 1);
    Press([](InputState& in) { in.leftPressed = true; });
    EXPECT_EQ(screen_->Screen().controlsHelpPage, 0);
    Press([](InputState& in) { in.confirmPressed = true; });
    EXPECT_TRUE(screen_->Screen().overlayOpen);
    EXPECT_EQ(screen_->Screen().controlsHelpPage, 0);
    Press([](InputState& in) { in.backPressed = true; });
    EXPECT_FALSE(screen_->Screen().overlayOpen);
    OpenFromPauseMenu();
    Press([](InputState& in) { in.menuPressed = true; });
    EXPECT_FALSE(screen_->Screen().overlayOpen);
}

struct DrawCase {
    Size size;
    bool fonts;
};

class RinkControlsHelpDrawTest : public RinkControlsHelpTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(RinkControlsHelpDrawTest, BothPagesDrawTheirPictureAndRows) {
    const DrawCase c = GetParam();
    Open(c.size, c.fonts);
    const int W = c.size.w, H = c.size.h;
    const int keyX = static_cast<int>(W * 0.07), cy = static_cast<int>(H * 0.28);
    const auto R = [H](int v) { return ui::Scaled(v, H); };
    const int padAx = W / 2 + R(82), padAy = cy + R(2) + R(26);
    const int gripX = W / 2 - R(158) - R(10) + R(31), gripY = cy + R(90);  // low in the left grip

    Draw(0);
    if (HasFatalFailure()) return;
    EXPECT_NEAR(static_cast<int>(At(0, 0) >> 24), 255 - 248, 2);
    EXPECT_NEAR(static_cast<int>(At(W - 1, H - 1) >> 24), 255 - 248, 2);
    // The pad's A button and the list's A disc, each beside its letter's apex.
    EXPECT_EQ(At(padAx - R(7), padAy - R(7)), 0x4AB058FFu);
    EXPECT_EQ(At(keyX + 15 - 7, cy + 130 + 12 - 8), 0x60C85AFFu);
    EXPECT_EQ(At(gripX, gripY), 0x282B32FFu);
    // The grips and body fill a wide block around the centre.
    EXPECT_GT(Marked(W / 2 - R(170), cy - R(80), W / 2 + R(170), cy + R(120)), R(300) * R(110));

    Draw(1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(At(W / 2 - 16 + 1, cy - 40 + 1), 0xE8E8ECFFu);  // inside the W cap
    EXPECT_EQ(At(W / 2 + 20 + 30, cy - 6 + 28), 0xE8E8ECFFu);  // inside the D cap
    EXPECT_EQ(At(W / 2 + 20 + 31, cy - 6), 0x5A5A64FFu);      // its outline
    EXPECT_EQ(At(gripX, gripY), At(0, 0));  // no pad
    if (c.fonts) {
        EXPECT_GT(Marked(0, cy + 130, W, cy + 130 + 8 * 36), 2000);
    } else {
        EXPECT_EQ(At(keyX + 15 - 7, cy + 130 + 12 - 8), At(0, 0));  // no disc
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RinkControlsHelpDrawTest,
                         testing::Values(DrawCase{{1920, 1080}, true}, DrawCase{{1280, 720}, true},
                                         DrawCase{{1920, 1080}, false}, DrawCase{{1280, 720}, false}));

TEST_F(RinkControlsHelpTest, RowsFollowTheCurrentBindings) {
    Open({1920, 1080}, true);
    const int cy = static_cast<int>(1080 * 0.28);
    const int rowA = cy + 130;
    Draw(0);
    const int withPass = Marked(0, rowA, 1920, rowA + 36);
    ControlsConfig()[MatchAction::Pass] = 1;  // PASS beside SHOOT on B: A is left unbound
    Draw(0);
    const int unbound = Marked(0, rowA, 1920, rowA + 36);
    EXPECT_GT(unbound, 100);
    EXPECT_LT(unbound, withPass);
}

}  // namespace
