// The match's information panels on the software renderer: each one fills
// the window and draws its texts at 1920x1080 and 1280x720, with and without
// stat lines and fonts; the summaries stop above their footer; the rosters'
// marks need no font; the league-stars rows are built once per league; and
// the panels' keys reach them through the match input.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "rink/screen/rinkState.h"
#include "rinkScreenFixture.h"
#include "ui/textFormat.h"

namespace {

using rinkscreen::Size;

class RinkPanelsTest : public rinkscreen::PanelScreenTest {
protected:
    RinkState* Open(Size size, bool withFonts) {
        ExhibitionConfig c = CalmConfig();
        c.homeId = "carolina";
        c.awayId = "florida";
        c.homeAbbr = "CAR";
        c.awayAbbr = "FLA";
        return ShowMatch(std::move(c), size, withFonts);
    }

    // The whole window as RGBA8888 words, after a white clear and the panel.
    void DrawOnWhite(Overlay id) {
        screen_->Screen().overlay = id;
        PanelScreenTest::DrawOnWhite([&] { screen_->RenderOverlayPanel(id); });
    }
};

struct PanelCase {
    Size size;
    bool fonts;
};

class RinkPanelSizesTest : public RinkPanelsTest, public testing::WithParamInterface<PanelCase> {};

TEST_P(RinkPanelSizesTest, EveryPanelFillsTheWindowAndDrawsItsTexts) {
    struct Panel {
        Overlay id;
        int alpha;
    };
    const Panel panels[] = {{Overlay::GameStats, 190},      {Overlay::Rosters, 235},
                            {Overlay::ScoringSummary, 235}, {Overlay::PenaltySummary, 235},
                            {Overlay::LeagueStars, 240},    {Overlay::PlayerStats, 215}};
    const Size size = GetParam().size;
    const bool fonts = GetParam().fonts;
    Open(size, fonts);
    // A game without any stat line, goal or penalty.
    screen_->Model().world.stats = GameStats{};
    for (const Panel& p : panels) {
        SCOPED_TRACE(testing::Message() << "panel " << static_cast<int>(p.id));
        DrawOnWhite(p.id);
        if (HasFatalFailure()) return;
        EXPECT_NEAR(Red(At(0, 0)), 255 - p.alpha, 2);
        EXPECT_NEAR(Red(At(size.w - 1, size.h - 1)), 255 - p.alpha, 2);
        // The texts stand on the framed panel, which hides the white under it.
        EXPECT_LT(Red(PanelGround()), 255 - p.alpha);
        const int marked = InsidePanel(0, 0, size.w, size.h);
        if (fonts) {
            EXPECT_GT(marked, 200);
        } else if (p.id != Overlay::LeagueStars) {
            // Without fonts only the league list's cursor bar is drawn.
            EXPECT_EQ(marked, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RinkPanelSizesTest,
                         testing::Values(PanelCase{{1920, 1080}, true}, PanelCase{{1280, 720}, true},
                                         PanelCase{{1920, 1080}, false}, PanelCase{{1280, 720}, false}));

TEST_F(RinkPanelsTest, ScoringSummaryStopsAboveTheFooterAt720) {
    Open(Size{1280, 720}, true);
    for (int i = 0; i < 40; ++i) {
        GoalEvent g;
        g.period = 1 + i % 4;
        g.clock = 65.9f;
        g.home = i % 2 == 0;
        g.scorer = "JEAN ROY";
        screen_->Model().world.stats.goals.push_back(g);
    }
    DrawOnWhite(Overlay::ScoringSummary);
    const int right = static_cast<int>(0.9 * 1280);
    EXPECT_GT(InsidePanel(0, 112 + 16 * 32, right, 112 + 16 * 32 + 24), 0);  // the 17th row
    EXPECT_EQ(InsidePanel(0, 112 + 17 * 32, right, 680), 0);                 // nothing after it
    // Penalties the same way.
    for (int i = 0; i < 40; ++i)
        screen_->Model().world.stats.penalties.push_back(PenaltyEvent{2, 30.0f, i % 2 == 0, "", "HOOKING", 2});
    DrawOnWhite(Overlay::PenaltySummary);
    EXPECT_GT(InsidePanel(0, 112 + 16 * 32, 1280, 112 + 16 * 32 + 24), 0);
    EXPECT_EQ(InsidePanel(0, 112 + 17 * 32, 1280, 680), 0);
}

TEST_F(RinkPanelsTest, RosterMarksAreDrawnWithoutFonts) {
    Open(Size{1920, 1080}, false);
    Player& p = screen_->Model().setup.homeRoster.lines[0][0];
    for (int k = 0; k < SkaterRatings::kCount; ++k) p.ratings[k] = 82;
    screen_->Model().setup.homeStreaks.players = {PlayerForm{p.id, FormLine{1}}};
    screen_->Screen().rostersPage = 0;
    DrawOnWhite(Overlay::Rosters);
    // Line 1's first row at y 128; with no font the name is 0 wide, so the
    // marks start at 60 + 190 + 14: the gold star's bar, then the flame.
    const int mx = 60 + 190 + 14, y = 128;
    const Uint32 star = At(mx + 7, y + 8);
    EXPECT_EQ(star >> 8, 0xFFDC00u);
    const Uint32 flame = At(mx + 22 + 3, y + 12);
    EXPECT_EQ(flame >> 8, 0xFF781Eu);
    const Uint32 flameCore = At(mx + 22 + 6, y + 15);
    EXPECT_EQ(flameCore >> 8, 0xFFD246u);
}

TEST_F(RinkPanelsTest, LeagueStarsAreBuiltOncePerLeague) {
    Open(Size{1280, 720}, true);
    EXPECT_EQ(screen_->Screen().leagueStarsBuiltFor, -1);
    screen_->RenderLeagueStars();
    EXPECT_EQ(screen_->Screen().leagueStarsBuiltFor, 0);
    ASSERT_FALSE(screen_->Screen().leagueStars.empty());
    EXPECT_TRUE(screen_->Screen().leagueStarsSynthetic);  // no season statistics in this match
    // New statistics do not rebuild the list; a marker row survives drawing.
    screen_->Model().setup.config.stats.skaters.push_back(SeasonSkaterLine{});
    screen_->Screen().leagueStars.front().name = "MARKER";
    screen_->Screen().leagueStarsCursor = 3;
    screen_->RenderLeagueStars();
    EXPECT_EQ(screen_->Screen().leagueStars.front().name, "MARKER");
    EXPECT_EQ(screen_->Screen().leagueStarsCursor, 3);
    // Another league does, and puts the cursor back on top.
    screen_->Screen().leagueStarsIndex = 1;
    screen_->RenderLeagueStars();
    EXPECT_EQ(screen_->Screen().leagueStarsBuiltFor, 1);
    EXPECT_EQ(screen_->Screen().leagueStarsCursor, 0);
    EXPECT_NE(screen_->Screen().leagueStars.front().name, "MARKER");
}

TEST_F(RinkPanelsTest, MenuKeysThroughTheMatchInput) {
    Open(Size{1280, 720}, false);
    screen_->Model().intro.introOpen = false;
    const auto press = [this](Overlay overlay, auto set) {
        screen_->Screen().overlay = overlay;
        screen_->Screen().overlayOpen = true;
        InputState in;
        set(in);
        screen_->RouteInput(in);
    };
    // Rosters: right turns the page and keeps it open, confirm closes.
    press(Overlay::Rosters, [](InputState& in) { in.rightPressed = true; });
    EXPECT_EQ(screen_->Screen().rostersPage, 1);
    EXPECT_TRUE(screen_->Screen().overlayOpen);
    press(Overlay::Rosters, [](InputState& in) { in.leftPressed = in.confirmPressed = true; });
    EXPECT_EQ(screen_->Screen().rostersPage, 0);
    EXPECT_FALSE(screen_->Screen().overlayOpen);
    // Player statistics: confirm turns the view, back closes.
    press(Overlay::PlayerStats, [](InputState& in) { in.confirmPressed = true; });
    EXPECT_EQ(screen_->Screen().statsView, 1);
    EXPECT_TRUE(screen_->Screen().overlayOpen);
    press(Overlay::PlayerStats, [](InputState& in) { in.upPressed = true; });
    EXPECT_EQ(screen_->Screen().statsCursor, 39);  // a game without lines lists all forty
    press(Overlay::PlayerStats, [](InputState& in) { in.backPressed = in.upPressed = true; });
    EXPECT_FALSE(screen_->Screen().overlayOpen);
    EXPECT_EQ(screen_->Screen().statsCursor, 39);
    // League stars: left wraps to the last league, confirm closes.
    press(Overlay::LeagueStars, [](InputState& in) { in.leftPressed = true; });
    EXPECT_EQ(screen_->Screen().leagueStarsIndex, 18);
    EXPECT_TRUE(screen_->Screen().overlayOpen);
    press(Overlay::LeagueStars, [](InputState& in) { in.menuPressed = true; });
    EXPECT_FALSE(screen_->Screen().overlayOpen);
    // The summaries close on confirm.
    for (Overlay id : {Overlay::GameStats, Overlay::ScoringSummary, Overlay::PenaltySummary}) {
        press(id, [](InputState& in) { in.confirmPressed = true; });
        EXPECT_FALSE(screen_->Screen().overlayOpen) << static_cast<int>(id);
    }
}

}  // namespace
