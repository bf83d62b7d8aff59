// The match screen's menus and star panels on a hidden window: the pause
// menu worked by the keyboard, the intermission menu, the end of the game
// from the post-game scene to the menu, the star players flipping clubs,
// and what the panels draw (the dim, the gold row, the hint, no logo in a
// tie).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <vector>

#include "engine/inputReader.h"
#include "match/matchFixture.h"
#include "rinkScreenFixture.h"
#include "rink/screen/rinkState.h"
#include "match/overlays/pauseMenu.h"
#include "match/rinkLifecycle.h"
#include "match/rinkPeriods.h"
#include "match/replay/replayRecorder.h"
#include "match/replay/replayViewer.h"

namespace {

// Puts a match screen into a wanted state, by key presses or by writing straight into its model,
// and then checks either that state or the pixels of the hidden window. The fixture's helpers
// carry the work: one builds a screen already past the pregame board, one turns keys into fresh
// presses, and the drawing helpers clear the target, draw one panel and read it back. The tests
// that look for text first ask for a font and skip themselves when it cannot be opened. Colours
// are compared exactly in most places, so the pixel tests depend on a known background being laid
// down before each drawing.
constexpr const char* kTestFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class RinkMenus : public rinkscreen::RinkScreenTest {
protected:
    // The screens hold font_ as a plain pointer in their font slots, so it is closed only after
    // the base fixture has torn down. The null afterwards keeps it from being closed twice.
    void TearDown() override {
        RinkScreenTest::TearDown();
        if (font_ != nullptr) TTF_CloseFont(font_);
        font_ = nullptr;
    }

    // Makes a match with the away side on the CPU and the home side on the keyboard, or on the CPU
    // too when bothCpu is set. The screen is handed to machine_, so a test must not delete the
    // pointer it gets. A second call cleans the machine first, so a pointer from an earlier call
    // must not be used after it.
    RinkState* Playing(bool bothCpu = false) {
        ExhibitionConfig cfg = CalmConfig();
        cfg.homeControl = bothCpu ? kControlCpu : "Keyboard";
        cfg.awayControl = kControlCpu;
        auto* s = new RinkState(Context(1280, 720), std::move(cfg), RinkType::NorthAmerican);
        machine_.clean();
        machine_.changeState(s);
        rink::CloseIntro(s->Model());
        // The face-off countdown and any walk to the box are cleared by hand, so the tests need
        // not play frames to get past them.
        s->Model().world.clock.faceoffTimer = 0.0f;
        s->Model().world.officiating.boxWalkPhase = BoxWalkPhase::None;
        return s;
    }
    // A font for the panels' texts, when the machine has one.
    bool GiveFonts(RinkState* s) {
        // The font is opened once per test and kept, while the slots are filled again for each
        // screen. All three slots share the one font, so a slot given another font must get this
        // one back before that other font is closed.
        if (font_ == nullptr) font_ = TTF_OpenFont(kTestFont, 24);
        if (font_ == nullptr) return false;
        s->hudFonts[0] = s->hudFonts[1] = s->smallFont = font_;
        return true;
    }
    // The first pass with no keys releases whatever the last call left down, so the second pass
    // sees a new press. Without it, two calls with SDLK_DOWN in a row would look like one key
    // held. The keys stay down on return, and no update() is run, so the match clock does not move
    // here.
    void Press(RinkState* s, std::initializer_list<SDL_Keycode> keys) {
        input_.keys = {};
        s->processInput();
        input_.keys = keys;
        s->processInput();
    }
    // The packed format keeps red in the top byte, then green, then blue, which gives the shifts
    // of 24, 16 and 8. The alpha that was read is dropped and 255 returned in its place.
    SDL_Color Pixel(int x, int y) {
        Uint32 v = 0;
        const SDL_Rect r{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA8888, &v, 4), 0);
        return SDL_Color{static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), 255};
    }
    // Whether any pixel of the row band has exactly that colour.
    bool BandHas(int top, int bottom, SDL_Color c) {
        // The width is that of the window the tests ask for. Rows run from top up to but not
        // including bottom, and a failed read counts as not found. Because the match is exact, the
        // blended edges of a letter do not count: only pixels wholly covered by the text colour
        // do.
        const int w = 1280;
        std::vector<Uint32> px(static_cast<std::size_t>(w));
        for (int y = top; y < bottom; ++y) {
            const SDL_Rect r{0, y, w, 1};
            if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA8888, px.data(), w * 4) != 0) return false;
            for (Uint32 v : px)
                if ((v >> 24) == c.r && ((v >> 16) & 255) == c.g && ((v >> 8) & 255) == c.b) return true;
        }
        return false;
    }
    // One frame drawn, not presented away: the panel alone over black.
    void DrawOver(void (RinkState::*panel)(), RinkState* s) {
        // Black under the panel makes every blended colour predictable: a colour at alpha a comes
        // out as a/255 of itself. SDL_RenderPresent is not called, since the target's contents may
        // not be read back reliably after it.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        (s->*panel)();
    }

    TTF_Font* font_ = nullptr;
};

TEST_F(RinkMenus, TheScreensPanelHoldsTheMatchAndTheIntermissionMenuOpensAtTheTop) {
    RinkState* s = Playing(true);
    auto frames = [&](int n) {
        // Each step is 50 ms of the fixture's clock and runs update() without reading input, so
        // ten steps are half a second of match time.
        for (int i = 0; i < n; ++i) {
            clock_.Advance(50000);
            s->update();
        }
    };
    // A panel on the screen holds the match's clock; closed, the clock runs.
    s->Screen().OpenOverlay(Overlay::ScoringSummary);
    const float held = s->Model().world.clock.seconds;
    frames(10);
    EXPECT_FLOAT_EQ(s->Model().world.clock.seconds, held);
    // Both the open flag and the panel's kind are reset, the same state that Escape leaves behind
    // when it closes a panel.
    s->Screen().overlayOpen = false;
    s->Screen().overlay = kNoOverlay;
    frames(10);
    EXPECT_LT(s->Model().world.clock.seconds, held);

    // The skate-off ends in the intermission menu, its cursor at the top
    // wherever the last menu left it.
    s->Screen().pauseMenuCursor = 3;
    s->Model().world.clock.skatingOff = true;
    // The hundredth of a second left is shorter than one 50 ms step, so a single update() ends the
    // skate-off.
    s->Model().world.clock.skateOffTimer = 0.01f;
    frames(1);
    ASSERT_TRUE(s->Model().world.clock.inIntermission);
    EXPECT_TRUE(s->Model().pause.pauseMenuOpen);
    EXPECT_EQ(s->Screen().pauseMenuCursor, 0);
}

TEST_F(RinkMenus, TheKeyboardWorksThePauseMenu) {
    RinkState* s = Playing();
    Press(s, {SDLK_ESCAPE});
    ASSERT_TRUE(s->Model().pause.paused);
    ASSERT_TRUE(rink::PauseMenuUp(s->Model()));
    Press(s, {SDLK_UP});
    // Up from the top row wraps to the last one. The index is taken from the item list itself, so
    // the check holds whatever the number of items.
    EXPECT_EQ(s->Screen().pauseMenuCursor, static_cast<int>(rink::PauseItems(s->Model()).size()) - 1);
    Press(s, {SDLK_RETURN});  // QUIT TO MENU asks first
    EXPECT_TRUE(s->Screen().confirmOpen);
    // With the question open, Escape answers only the question. The menu beneath stays up and the
    // match stays paused, so one key press does not close two levels.
    Press(s, {SDLK_ESCAPE});
    EXPECT_FALSE(s->Screen().confirmOpen);
    EXPECT_TRUE(s->Model().pause.paused);
    Press(s, {SDLK_DOWN});  // wraps to RESUME
    EXPECT_EQ(s->Screen().pauseMenuCursor, 0);
    Press(s, {SDLK_DOWN});
    Press(s, {SDLK_DOWN});  // GAME STATS
    Press(s, {SDLK_RETURN});
    EXPECT_TRUE(s->Screen().overlayOpen);
    Press(s, {SDLK_ESCAPE});  // the panel closes, the menu is back with its cursor
    EXPECT_FALSE(s->Screen().overlayOpen);
    EXPECT_TRUE(rink::PauseMenuUp(s->Model()));
    // Two presses of Down from row 0 led to row 2, and the cursor must still be there after the
    // panel has come and gone.
    EXPECT_EQ(s->Screen().pauseMenuCursor, 2);
    Press(s, {SDLK_ESCAPE});
    EXPECT_FALSE(s->Model().pause.paused);
    EXPECT_FALSE(rink::PauseMenuUp(s->Model()));
    EXPECT_EQ(s->Screen().overlay, kNoOverlay);  // nothing holds the tick any more
}

TEST_F(RinkMenus, BackInTheIntermissionMenuStartsTheNextPeriod) {
    RinkState* s = Playing();
    // The break is set up by hand as the one after the first period. The screen is expected to
    // treat Backspace as back, which here means going on to period 2 rather than only hiding the
    // menu.
    s->Model().world.clock.inIntermission = true;
    s->Model().pause.pauseMenuOpen = true;
    s->Model().world.clock.endedPeriod = 1;
    Press(s, {SDLK_BACKSPACE});
    EXPECT_EQ(s->Model().world.clock.period, 2);
    EXPECT_FALSE(s->Model().world.clock.inIntermission);
    EXPECT_FALSE(s->Model().pause.pauseMenuOpen);
}

TEST_F(RinkMenus, FromThePostGameSceneToTheEndMenu) {
    RinkState* s = Playing();
    s->Model().world.clock.homeScore = 3;
    s->Model().world.clock.awayScore = 1;
    s->Model().world.clock.gameOver = true;
    // The score and gameOver are set before this call, so the end of the game is entered with a
    // 3-1 winner already in the model.
    rink::EnterGameOver(s->Model());
    Press(s, {SDLK_RETURN});  // skips the winners' scene
    // The first Enter only runs the scene's timer down to zero. It takes a second, separate press
    // to open the menu, so a player hurrying past the scene does not also choose a menu row.
    EXPECT_FLOAT_EQ(s->Model().postGame.celebrationTimer, 0.0f);
    EXPECT_FALSE(s->Model().pause.gameOverMenuOpen);
    Press(s, {SDLK_RETURN});
    ASSERT_TRUE(s->Model().pause.gameOverMenuOpen);
    Press(s, {SDLK_UP});
    // Up from row 0 wraps to row 6, the last of seven. The four presses of Down that follow go 6,
    // 0, 1, 2, 3, which makes 3 STARS row 3.
    EXPECT_EQ(s->Screen().endMenuRow, 6);
    Press(s, {SDLK_DOWN});
    Press(s, {SDLK_DOWN});
    Press(s, {SDLK_DOWN});
    Press(s, {SDLK_DOWN});  // 3 STARS
    Press(s, {SDLK_RETURN});
    EXPECT_TRUE(s->Screen().overlayOpen);
    EXPECT_EQ(s->Screen().overlay, Overlay::ThreeStars);
    Press(s, {SDLK_RETURN});
    EXPECT_FALSE(s->Screen().overlayOpen);
    // The menu's flag stays set while the panel is shown, so closing the panel leads back to the
    // menu.
    EXPECT_TRUE(s->Model().pause.gameOverMenuOpen);
}

TEST_F(RinkMenus, QuitFromTheEndMenuLeavesForTheMainMenu) {
    RinkState* s = Playing();
    s->Model().world.clock.gameOver = true;
    rink::EnterGameOver(s->Model());
    s->Model().pause.gameOverMenuOpen = true;
    s->Screen().endMenuRow = 6;
    Press(s, {SDLK_RETURN});
    // The change of screen is settled before the machine's top is read. From here the test asks
    // only the machine and no longer touches s.
    machine_.sweepDefunct();
    ASSERT_NE(machine_.top(), nullptr);
    EXPECT_NE(machine_.top()->getStateID(), "RINK");
}

TEST_F(RinkMenus, LeftTwiceOnTheStarPlayersBringsBackTheFirstClub) {
    RinkState* s = Playing();
    s->Screen().overlay = Overlay::StarPlayers;
    s->Screen().overlayOpen = true;
    ASSERT_TRUE(s->Screen().starPlayersHome);
    // Left flips between the two clubs instead of choosing a fixed side, so an even number of
    // presses comes back to the first club and the panel stays open throughout.
    Press(s, {SDLK_LEFT});
    EXPECT_FALSE(s->Screen().starPlayersHome);
    Press(s, {SDLK_LEFT});
    EXPECT_TRUE(s->Screen().starPlayersHome);
    EXPECT_TRUE(s->Screen().overlayOpen);
}

TEST_F(RinkMenus, ThePauseMenuDrawsItsCursorRowInGold) {
    RinkState* s = Playing();
    if (!GiveFonts(s)) GTEST_SKIP() << "no font on this machine";
    s->Model().pause.paused = true;
    const std::vector<rink::PauseItem> items = rink::PauseItems(s->Model());
    const rink::PauseLayout at = rink::PauseMenuLayout(720, static_cast<int>(items.size()), 0, 0);
    s->Screen().pauseMenuCursor = 4;
    DrawOver(&RinkState::RenderPauseMenu, s);
    // Row n starts at firstItemY + n * itemPitch, so row 4 lies four pitches below the first.
    // Looking at row 0 as well shows that gold marks the cursor and is not the colour of all rows.
    const int rowTop = at.firstItemY + 4 * at.itemPitch;
    EXPECT_TRUE(BandHas(rowTop, rowTop + at.itemPitch, SDL_Color{255, 220, 0, 255}));
    EXPECT_FALSE(BandHas(at.firstItemY, at.firstItemY + at.itemPitch, SDL_Color{255, 220, 0, 255}));
}

// How much of what lies under a panel shows through it: the largest
// difference, channel by channel, between the panel drawn over white and
// over black, within the rectangle.
int ShowsThrough(SDL_Renderer* renderer, const std::function<void()>& draw, SDL_Rect r) {
    // The picture is drawn once over white and once over black. A solid pixel is the same both
    // times and gives 0, an untouched one gives 255, and black at alpha a gives about 255 - a. The
    // draw callback must therefore produce the same picture on both calls.
    std::vector<Uint32> over[2];
    for (int g = 0; g < 2; ++g) {
        const Uint8 c = g == 0 ? 255 : 0;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c, c, c, 255);
        SDL_RenderClear(renderer);
        draw();
        // The buffer holds one 32-bit value per pixel of the rectangle, so the pitch passed to the
        // read is r.w * 4 and not the window's width. The rectangle has to lie inside the window.
        over[g].assign(static_cast<std::size_t>(r.w) * r.h, 0u);
        SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA8888, over[g].data(), r.w * 4);
    }
    int most = 0;
    // Only red, green and blue are compared. The lowest byte is alpha and says nothing about what
    // shows through.
    for (std::size_t i = 0; i < over[0].size(); ++i)
        for (int shift : {24, 16, 8})
            most = std::max(most, std::abs(static_cast<int>((over[0][i] >> shift) & 255) -
                                           static_cast<int>((over[1][i] >> shift) & 255)));
    return most;
}

TEST_F(RinkMenus, TheMenusAndPanelsStandOnAPanelTheRinkDoesNotShowThrough) {
    RinkState* s = Playing();
    if (!GiveFonts(s)) GTEST_SKIP() << "no font on this machine";
    s->Model().pause.paused = true;
    const std::vector<rink::PauseItem> items = rink::PauseItems(s->Model());
    const rink::PauseLayout at = rink::PauseMenuLayout(720, static_cast<int>(items.size()), 0, 0);
    // Each rectangle lies within one panel's rows, in window coordinates with the centre at (640,
    // 360). The end menu's, for example, starts at 360 - 50 = 310 and takes six rows of 48, down
    // to 598, where the seventh row begins.
    struct Case {
        const char* what;
        void (RinkState::*draw)();
        SDL_Rect rows;
    } cases[] = {
        {"pause menu", &RinkState::RenderPauseMenu,
         {640 - 60, at.firstItemY, 120, static_cast<int>(items.size()) * at.itemPitch}},
        {"end menu", &RinkState::RenderEndMenu, {640 - 40, 360 - 50, 80, 48 * 6}},
        {"three stars", &RinkState::RenderThreeStars, {640 - 40, 360 - 60, 80, 96}},
        {"player stats", &RinkState::RenderPlayerStats, {20, 110, 600, 300}},
        {"star players", &RinkState::RenderStarPlayers, {40, 112, 1000, 200}},
    };
    for (const Case& c : cases) {
        // A black dim of 235 out of 255 alone would leave a difference of about 20, so the limit
        // asks for something more solid than the dim behind the rows.
        EXPECT_LT(ShowsThrough(renderer_, [&] { (s->*c.draw)(); }, c.rows), 20) << c.what;
    }
    // Beside them the rink shows as dimmed as before.
    EXPECT_GT(ShowsThrough(renderer_, [&] { s->RenderPauseMenu(); }, SDL_Rect{2, 2, 4, 4}), 60);
}

TEST_F(RinkMenus, TheReplayKeysStandWholeOnABandWithTheTimelineAboveIt) {
    RinkState* s = Playing();
    if (!GiveFonts(s)) GTEST_SKIP() << "no font on this machine";
    for (int i = 0; i < 4; ++i) rink::RecordReplayFrame(s->Model(), 0.034f);
    rink::MarkReplayEvent(s->Model(), rink::ReplayEvent::Goal, "Aaa Bbb", "Ccc Ddd");
    for (int i = 0; i < 4; ++i) rink::RecordReplayFrame(s->Model(), 0.034f);
    rink::StartReplayViewer(s->Screen(), rink::ReplaysForViewer(s->Model(), 1234));
    // Confirm on the list opens the selected replay, which closes the list. The timeline and the
    // keys are looked for in the viewer itself, so the test stops if the list is still up.
    FrameButtons confirm;
    confirm.confirm = true;
    rink::ProcessReplayInput(s->Screen(), confirm);
    ASSERT_FALSE(s->Screen().replayListOpen);
    s->Screen().viewerFrameIndex = 4;  // part of the timeline filled

    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);  // light ice: nothing of the rink is drawn without its image
    s->RenderReplayViewer();
    // The keys' rows, and the timeline's gold fill above them.
    int keysTop = -1, keysBottom = -1, track = -1;
    // Only the lower half is searched. keysTop keeps the first row with the keys' grey and
    // keysBottom the last, while track is overwritten by each gold row and so ends as the lowest
    // one. The gold is matched by ranges, and its low blue keeps the white background from
    // counting.
    for (int y = 360; y < 720; ++y) {
        if (BandHas(y, y + 1, SDL_Color{180, 180, 180, 255})) {
            if (keysTop < 0) keysTop = y;
            keysBottom = y;
        }
        std::vector<Uint32> px(1280);
        const SDL_Rect r{0, y, 1280, 1};
        SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA8888, px.data(), 1280 * 4);
        for (Uint32 v : px)
            if ((v >> 24) > 200 && ((v >> 16) & 255) > 180 && ((v >> 8) & 255) < 60) track = y;
    }
    // Both start at -1 for not found. Without these two checks a missing timeline would pass the
    // comparison below, since -1 is less than any row.
    ASSERT_GE(keysTop, 0);
    ASSERT_GE(track, 0);
    EXPECT_LT(track, keysTop - 4);                    // the timeline clear above the keys
    EXPECT_LT(keysBottom, 720 - 3);                   // the lower row whole inside the window
    // Black at 175 of 255 over white leaves 255 - 175 = 80, and one more is allowed for rounding.
    EXPECT_LE(Pixel(640, keysTop - 3).r, 255 - 175 + 1);  // on the dark band, not the light ice
}

TEST_F(RinkMenus, TheReplayListsCaptureLineStandsUnderItsTitle) {
    RinkState* s = Playing();
    if (!GiveFonts(s)) GTEST_SKIP() << "no font on this machine";
    // The large font of a 1080-high skin: taller than the gap the design leaves.
    TTF_Font* large = TTF_OpenFont(kTestFont, 44);
    ASSERT_NE(large, nullptr);
    s->hudFonts[1] = large;
    for (int i = 0; i < 4; ++i) rink::RecordReplayFrame(s->Model(), 0.034f);
    rink::MarkReplayEvent(s->Model(), rink::ReplayEvent::Hit, "Aaa Bbb", "");
    rink::RecordReplayFrame(s->Model(), 0.034f);
    // One frame after the event is not enough to finish its capture, so it is still pending. That
    // is the state in which the list has a capture line to show.
    ASSERT_TRUE(s->Model().capture.recorder.pendingActive);
    rink::StartReplayViewer(s->Screen(), {});
    DrawOver(&RinkState::RenderReplayList, s);
    // titleBottom ends as the last gold row and lineTop as the first light grey one, so the final
    // check compares the title's lowest pixel with the line's highest.
    int titleBottom = -1, lineTop = -1;
    for (int y = 0; y < 200; ++y) {
        if (BandHas(y, y + 1, SDL_Color{255, 220, 0, 255})) titleBottom = y;
        if (lineTop < 0 && BandHas(y, y + 1, SDL_Color{210, 210, 210, 255})) lineTop = y;
    }
    // The slot gets the shared font back before the large one is closed, so the screen never holds
    // a closed font. This stands ahead of the assertions because a failing one would leave the
    // test early.
    s->hudFonts[1] = font_;
    TTF_CloseFont(large);
    ASSERT_GE(titleBottom, 0);
    ASSERT_GE(lineTop, 0);
    EXPECT_GT(lineTop, titleBottom);
}

TEST_F(RinkMenus, TheEndMenuDimsTheWindow) {
    RinkState* s = Playing();
    SDL_SetRenderDrawColor(renderer_, 200, 200, 200, 255);
    SDL_RenderClear(renderer_);
    s->RenderEndMenu();
    const SDL_Color c = Pixel(5, 5);  // 200 under black at 235 of 255
    // In whole numbers 200 * 20 / 255 is 15, so values from 14 to 16 pass, which covers either way
    // of rounding the blend.
    EXPECT_NEAR(c.r, 200 * 20 / 255, 1);
}

TEST_F(RinkMenus, TheThreeStarsPanelHintsOnlyWhenAHumanPlays) {
    for (const bool bothCpu : {false, true}) {
        // Each pass builds a new screen, so its font slots must be filled again. The hint is
        // expected exactly when the home side is on the keyboard.
        RinkState* s = Playing(bothCpu);
        if (!GiveFonts(s)) GTEST_SKIP() << "no font on this machine";
        DrawOver(&RinkState::RenderThreeStars, s);
        // "PRESS ENTER" (no pad) in (180, 180, 180) at H / 2 + 114.
        EXPECT_EQ(BandHas(360 + 114, 360 + 114 + 30, SDL_Color{180, 180, 180, 255}), !bothCpu) << bothCpu;
        // The first star's line in gold.
        EXPECT_TRUE(BandHas(300, 330, SDL_Color{255, 220, 0, 255}));
    }
}

TEST_F(RinkMenus, StarPlayersWithNobodyAboveTheThreshold) {
    RinkState* s = Playing();
    if (!GiveFonts(s)) GTEST_SKIP() << "no font on this machine";
    // Every home skater and goalie gets 40 in every rating, so no single high number is left that
    // could put a player on the panel.
    for (int i = 0; i < kRosterSkaters; ++i)
        for (int k = 0; k < SkaterRatings::kCount; ++k) SkaterAtPlace(s->Model().setup.homeRoster, i).ratings[k] = 40;
    for (Goalie& g : s->Model().setup.homeRoster.goalies)
        for (int k = 0; k < GoalieRatings::kCount; ++k) g.ratings[k] = 40;
    DrawOver(&RinkState::RenderStarPlayers, s);
    // No gold or white row: only the grey "NO STAR PLAYERS" under the heads.
    EXPECT_TRUE(BandHas(112, 146, SDL_Color{120, 120, 120, 255}));
    EXPECT_FALSE(BandHas(112, 146, SDL_Color{255, 255, 255, 255}));
}

}  // namespace

TEST_F(RinkMenus, TheWinnersLogoIsFaintBehindTheStarsAndATieShowsNone) {
    // A plain blue square is written as the home club's logo before the screen is made. With black
    // behind it, the blue channel at one point tells whether the logo was drawn and how strongly,
    // and no font is needed.
    IMG_Init(IMG_INIT_PNG);
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(img, nullptr);
    SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 0, 0, 255, 255));
    std::filesystem::create_directories(base() / "data/custom/logos");
    ASSERT_EQ(IMG_SavePNG(img, (base() / "data/custom/logos/carolina.png").string().c_str()), 0);
    SDL_FreeSurface(img);

    RinkState* s = Playing();
    ASSERT_EQ(s->Model().setup.homeClubId, "carolina");
    // Only the home club's logo is written here. A home win must show it, a tie must not, and
    // neither must an away win, which would be wrong to show the loser's logo.
    struct Case {
        int home, away;
        bool logo;
    } cases[] = {{3, 1, true}, {2, 2, false}, {0, 1, false}};
    for (const Case& c : cases) {
        s->Model().world.clock.homeScore = c.home;
        s->Model().world.clock.awayScore = c.away;
        DrawOver(&RinkState::RenderThreeStars, s);
        // 70% of the height, centred: (388..892) x (108..612); no text up here.
        const SDL_Color px = Pixel(400, 120);
        // 46 of 255 is about 18% of full blue, which is how faint the logo should be. The point
        // (400, 120) lies 12 pixels inside the logo's upper left corner.
        if (c.logo) EXPECT_NEAR(px.b, 46, 3) << c.home << "-" << c.away;
        else EXPECT_EQ(px.b, 0) << c.home << "-" << c.away;
    }
}

TEST_F(RinkMenus, StarPlayersDrawOnlyTheRowsThatFit) {
    RinkState* s = Playing();
    if (!GiveFonts(s)) GTEST_SKIP() << "no font on this machine";
    for (int i = 0; i < kRosterSkaters; ++i)
        for (int k = 0; k < SkaterRatings::kCount; ++k) SkaterAtPlace(s->Model().setup.homeRoster, i).ratings[k] = 79;
    // With the streaks emptied and all ratings equal, the skaters differ in nothing that is set
    // here, and there are more of them than the window has room for.
    s->Model().setup.homeStreaks = RosterStreaks{};
    DrawOver(&RinkState::RenderStarPlayers, s);
    // Sixteen rows of 34 from 112 on a 720-high window: the last at 622.
    EXPECT_TRUE(BandHas(622, 650, SDL_Color{255, 255, 255, 255}));
    // The sixteenth row starts at 112 + 15 * 34 = 622 and ends at 656. A seventeenth would begin
    // there and run to 690, so white in this band would mean one row too many.
    EXPECT_FALSE(BandHas(656, 680, SDL_Color{255, 255, 255, 255}));
}

TEST_F(RinkMenus, PickADifferentDrillOpensTheDrillPickerForTheSameClubs) {
    ExhibitionConfig cfg = CalmConfig();
    cfg.homeControl = "Keyboard";
    cfg.awayControl = kControlCpu;
    cfg.practice = true;
    cfg.drill = 7;
    auto* s = new RinkState(Context(1280, 720), std::move(cfg), RinkType::NorthAmerican);
    machine_.clean();
    machine_.changeState(s);
    rink::CloseIntro(s->Model());
    Press(s, {SDLK_ESCAPE});
    ASSERT_TRUE(rink::PauseMenuUp(s->Model()));
    const std::vector<rink::PauseItem> items = rink::PauseItems(s->Model());
    const auto at = std::find(items.begin(), items.end(), rink::PauseItem::PickDrill);
    ASSERT_NE(at, items.end());
    // The cursor starts at row 0, so one press of Down for each item before PickDrill lands on it,
    // wherever it stands in the list.
    for (auto i = items.begin(); i != at; ++i) Press(s, {SDLK_DOWN});
    Press(s, {SDLK_RETURN});
    machine_.sweepDefunct();
    ASSERT_NE(machine_.top(), nullptr);
    EXPECT_EQ(machine_.top()->getStateID(), "PRACTICE_DRILL_PICKER");
    EXPECT_TRUE(running_);
}

TEST_F(RinkMenus, APanelOpenedFromTheEndMenuStandsInItsPlace) {
    RinkState* s = Playing();
    if (!GiveFonts(s)) GTEST_SKIP() << "no font on this machine";
    s->Model().world.clock.gameOver = true;
    rink::EnterGameOver(s->Model());
    s->Model().postGame.celebrationTimer = 0.0f;
    s->Model().pause.gameOverMenuOpen = true;
    s->Screen().endMenuRow = 6;  // QUIT TO MENU, below every row of the statistics panel
    // This is row 6 of the end menu: 310 for the first row plus six times 48 gives 598.
    const int cursorY = 720 / 2 - 50 + 48 * 6;
    // Any trace of the gold cursor row, dimmed or not: red and green, no blue.
    auto goldTrace = [&] {
        std::vector<Uint32> px(1280);
        for (int y = cursorY - 4; y < cursorY + 30; ++y) {
            const SDL_Rect r{0, y, 1280, 1};
            if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA8888, px.data(), 1280 * 4) != 0) return false;
            for (Uint32 v : px) {
                const int red = static_cast<int>(v >> 24), green = static_cast<int>((v >> 16) & 255);
                // Dimming with black scales red and green alike and leaves blue at 0. Gold at a
                // quarter strength, about (64, 55, 0), still matches, while grey and white text
                // does not because of its blue.
                if (red > 24 && green > red / 2 && ((v >> 8) & 255) == 0) return true;
            }
        }
        return false;
    };
    // The full render() is used here rather than one panel's drawing, since the question is which
    // layers are drawn together. The first look, without a panel, proves that the search can find
    // the row at all.
    s->render();
    EXPECT_TRUE(goldTrace());
    s->Screen().overlayOpen = true;
    s->Screen().overlay = Overlay::GameStats;
    s->render();
    EXPECT_FALSE(goldTrace());
    // Nor does the winners' scene's hint to the stars lie under a panel,
    // not even dimmed: the bottom of the unlit rink stays black.
    auto greyText = [&] {
        std::vector<Uint32> px(1280);
        for (int y = 680; y < 720; ++y) {
            const SDL_Rect r{0, y, 1280, 1};
            if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA8888, px.data(), 1280 * 4) != 0) return false;
            for (Uint32 v : px) {
                const int red = static_cast<int>(v >> 24);
                // Equal channels above 20 catch the hint's grey even when it is dimmed, and the
                // black of the rink stays below the limit.
                if (red > 20 && red == static_cast<int>((v >> 16) & 255) && red == static_cast<int>((v >> 8) & 255))
                    return true;
            }
        }
        return false;
    };
    s->Screen().overlay = Overlay::ThreeStars;
    s->render();
    EXPECT_FALSE(greyText());
    s->Screen().overlayOpen = false;
    s->Screen().overlay = kNoOverlay;
    // With the panel closed and time back on the scene's timer, the hint must appear in the same
    // bottom rows. This shows that the check before it looked in the right place.
    s->Model().postGame.celebrationTimer = 3.0f;
    s->render();
    EXPECT_TRUE(BandHas(680, 720, SDL_Color{180, 180, 180, 255}));
}
