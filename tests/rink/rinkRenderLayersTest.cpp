// Which layer of the match frame lies over which: an open panel over the
// banner between periods, and the debug tallies under every menu and board.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "rink/screen/rinkState.h"
#include "rinkScreenFixture.h"
#include "ui/textFormat.h"
#include "match/rinkLifecycle.h"

namespace {

using rinkscreen::Size;

constexpr Size kSize{1280, 720};

class RinkLayersTest : public rinkscreen::PanelScreenTest {
protected:
    // A match past its board, with the HUD fonts; debug draws the tallies.
    RinkState* Open(bool debug) {
        if (window_ == nullptr) OpenWindow(kSize.w, kSize.h);
        ExhibitionConfig c = CalmConfig();
        c.homeAbbr = "CAR";
        c.awayAbbr = "FLA";
        ScreenContext context = Context(kSize.w, kSize.h);
        context.debug = debug;
        screen_ = new RinkState(context, std::move(c), RinkType::NorthAmerican);
        machine_.clean();
        machine_.sweepDefunct();
        machine_.changeState(screen_);
        screen_->hudFonts[0] = screen_->hudFonts[2] = OpenFont(ui::Scaled(28, kSize.h));
        screen_->hudFonts[1] = OpenFont(ui::Scaled(44, kSize.h));
        screen_->smallFont = OpenFont(ui::Scaled(20, kSize.h));
        rink::CloseIntro(screen_->Model());
        size_ = kSize;
        return screen_;
    }
    std::vector<Uint32> Frame() {
        screen_->render();
        std::vector<Uint32> px(static_cast<std::size_t>(kSize.w) * kSize.h);
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, px.data(), kSize.w * 4), 0);
        return px;
    }
    // Pixels of the rectangle where a channel of `a` is brighter than in `b` by more than `by`.
    static int Brighter(const std::vector<Uint32>& a, const std::vector<Uint32>& b, SDL_Rect r, int by) {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * kSize.w + x;
                for (int shift : {24, 16, 8})
                    if (static_cast<int>((a[i] >> shift) & 255) - static_cast<int>((b[i] >> shift) & 255) > by) {
                        ++n;
                        break;
                    }
            }
        return n;
    }
    // Pixels of the rectangle in the tallies' own yellow, brighter than any
    // gold a menu or board draws.
    static int TallyYellow(const std::vector<Uint32>& a, SDL_Rect r) {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                const Uint32 v = a[static_cast<std::size_t>(y) * kSize.w + x];
                n += (v >> 24) > 200 && ((v >> 16) & 255) > 235 && ((v >> 8) & 255) < 60 ? 1 : 0;
            }
        return n;
    }
};

TEST_F(RinkLayersTest, AnOpenPanelCoversTheBannerBetweenPeriods) {
    // The banner's white text sits at the middle of the window, over the
    // rows of the statistics panel.
    const SDL_Rect banner{kSize.w / 2 - 300, kSize.h / 2 - 44, 600, 70};
    for (const Overlay panel : {Overlay::GameStats, Overlay::Rosters, Overlay::PlayerStats}) {
        SCOPED_TRACE(testing::Message() << "panel " << static_cast<int>(panel));
        RinkState* s = Open(false);
        s->Model().world.clock.endedPeriod = 1;
        s->Model().pause.pauseMenuOpen = true;
        s->Screen().overlayOpen = true;
        s->Screen().overlay = panel;
        const std::vector<Uint32> plain = Frame();
        s->Model().world.clock.inIntermission = true;
        const std::vector<Uint32> between = Frame();
        // Under the panel's dim the banner may show faintly, never at its own brightness.
        EXPECT_EQ(Brighter(between, plain, banner, 100), 0);
    }
}

TEST_F(RinkLayersTest, TheDebugTalliesLieUnderMenusAndTheBoard) {
    // The six tally lines stand above the bottom of the frame.
    const SDL_Rect tallies{0, kSize.h / 2, kSize.w, kSize.h / 2 - 30};
    struct Case {
        const char* name;
        void (*set)(RinkState*);
    } cases[] = {
        {"pause menu", [](RinkState* s) { s->Model().pause.paused = true; }},
        {"end menu",
         [](RinkState* s) {
             s->Model().world.clock.gameOver = true;
             s->Model().pause.gameOverMenuOpen = true;
         }},
        {"pregame board", [](RinkState* s) { s->Model().intro.introOpen = true; }},
        {"statistics panel",
         [](RinkState* s) {
             s->Screen().overlayOpen = true;
             s->Screen().overlay = Overlay::GameStats;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(Open(true));
        EXPECT_EQ(TallyYellow(Frame(), tallies), 0);
    }
    // In open play they are there to be read.
    Open(true);
    EXPECT_GT(TallyYellow(Frame(), tallies), 0);
}

}  // namespace
