// The line, penalty, flank, injury and goal panels on the software renderer
// at both common window sizes: each paints in its state, paints nothing when
// its condition is off, and still paints its plates without fonts. Their
// plates, blended by hand, look as SDL blends them, and the scoreboard's
// plate as if blended whole under its caps.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/hudTheme.h"
#include "rinkScreenFixture.h"
#include "rink/draw/hudDraw.h"
#include "match/overlays/hudResolve.h"
#include "match/overlays/skaterTags.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/rinkCamera.h"
#include "match/rinkUpdate.h"
#include "rink/screen/rinkState.h"
#include "ui/palette.h"
#include "ui/blendedFills.h"
#include "ui/textDraw.h"

namespace {

// The font is optional. Where the path does not exist GiveFonts returns false, and the tests then
// skip or leave out the checks on text.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
// Every channel is 100: below the 160 that Painted counts as bright, so the bare ground is not
// taken for text, and above black, so a black plate still shows as a change.
constexpr SDL_Color kGround{100, 100, 100, 255};

struct WindowSize {
    int w;
    int h;
};

// Draws single panels or whole frames into a window of the parameter's size and judges them by
// their pixels. A test opens a screen, sets the model or the skin by hand, then either counts
// pixels that left the flat ground (Draw, Painted) or compares two drawings over a shaded ground
// (OverEveryShade).
class HudPanelsRenderTest : public rinkscreen::RinkScreenTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    // The window is opened here rather than by a test, because its size comes from the parameter
    // and renderer_ must exist before a screen is built.
    void SetUp() override {
        MatchTest::SetUp();
        OpenWindow(W(), H());
    }
    void TearDown() override {
        // A texture belongs to its renderer, so this one is released first, before the base class
        // takes down what it set up.
        if (shades_ != nullptr) SDL_DestroyTexture(shades_);
        shades_ = nullptr;
        RinkScreenTest::TearDown();  // the screen goes before its fonts
        for (TTF_Font*& f : fonts_) {
            if (f != nullptr) TTF_CloseFont(f);
            f = nullptr;
        }
    }
    int W() const { return GetParam().w; }
    int H() const { return GetParam().h; }

    // A match screen with its skaters, goalies and puck off the view and
    // the pregame board closed.
    RinkState* Open() {
        // The screen is handed to machine_ and no test deletes it; the returned pointer is only
        // borrowed and is good while the machine keeps the screen.
        auto* s = new RinkState(Context(W(), H()), CalmConfig(), RinkType::NorthAmerican);
        machine_.changeState(s);
        for (bool home : {true, false})
            for (int i = 0; i < 5; ++i) rink::SkatersOf(s->Model().world, home)[i].pos = {-500.0f, -500.0f};
        s->Model().world.skaters.goalies[0].x = s->Model().world.skaters.goalies[1].x = -500.0f;
        s->Model().world.puck.pos = {-500.0f, -500.0f};
        s->Model().intro.introOpen = false;
        return s;
    }

    // The HUD fonts at the skin's sizes, opened here when the system font
    // is there; false (and no fonts) when it is not.
    bool GiveFonts(RinkState* s) {
        if (!std::filesystem::exists(kFontFile)) return false;
        // The order small, large, flank is the index order of hudFonts, so the two must change
        // together. The sizes are points and are scaled by the window height below, which gives
        // each window its own pixel size.
        const int pts[3] = {s->Screen().hud.fontSmallPt, s->Screen().hud.fontLargePt,
                            s->Screen().hud.fontFlankPt};
        for (int i = 0; i < 3; ++i) {
            fonts_[i] = TTF_OpenFont(kFontFile, ScaledFontPixels(pts[i], H()));
            if (fonts_[i] == nullptr) return false;
            s->hudFonts[i] = fonts_[i];
        }
        return true;
    }
    // Clears only the screen's pointers and closes nothing. Fonts that GiveFonts opened stay in
    // fonts_, and TearDown closes them.
    static void TakeFonts(RinkState* s) {
        for (TTF_Font*& f : s->hudFonts) f = nullptr;
    }

    // Also leaves the draw blend mode at NONE, so a drawer that wants its plate blended has to set
    // the mode itself.
    void Ground() {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, kGround.r, kGround.g, kGround.b, 255);
        SDL_RenderClear(renderer_);
    }

    // The drawing over a ground in which each channel takes every value,
    // read back whole.
    template <typename F>
    std::vector<Uint32> OverEveryShade(F&& draw) {
        // The shaded ground is built on the first call and kept for the rest of the test, so two
        // results can be compared pixel by pixel: they started from the same ground.
        if (shades_ == nullptr) {
            std::vector<Uint32> px(static_cast<std::size_t>(W()) * H());
            // Red repeats every 256 columns, and green steps by 3, an odd number, so 256 rows pass
            // through all its values. For example x = 300, y = 100 gives red 44, green 300 & 255 =
            // 44 and blue 800 & 255 = 32. Any full 256 by 256 block therefore holds all values of
            // each channel.
            for (int y = 0; y < H(); ++y)
                for (int x = 0; x < W(); ++x)
                    px[static_cast<std::size_t>(y) * W() + x] = 0xff000000u | static_cast<Uint32>(x & 255) << 16 |
                                                                 static_cast<Uint32>((y * 3) & 255) << 8 |
                                                                 static_cast<Uint32>((x + y * 5) & 255);
            shades_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, W(), H());
            EXPECT_NE(shades_, nullptr);
            SDL_UpdateTexture(shades_, nullptr, px.data(), W() * 4);
            // Without blending the copy replaces whatever the last drawing left in the window, so
            // no traces carry over between calls.
            SDL_SetTextureBlendMode(shades_, SDL_BLENDMODE_NONE);
        }
        SDL_RenderCopy(renderer_, shades_, nullptr, nullptr);
        draw();
        // Read in the same ARGB layout the ground was written in. The vector covers the window row
        // by row without padding, which is why the pitch is W() * 4 bytes.
        std::vector<Uint32> px(static_cast<std::size_t>(W()) * H());
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), W() * 4), 0);
        return px;
    }

    // Pixels of the rectangle (the whole window by default) that differ
    // from the ground colour, and those that are brighter than it.
    struct Count {
        int changed = 0;   // not the ground colour
        int brighter = 0;  // some channel above 160: text rather than plates
        int lit = 0;       // not black
    };
    Count Painted(SDL_Rect r = {0, 0, 0, 0}) {
        // A width of zero stands for the whole window, so an empty rectangle cannot be asked for;
        // a caller that computes one has to check it first.
        if (r.w == 0) r = SDL_Rect{0, 0, W(), H()};
        // The whole window is read and the rectangle counted here.
        std::vector<Uint32> px(static_cast<std::size_t>(W()) * H());
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, px.data(), W() * 4), 0);
        Count c;
        // The rectangle is clipped to the window, so a box hanging over an edge counts only its
        // visible part and the index stays inside px.
        for (int y = std::max(0, r.y); y < std::min(H(), r.y + r.h); ++y) {
            for (int x = std::max(0, r.x); x < std::min(W(), r.x + r.w); ++x) {
                const Uint32 v = px[static_cast<std::size_t>(y) * W() + x];
                // In RGBA8888 red is the top byte and alpha the lowest; alpha is ignored. A ground
                // pixel reads 0x646464FF, so it adds to lit but to neither changed nor brighter.
                const int red = static_cast<int>(v >> 24), green = static_cast<int>((v >> 16) & 255),
                          blue = static_cast<int>((v >> 8) & 255);
                if (red != kGround.r || green != kGround.g || blue != kGround.b) ++c.changed;
                if (red > 160 || green > 160 || blue > 160) ++c.brighter;
                if (red != 0 || green != 0 || blue != 0) ++c.lit;
            }
        }
        return c;
    }

    // One drawer on the ground.
    template <typename F>
    Count Draw(F&& draw) {
        // The ground is laid afresh for each drawer, so the count holds that drawer's pixels alone
        // and not those of the one before.
        Ground();
        draw();
        return Painted();
    }

    // Writes the penalties straight into both boxes, with no foul called, so each side gets a
    // chip. The first value of an entry is the skater's index.
    static void BoxSomeone(RinkState* s) {
        s->Model().world.officiating.homeBox.entries.push_back(BoxedPenalty{1, 95.0f, false, false});
        s->Model().world.officiating.awayBox.entries.push_back(BoxedPenalty{3, 8.0f, false, false});
    }
    // Sets the celebration by hand, without a goal being played. The second assist is -1, an index
    // that names no skater, so the goal has one assist.
    static void ScoreGoal(RinkState* s) {
        s->Model().celebration.celebrating = true;
        s->Model().celebration.scorerSide = true;
        s->Model().celebration.scorerIndex = 1;
        s->Model().celebration.assistIndex[0] = 2;
        s->Model().celebration.assistIndex[1] = -1;
    }

    // Owns the fonts in the order small, large, flank; hudFonts on the screen only points at them.
    TTF_Font* fonts_[3] = {nullptr, nullptr, nullptr};
    // Null until the first call of OverEveryShade.
    SDL_Texture* shades_ = nullptr;
};

TEST_P(HudPanelsRenderTest, LineChipsPaintUnderTheBarAndNothingWhenTheSkinHidesThem) {
    RinkState* s = Open();
    const bool fonts = GiveFonts(s);
    const Count on = Draw([&] { s->RenderLineHud(); });
    EXPECT_GT(on.changed, 0);
    if (fonts) {
        EXPECT_GT(on.brighter, 0);  // the text itself
    }
    // Each side has its own switch, so both must be off before nothing at all is painted.
    s->Screen().hud.lineAway.visible = s->Screen().hud.lineHome.visible = false;
    EXPECT_EQ(Draw([&] { s->RenderLineHud(); }).changed, 0);
}

TEST_P(HudPanelsRenderTest, TheBannersNeverCoverTheLineChips) {
    RinkState* s = Open();
    if (!GiveFonts(s)) GTEST_SKIP() << "no font";
    // Where the line chips paint, text included.
    Ground();
    s->RenderLineHud();
    std::vector<Uint32> px(static_cast<std::size_t>(W()) * H());
    ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, px.data(), W() * 4), 0);
    // The search starts with an inside-out box, so the first painted pixel sets every edge. right
    // and bottom lie one past the last painted pixel: ink in columns 400 to 899 gives x = 400,
    // right = 900 and a width of 500.
    SDL_Rect chips{W(), H(), 0, 0};
    int right = 0, bottom = 0;
    for (int y = 0; y < H(); ++y)
        for (int x = 0; x < W(); ++x) {
            const Uint32 v = px[static_cast<std::size_t>(y) * W() + x];
            if ((v >> 24) == kGround.r && ((v >> 16) & 255) == kGround.g && ((v >> 8) & 255) == kGround.b) continue;
            chips.x = std::min(chips.x, x);
            chips.y = std::min(chips.y, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    // If nothing was painted, the width and height below would be negative, Painted would loop
    // over no pixel, and the last check would pass without testing anything.
    ASSERT_GT(bottom, 0);
    chips.w = right - chips.x;
    chips.h = bottom - chips.y;
    // A full stack of long banners, without the bar, paints nothing there.
    s->Screen().hud.bar.visible = false;
    s->Model().world.officiating.delayedOffside = 1;
    s->Model().banners.flashTexts = {"B. TURCOTTE - INJURED - OUT FOR THE GAME", "PENALTY: INTERFERENCE  J. ALLEN"};
    s->Model().banners.goalieChangeText = "GOALIE CHANGE:  Joakim Karlsson  ->  INCOMING Benoit Turcotte";
    s->Model().banners.goalieChangeSeconds = 4.5f;
    // The chips are wiped and not drawn again, so a changed pixel inside their rectangle can only
    // come from RenderHud.
    Ground();
    s->RenderHud();
    // Shows that the banners were painted at all; without this the zero on the next line could
    // come from an empty layer.
    EXPECT_GT(Painted().changed, 0);
    EXPECT_EQ(Painted(chips).changed, 0);
}

TEST_P(HudPanelsRenderTest, PenaltyChipsPaintOnlyWhileSomeoneSitsInTheBox) {
    RinkState* s = Open();
    const bool fonts = GiveFonts(s);
    // Checked before anyone is boxed, so the same call is seen painting nothing and then, after
    // BoxSomeone, its chips.
    EXPECT_EQ(Draw([&] { s->RenderPenaltyHud(); }).changed, 0);
    BoxSomeone(s);
    const Count on = Draw([&] { s->RenderPenaltyHud(); });
    EXPECT_GT(on.changed, 0);
    if (fonts) {
        EXPECT_GT(on.brighter, 0);
    }
    // Only the bottom corners, where the chips hang.
    const int top = H() - hud::Scale(30, H()) - hud::Scale(52, H());
    Ground();
    s->RenderPenaltyHud();
    EXPECT_EQ(Painted(SDL_Rect{0, 0, W(), top}).changed, 0);
}

TEST_P(HudPanelsRenderTest, TheCameraKeepsTheEndBoardsClearOfTheLayerWhileThePuckIsInTheSlot) {
    RinkState* s = Open();
    RinkModel& m = s->Model();
    // With no scoreboard rows to stay clear of, the check at the top end would ask for little, so
    // the layer must have a height first.
    ASSERT_GT(s->hudTopRows, 0);
    BoxSomeone(s);
    const std::vector<RinkState::PenaltyChip> chips = s->PenaltyChips();
    ASSERT_FALSE(chips.empty());
    // The smallest y among the chips is the highest edge a skater's feet may reach; starting at
    // H() leaves the window's bottom as the limit.
    int floorTop = H();
    for (const RinkState::PenaltyChip& chip : chips) floorTop = std::min(floorTop, chip.box.y);
    const float scale = m.renderScale[1];
    // The puck out between the faceoff dots: a skater at the boards behind
    // the net stands whole below the scoreboard's rows at the top end, and
    // above the penalty chips at the bottom end.
    m.world.puck.pos = {m.centerX, m.endDots[0].pos.y + 20.0f};
    // The camera is expected to be in place after one call. World y times the scale, less cameraY,
    // is the row in the window; taking off the head height gives the skater's highest row, which
    // may not lie above the scoreboard's last.
    rink::UpdateCamera(m);
    EXPECT_GE((m.iceTopY + 8.0f) * scale - m.cameraY - s->SkaterHeadPixels(), static_cast<float>(s->hudTopRows));
    m.world.puck.pos = {m.centerX, m.endDots[2].pos.y - 20.0f};
    rink::UpdateCamera(m);
    // The mirror of the top end: y grows downward, so the foot height is added and the result may
    // not pass the upper edge of the chips.
    EXPECT_LE((m.iceBottomY - 8.0f) * scale - m.cameraY + s->SkaterFootPixels(), static_cast<float>(floorTop));
}

TEST_P(HudPanelsRenderTest, APersonsNameTagAtTheBottomCornersNeverLiesOnAPenaltyChip) {
    ExhibitionConfig cfg = CalmConfig();
    // Open() uses the calm configuration as it is, so this test builds its own screen with a
    // person on the home side. That person is the single tag asserted below.
    cfg.homeControl = "Keyboard";
    auto* s = new RinkState(Context(W(), H()), cfg, RinkType::NorthAmerican);
    machine_.changeState(s);
    RinkModel& m = s->Model();
    m.intro.introOpen = false;
    for (bool home : {true, false})
        for (int i = 0; i < 5; ++i) rink::SkatersOf(m.world, home)[i].pos = {-500.0f, -500.0f};
    m.world.puck.pos = {-500.0f, -500.0f};
    if (!GiveFonts(s)) GTEST_SKIP() << "no font";
    const std::vector<rink::SkaterTag> tags = rink::SkaterTags(m);
    ASSERT_EQ(tags.size(), 1u);
    // A skater of each side in the box, none of them the person's.
    const int boxed = (tags[0].index + 1) % 5;
    // The index after the person's, wrapped at five, is never his own: 2 gives 3 and 4 gives 0.
    // His skater therefore stays on the ice with his tag.
    m.world.officiating.homeBox.entries.push_back(BoxedPenalty{boxed, 95.0f, false, false});
    m.world.officiating.awayBox.entries.push_back(BoxedPenalty{boxed, 8.0f, false, false});
    const std::vector<RinkState::PenaltyChip> chips = s->PenaltyChips();
    ASSERT_EQ(chips.size(), 2u);
    OnIceSkater& own = rink::SkatersOf(m.world, tags[0].side)[tags[0].index];
    // The tag's letters, wherever they land: the ink no other drawing uses.
    std::vector<Uint32> px(static_cast<std::size_t>(W()) * H());
    // Counts pixels of exactly the tag's colour, so the softened edges of letters are left out. It
    // looks at px as last read, which means the pixels must be read back after each drawing and
    // before it is called.
    const auto inkIn = [&](const hud::Box& r) {
        int n = 0;
        for (int y = std::max(0, r.y); y < std::min(H(), r.y + r.h); ++y)
            for (int x = std::max(0, r.x); x < std::min(W(), r.x + r.w); ++x) {
                const Uint32 v = px[static_cast<std::size_t>(y) * W() + x];
                n += (v >> 24) == ui::kSkaterTag.r && ((v >> 16) & 255) == ui::kSkaterTag.g &&
                     ((v >> 8) & 255) == ui::kSkaterTag.b;
            }
        return n;
    };
    int drawn = 0;
    // His skater in either bottom corner, from well inside the view to out
    // of it below, the camera at the bottom end.
    m.cameraY = m.rinkPixelHeight - static_cast<float>(H());
    // The lowest quarter of the window, where the tag is looked for to prove that it was drawn.
    const hud::Box bottom{0, H() - H() / 4, W(), H() / 4};
    for (const float x : {m.boxLineX + 8.0f, m.benchLineX - 8.0f}) {
        // Runs from a fifth of the window above its bottom edge to a tenth below it. At 720 that
        // is rows 576 to 792 in steps of 8, at 1080 rows 864 to 1188 in steps of 12: 28 rows
        // either way, for each of the two x positions.
        for (int row = H() - H() / 5; row <= H() + H() / 10; row += H() / 90) {
            // Turns a window row back into a world y, the inverse of y * scale - cameraY. With
            // cameraY 2000 and a scale of 2, row 1000 becomes 1500, and 1500 * 2 - 2000 is 1000
            // again.
            own.pos = {x, (static_cast<float>(row) + m.cameraY) / m.renderScale[1]};
            Ground();
            s->RenderSkaters();
            ASSERT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, px.data(), W() * 4), 0);
            drawn += inkIn(bottom) > 0;
            // The chips themselves are not drawn here; only their boxes are used, so ink found
            // inside one is the tag's.
            for (const RinkState::PenaltyChip& chip : chips) EXPECT_EQ(inkIn(chip.box), 0) << x << "," << row;
        }
    }
    // At least one frame must have shown the tag, or the zeros above would say nothing about where
    // it is placed.
    EXPECT_GT(drawn, 0);
}

TEST_P(HudPanelsRenderTest, FlankPanelsKeepToWideWindowsUnlessTheSkinAllowsAny) {
    RinkState* s = Open();
    const bool fonts = GiveFonts(s);
    s->Screen().hud.flankStats = true;
    const Count first = Draw([&] { s->RenderFlankHud(); });
    // The skin's own limit decides which branch applies, so the test follows a changed default
    // without an edit.
    if (W() >= s->Screen().hud.flankAway.minWindowWidth) {
        EXPECT_GT(first.changed, 0);
    } else {
        EXPECT_EQ(first.changed, 0);
    }
    // A limit of zero lets the panels show at both window sizes, and it has to be lifted for each
    // side.
    s->Screen().hud.flankAway.minWindowWidth = s->Screen().hud.flankHome.minWindowWidth = 0;
    const Count on = Draw([&] { s->RenderFlankHud(); });
    EXPECT_GT(on.changed, 0);
    if (fonts) {
        EXPECT_GT(on.brighter, 0);
    }
    s->Screen().hud.flankAway.visible = s->Screen().hud.flankHome.visible = false;
    EXPECT_EQ(Draw([&] { s->RenderFlankHud(); }).changed, 0);
}

TEST_P(HudPanelsRenderTest, InjuryFlashesPaintWhileQueuedAndFadeToNothing) {
    RinkState* s = Open();
    const bool fonts = GiveFonts(s);
    EXPECT_EQ(Draw([&] { s->RenderInjuryFlash(); }).changed, 0);
    s->Model().banners.injuryFlashes.push_back(ui::FlashEntry{"J. DOE - INJURED - OUT FOR THE PERIOD", 0, 3.5f});
    const Count on = Draw([&] { s->RenderInjuryFlash(); });
    EXPECT_GT(on.changed, 0);
    if (fonts) {
        EXPECT_GT(on.brighter, 0);
    }
    // The entry stays in the queue, so this shows that the drawer itself leaves out a flash whose
    // time has run out, even before anything removes it.
    s->Model().banners.injuryFlashes.front().secondsLeft = 0.0f;
    EXPECT_EQ(Draw([&] { s->RenderInjuryFlash(); }).changed, 0);
}

TEST_P(HudPanelsRenderTest, GoalPanelIsPartOfTheFrameOnlyDuringACelebration) {
    RinkState* s = Open();
    const bool fonts = GiveFonts(s);
    // The band of the goal rows, below the middle of the window.
    const SDL_Rect band{W() / 4, hud::Scale(630, H()), W() / 2, hud::Scale(200, H())};
    // render() draws a whole frame in place of the flat ground, so the band already holds other
    // pixels. The test therefore compares a frame without the goal to one with it, rather than
    // counting against zero.
    s->render();
    const Count quiet = Painted(band);
    ScoreGoal(s);
    s->render();
    const Count loud = Painted(band);
    EXPECT_GT(loud.lit, quiet.lit);
    if (fonts) {
        EXPECT_GT(loud.brighter, quiet.brighter);
    }
    // Drawn by itself it paints the same rows.
    EXPECT_GT(Draw([&] { s->RenderGoalHud(); }).changed, 0);
    // The celebration is still on here, so it is the skin's banner switch that silences the panel.
    s->Screen().hud.banner.visible = false;
    EXPECT_EQ(Draw([&] { s->RenderGoalHud(); }).changed, 0);
}

TEST_P(HudPanelsRenderTest, PracticeHidesLineAndPenaltyChipsButKeepsTheFlanks) {
    RinkState* s = Open();
    if (!GiveFonts(s)) GTEST_SKIP() << "no system font";
    BoxSomeone(s);
    // Without this the flanks could be missing from the narrower window, and their band would fail
    // for a reason that has nothing to do with practice.
    s->Screen().hud.flankAway.minWindowWidth = s->Screen().hud.flankHome.minWindowWidth = 0;
    s->Screen().hud.bar.visible = false;
    // The frame clears to black, so the chips show by their text.
    // Under the bar only: the flank panels grow down beside it.
    const SDL_Rect lineBand{W() / 2 - hud::Scale(480, H()), hud::Scale(134, H()), hud::Scale(960, H()), hud::Scale(30, H())};
    // Covers the right half only. Both boxes are filled, so one chip is enough to tell whether the
    // panel is drawn.
    const SDL_Rect penaltyBand{W() / 2, H() - hud::Scale(82, H()), W() / 2, hud::Scale(30, H())};
    const SDL_Rect flankBand{0, hud::Scale(4, H()), hud::Scale(462, H()), hud::Scale(60, H())};
    s->render();
    EXPECT_GT(Painted(lineBand).brighter, 0);
    EXPECT_GT(Painted(penaltyBand).brighter, 0);
    EXPECT_GT(Painted(flankBand).brighter, 0);
    // Only the drill number changes between the two frames. The penalties remain in the boxes, so
    // it is the drill that hides the chips and not an empty box.
    s->Model().setup.practiceDrill = 5;
    s->render();
    EXPECT_EQ(Painted(lineBand).brighter, 0);
    EXPECT_EQ(Painted(penaltyBand).brighter, 0);
    EXPECT_GT(Painted(flankBand).brighter, 0);
}

TEST_P(HudPanelsRenderTest, WithoutFontsEveryPanelStillPaintsItsPlate) {
    RinkState* s = Open();
    // All the states are switched on together below, so each drawer has something to show and a
    // count of zero would mean that it gave up for want of a font.
    TakeFonts(s);
    BoxSomeone(s);
    ScoreGoal(s);
    s->Model().banners.injuryFlashes.push_back(ui::FlashEntry{"J. DOE - INJURED", 0, 3.5f});
    s->Screen().hud.flankAway.minWindowWidth = s->Screen().hud.flankHome.minWindowWidth = 0;
    EXPECT_GT(Draw([&] { s->RenderLineHud(); }).changed, 0);
    EXPECT_GT(Draw([&] { s->RenderPenaltyHud(); }).changed, 0);
    EXPECT_GT(Draw([&] { s->RenderFlankHud(); }).changed, 0);
    EXPECT_GT(Draw([&] { s->RenderInjuryFlash(); }).changed, 0);
    EXPECT_GT(Draw([&] { s->RenderGoalHud(); }).changed, 0);
    Ground();
    // Nothing is counted here: the frame only has to get through all its drawers with null fonts.
    s->render();  // the whole frame, too
}

TEST_P(HudPanelsRenderTest, LongTextsAreCutToTheWindow) {
    RinkState* s = Open();
    if (!GiveFonts(s)) GTEST_SKIP() << "no system font";
    std::string longText;
    // Sixty repeats of 15 characters make 900, far too wide for either window. Å and Ö take two
    // bytes each in UTF-8, so a cut that counted bytes could split a letter.
    for (int i = 0; i < 60; ++i) longText += "Å. ÖSTERBERG - ";
    s->Model().banners.injuryFlashes.push_back(ui::FlashEntry{longText, 0, 3.5f});
    Ground();
    s->RenderInjuryFlash();
    // Fitted into the window less 80 design pixels, the chip adds 24: at
    // least 28 stay clear on either side.
    const int margin = hud::Scale(28, H()) - 2;
    EXPECT_EQ(Painted(SDL_Rect{0, 0, margin, H()}).changed, 0);
    EXPECT_EQ(Painted(SDL_Rect{W() - margin, 0, margin, H()}).changed, 0);
}

TEST_P(HudPanelsRenderTest, EveryPlateBlendedByHandLooksAsSdlBlendsIt) {
    RinkState* s = Open();
    // The result is not used: with or without fonts, both drawings of a skin get the same text, so
    // the comparison holds either way.
    GiveFonts(s);
    BoxSomeone(s);
    ScoreGoal(s);
    s->Model().banners.injuryFlashes.push_back(ui::FlashEntry{"J. DOE - INJURED - OUT FOR THE PERIOD", 0, 3.5f});
    s->Model().world.officiating.delayedOffside = 1;
    const auto layer = [s] {
        s->RenderHud();
        s->RenderLineHud();
        s->RenderFlankHud();
        s->RenderPenaltyHud();
        s->RenderInjuryFlash();
        s->RenderGoalHud();
    };
    for (const HudTheme& skin : {DefaultHudTheme(), MinimalHudTheme(), ClassicHudTheme()}) {
        SCOPED_TRACE(skin.name);
        s->Screen().hud = skin;
        // Assigning the skin replaced the whole HUD theme, so the flank settings have to be made
        // again for each skin or its flanks might not be drawn.
        s->Screen().hud.flankStats = true;
        s->Screen().hud.flankAway.minWindowWidth = s->Screen().hud.flankHome.minWindowWidth = 0;
        s->hudFills.SetEnabled(true);
        const std::vector<Uint32> byHand = OverEveryShade(layer);
        // Confirms that the hand-blended fills were really ready; if not, both drawings could have
        // come from SDL and their equality would prove nothing.
        EXPECT_TRUE(s->hudFills.Prepared());
        s->hudFills.SetEnabled(false);
        // The same layer drawn by SDL must match in every pixel of the window, with no tolerance
        // for rounding.
        EXPECT_EQ(byHand, OverEveryShade(layer));
    }
}

TEST_P(HudPanelsRenderTest, TheScoreboardPlateLooksAsIfBlendedWholeUnderItsCaps) {
    struct Caps {
        const char* what;
        HudTeamCap away, home;
    };
    const HudTheme broadcast = DefaultHudTheme();
    // The cases place the caps inside, short of, beyond and beside the bar. In the overlapping one
    // the away cap spans 0 to 599 and the home cap 400 to 959, so 200 columns lie under both.
    const Caps cases[] = {
        {"the broadcast caps", broadcast.awayCap, broadcast.homeCap},
        {"narrower caps", {true, 0, 0, 170, 120, 0}, {true, 790, 0, 170, 120, 0}},
        {"caps short of the bar", {true, 0, 10, 240, 110, 0}, {true, 720, 0, 240, 60, 0}},
        {"caps past the bar", {true, -20, -10, 260, 150, 0}, {true, 700, -5, 300, 130, 0}},
        {"overlapping caps", {true, 0, 0, 600, 120, 0}, {true, 400, 0, 560, 120, 0}},
        {"a cap beside the bar", {true, 1000, 0, 100, 120, 0}, {false, 720, 0, 240, 120, 0}},
        {"no caps", {false, 0, 0, 240, 120, 0}, {false, 720, 0, 240, 120, 0}},
    };
    BlendedFills fills;
    const hud::Rgb away{200, 16, 46}, home{0, 40, 104};
    for (const Caps& c : cases) {
        SCOPED_TRACE(c.what);
        HudTheme theme = broadcast;
        theme.awayCap = c.away;
        theme.homeCap = c.home;
        const hud::Box bar = hud::Resolve(theme.bar.rect, W(), H());
        const std::vector<Uint32> plate =
            OverEveryShade([&] { DrawHudPlate(renderer_, fills, theme, bar, nullptr, away, home, H()); });
        // Builds the reference: SDL blends the fill over the whole bar first, then the same drawer
        // adds the rest. Its own fill has alpha 0, so the bar is not tinted twice.
        HudTheme capsOnly = theme;
        capsOnly.bar.fill.a = 0;
        const std::vector<Uint32> whole = OverEveryShade([&] {
            // SDL_RenderFillRect follows the renderer's current draw blend mode; under NONE the
            // fill would overwrite the shades instead of mixing with them.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, theme.bar.fill.r, theme.bar.fill.g, theme.bar.fill.b, theme.bar.fill.a);
            const SDL_Rect all{bar.x, bar.y, bar.w, bar.h};
            SDL_RenderFillRect(renderer_, &all);
            DrawHudPlate(renderer_, fills, capsOnly, bar, nullptr, away, home, H());
        });
        EXPECT_EQ(plate, whole);
    }
    // These fills belong to the test and not to a screen, so they are cleared here, while
    // renderer_ still exists.
    fills.Clear();
}

INSTANTIATE_TEST_SUITE_P(Windows, HudPanelsRenderTest, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1280, 720}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             // Names each run by its window, such as 1920x1080. Test names may
                             // hold only letters, digits and underscores, so the separator is a
                             // letter.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace

namespace {

// Stands after the suite's instantiation but still runs at both window sizes, since gtest pairs
// tests with their parameters when the program starts.
TEST_P(HudPanelsRenderTest, NoNameTagLiesOnThePuckAtAFaceoff) {
    // A person at each centre: the keyboard at home, a pad away.
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeControl = "Keyboard";
    cfg.awayControl = "Controller";
    // One slot for each side, which yields the two tags asserted below.
    cfg.slots = {PlayerSlot{0, true, 1, 1, -1}, PlayerSlot{1, false, 1, 1, -1}};
    auto* s = new RinkState(Context(W(), H()), cfg, RinkType::NorthAmerican);
    machine_.changeState(s);
    RinkModel& m = s->Model();
    m.intro.introOpen = false;
    if (!GiveFonts(s)) GTEST_SKIP() << "no font";
    std::vector<glm::vec2> dots{{m.centerX, m.centerY}};
    for (const FaceoffDot& d : m.endDots) dots.push_back(d.pos);
    for (const glm::vec2& dot : dots) {
        for (const AttackDir dir : {AttackDir::Top, AttackDir::Bottom}) {
            SCOPED_TRACE(std::to_string(dot.x) + "," + std::to_string(dot.y));
            rink::Faceoff(m, Stoppage::Offside, dot.x, dot.y, dir);
            // The tag plates and the puck's box are compared in window pixels, so the camera has
            // to follow the faceoff before either is asked for.
            rink::UpdateCamera(m);
            const std::vector<RinkState::PlacedTag> tags = s->PlacedTags();
            // Stops the test on any other count, because tags[0] and tags[1] are read directly
            // below.
            ASSERT_EQ(tags.size(), 2u);
            const hud::Box puck = s->PuckBox();
            for (const RinkState::PlacedTag& t : tags) EXPECT_FALSE(hud::Overlaps(t.plate, puck)) << t.tag.text;
            EXPECT_FALSE(hud::Overlaps(tags[0].plate, tags[1].plate));
        }
    }
}

}  // namespace
