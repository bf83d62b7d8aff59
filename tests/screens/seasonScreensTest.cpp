// The season's own screens on a hidden window: the hub's sub-menus, the
// schedule and the pre-game setup open through the routes table, act on the
// hub's season and hand back to it; each draws its texts, only its backdrop
// without its font, and only the veil without its background image.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/logger.h"
#include "match/plays/playLibrary.h"
#include "screens/reports/scheduleState.h"
#include "screens/hub/seasonControlsState.h"
#include "screens/hub/seasonHubState.h"
#include "screens/hub/seasonSubMenuState.h"
#include "screens/hub/seasonHubFixture.h"
#include "support/screenFixture.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

namespace {

namespace fs = std::filesystem;

// Drives the season's screens as a player would: a helper puts a model's cursor on an entry, Tap
// sends the key, and machine_.top() tells which screen took over. The hub tests then read the
// hub's season, to see what the screen above it changed; the drawing tests use Open and read the
// pixels back.
class SeasonScreens : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Messages outlive a test because the list is static. Clearing after the base set-up also
        // drops whatever that set-up logged, so counts start at zero when the test body begins.
        norvik::Logger::messages.clear();
    }

    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }

    std::vector<Uint32> Frame() {
        std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), kWidth * 4), 0);
        return pixels;
    }
    static int Differing(const std::vector<Uint32>& frame) {
        int n = 0;
        for (Uint32 p : frame) n += p != frame[0];
        return n;
    }
    // The colour of the screens' ground with the veil over it and nothing else.
    Uint32 VeiledGround(Uint8 alpha) {
        // Paints over the render target, so a caller must read the screen's own pixels before
        // asking for this colour. The colour comes from the renderer's own blend, so no rounding
        // has to be worked out by hand.
        SetDrawColour(renderer_, ui::kScreenBackdrop);
        SDL_RenderClear(renderer_);
        FillRectBlended(renderer_, {0, 0, kWidth, kHeight}, ui::Veil(alpha));
        return Frame()[0];
    }

    // An entry the model does not list leaves the cursor where it was, and the next Return then
    // acts on another entry; the tests therefore check which screen opened.
    void Select(SeasonHubState* hub, SeasonHubItem item) {
        const auto& items = hub->model().items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) hub->model().SetCursor(static_cast<int>(i));
    }
    void Select(SeasonSubMenuState* menu, SeasonSubMenuItem item) {
        const auto& items = menu->model().items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == item) menu->model().SetCursor(static_cast<int>(i));
    }

    // A press on a screen that polls first, as the top screen does each
    // frame (a press is seen only by the reader that polled last).
    void Tap(norvik::GameState* screen, SDL_Keycode key) {
        screen->processInput();
        Press(screen, {key});
    }

    SeasonHubState* Hub() {
        return Show(static_cast<SeasonHubState*>(
            BuildScreen(ScreenRoute::SingleSeasonHub, Context(), hubtest::FourClubSeason())));
    }

    // The three screens, each over a parked screen.
    norvik::GameState* Open(ScreenRoute route) {
        // A fresh season for each call, moved into the sub-menu or the schedule. The controls
        // route leaves it unused and works on the fixture's slots_ and choices_.
        Season season = hubtest::FourClubSeason();
        switch (route) {
            case ScreenRoute::SeasonSubMenu: {
                SeasonMenuOpen open;
                open.season = std::move(season);
                open.menu = SeasonMenu::LeagueInformation;
                return ShowOver(BuildScreen(route, Context(), std::move(open)));
            }
            case ScreenRoute::SeasonControls: {
                // The setup holds addresses, so what they point to has to outlast this call;
                // locals would be gone once Open returns the screen.
                PregameSetup setup{"BOSTON", {}, &slots_, {}, &choices_};
                return ShowOver(BuildScreen(route, Context(), std::move(setup)));
            }
            default: return ShowOver(BuildScreen(route, Context(), std::move(season)));
        }
    }

    std::vector<ClubSlot> slots_;
    SeasonPregameChoices choices_;
};

// The order matters: the names and veil strengths in the tests below are matched to these routes
// by index.
const ScreenRoute kRoutes[] = {ScreenRoute::SeasonSubMenu, ScreenRoute::Schedule, ScreenRoute::SeasonControls};

}  // namespace

TEST_F(SeasonScreens, TeamManagementChangesTheHubsOwnStrategy) {
    SeasonHubState* hub = Hub();
    Select(hub, SeasonHubItem::TeamManagement);
    Tap(hub, SDLK_RETURN);
    auto* menu = dynamic_cast<SeasonSubMenuState*>(machine_.top());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getStateID(), "SEASON_SUBMENU");
    EXPECT_EQ(menu->model().Title(), "TEAM MANAGEMENT");
    // Read from the hub's model both times, not from the menu's, so a menu that changed a copy of
    // the season would leave the two names equal and fail.
    const std::string before = ui::StrategyNameFor(hub->model().season().lines, hub->model().season().playerTeam);
    Select(menu, SeasonSubMenuItem::Strategy);
    Tap(menu, SDLK_RETURN);
    EXPECT_EQ(machine_.top(), menu) << "the strategy changes in place";
    const std::string after = ui::StrategyNameFor(hub->model().season().lines, hub->model().season().playerTeam);
    EXPECT_NE(after, before);
    EXPECT_TRUE(hub->model().season().lines.strategySet);
    menu->render();
    Tap(menu, SDLK_BACKSPACE);
    // Each way out of a screen in these tests is followed by a sweep before the top of the stack
    // is checked.
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top(), hub);
    EXPECT_EQ(Logged("does not have yet"), 0);
}

TEST_F(SeasonScreens, LeagueInformationOpensTheScheduleOnTheNextGame) {
    SeasonHubState* hub = Hub();
    Select(hub, SeasonHubItem::LeagueInformation);
    Tap(hub, SDLK_RETURN);
    auto* menu = dynamic_cast<SeasonSubMenuState*>(machine_.top());
    ASSERT_NE(menu, nullptr);
    Select(menu, SeasonSubMenuItem::Schedule);
    Tap(menu, SDLK_RETURN);
    auto* schedule = dynamic_cast<ScheduleState*>(machine_.top());
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(schedule->getStateID(), "SCHEDULE");
    ASSERT_FALSE(schedule->model().rows().empty());
    EXPECT_TRUE(schedule->model().rows()[0].next);
    schedule->render();
    Tap(schedule, SDLK_RIGHT);
    EXPECT_EQ(schedule->model().sortColumn(), 1);
    Tap(schedule, SDLK_e);
    // The expected row is asked of the model after the sort column moved, since the next game need
    // not be in row 0 any more.
    EXPECT_EQ(schedule->model().cursor(), schedule->model().nextRow());
    Tap(schedule, SDLK_BACKSPACE);
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top(), menu);
    // Every other entry of the menu opens its screen over it and comes back.
    for (SeasonSubMenuItem item : {SeasonSubMenuItem::Standings, SeasonSubMenuItem::LeagueLeaders,
                                   SeasonSubMenuItem::Awards}) {
        Select(menu, item);
        Tap(menu, SDLK_RETURN);
        // Asserted because popState would otherwise take the menu itself off, and the rest of the
        // test would go on using it.
        ASSERT_NE(machine_.top(), menu) << menu->model().ItemLabel(item);
        machine_.popState();
        machine_.sweepDefunct();
        EXPECT_EQ(machine_.top(), menu);
    }
    Tap(menu, SDLK_BACKSPACE);
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top(), hub);
}

TEST_F(SeasonScreens, ThePregameSetupWritesTheHubsSeasonOnDone) {
    SeasonHubState* hub = Hub();
    Select(hub, SeasonHubItem::PregameSetup);
    Tap(hub, SDLK_RETURN);
    auto* setup = dynamic_cast<SeasonControlsState*>(machine_.top());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->getStateID(), "SEASON_CONTROLS");
    EXPECT_EQ(setup->model().clubName(), hub->model().PlayerClubName());
    setup->model().SetCursor(setup->model().jerseyRow());
    Tap(setup, SDLK_RIGHT);
    EXPECT_EQ(setup->model().JerseyLabel(), "HOME");
    setup->model().SetCursor(setup->model().doneRow());
    Tap(setup, SDLK_RETURN);
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top(), hub);
    EXPECT_EQ(hub->model().flash(), "PRE-GAME SETUP SAVED");
    EXPECT_EQ(hub->model().season().jersey, "Home");
    EXPECT_TRUE(hub->model().season().controlsPicked);
    // No device is chosen here, yet one slot is expected; its device 0 is the keyboard. The size
    // is asserted first so that slots[0] exists.
    ASSERT_EQ(hub->model().season().slots.size(), 1u);
    EXPECT_EQ(hub->model().season().slots[0].device, 0);
}

TEST_F(SeasonScreens, EachScreenDrawsItsTextsOverItsBackdrop) {
    for (ScreenRoute route : kRoutes) {
        norvik::GameState* screen = Open(route);
        ASSERT_NE(screen, nullptr);
        screen->render();
        EXPECT_GT(Differing(Frame()), 1000) << screen->getStateID();
    }
    // The pixel count cannot tell text from a backdrop picture, so the log has to show that no
    // font failed. It is not cleared between the routes and covers all three.
    EXPECT_EQ(Logged("failed to load font"), 0);
}

TEST_F(SeasonScreens, WithoutTheirFontTheScreensSayItOnceAndDrawOnlyTheirGround) {
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    fs::remove(base() / "assets/gfx/default-bkg.jpg");
    fs::remove(base() / "assets/gfx/qel-emblem.png");
    if (ScaledFont(22, kHeight, store_.get()) != nullptr) GTEST_SKIP() << "the font was opened by an earlier test";
    const char* names[] = {"SeasonSubMenuState", "ScheduleState", "SeasonControlsState"};
    for (int i = 0; i < 3; ++i) {
        // Cleared before Open, because the font failure is expected in the log as soon as the
        // screen is open, before any render.
        norvik::Logger::messages.clear();
        norvik::GameState* screen = Open(kRoutes[i]);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Logged(std::string(names[i]) + ": failed to load font - "), 1);
        // Two renders, so a screen that tried and logged again on each frame would raise the count
        // above 1.
        screen->render();
        screen->render();
        EXPECT_EQ(Differing(Frame()), 0) << names[i];
        EXPECT_EQ(Logged(std::string(names[i]) + ": failed to load font - "), 1);
    }
}

TEST_F(SeasonScreens, WithoutTheBackgroundImageOnlyTheVeilIsUnderTheTexts) {
    fs::remove(base() / "assets/gfx/default-bkg.jpg");
    // Alpha for each entry of kRoutes in turn: the schedule's veil is 225, the other two use 228.
    const Uint8 veils[] = {228, 225, 228};
    for (int i = 0; i < 3; ++i) {
        norvik::GameState* screen = Open(kRoutes[i]);
        ASSERT_NE(screen, nullptr);
        screen->render();
        // Taken before VeiledGround repaints the target. The corner stands for the ground only as
        // long as no text is drawn at pixel 0.
        const Uint32 corner = Frame()[0];
        EXPECT_EQ(corner, VeiledGround(veils[i])) << screen->getStateID();
    }
}
