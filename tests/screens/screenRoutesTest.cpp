// The routes table: each route builds its own screen with the caller's
// window and stack, and a route it cannot build gives no screen.
#include "ui/screenRoutes.h"

#include "rink/exhibitionConfig.h"
#include "screens/franchiseSlotState.h"
#include "screens/teamPickerState.h"
#include "support/screenFixture.h"
#include "ui/menuState.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ScreenRoutesTest : public testsupport::ScreenTest {};

}  // namespace

TEST_F(ScreenRoutesTest, EveryRouteBuildsItsScreen) {
    struct Case {
        ScreenRoute route;
        const char* id;
        int continueMode;  // -1: not a slot screen
    } cases[] = {
        {ScreenRoute::MainMenu, "MENU", -1},
        {ScreenRoute::FranchiseContinue, "FRANCHISE_SLOT", 1},
        {ScreenRoute::FranchiseNew, "FRANCHISE_SLOT", 0},
        {ScreenRoute::PlayEditor, "PLAY_EDITOR", -1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<norvik::GameState> screen(BuildScreen(c.route, Context()));
        ASSERT_NE(screen, nullptr) << c.id;
        EXPECT_EQ(screen->getStateID(), c.id);
        auto* slots = dynamic_cast<FranchiseSlotState*>(screen.get());
        if (c.continueMode < 0) {
            EXPECT_EQ(slots, nullptr);
        } else {
            ASSERT_NE(slots, nullptr) << c.id;
            EXPECT_EQ(slots->model().continueMode(), c.continueMode == 1);
        }
    }
}

TEST_F(ScreenRoutesTest, TheBuiltScreenActsOnTheCallersStack) {
    MenuState* menu = Show(static_cast<MenuState*>(BuildScreen(ScreenRoute::MainMenu, Context())));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(machine_.top(), menu);
    CloseWindow(menu);
    EXPECT_FALSE(running_);  // the caller's running flag
}

TEST_F(ScreenRoutesTest, NoScreenForAnUnknownRouteOrAnIncompleteContext) {
    EXPECT_EQ(BuildScreen(static_cast<ScreenRoute>(99), Context()), nullptr);
    ScreenContext noStack = Context();
    noStack.machine = nullptr;
    EXPECT_EQ(BuildScreen(ScreenRoute::MainMenu, noStack), nullptr);
    ScreenContext noFlag = Context();
    noFlag.running = nullptr;
    EXPECT_EQ(BuildScreen(ScreenRoute::FranchiseNew, noFlag), nullptr);
}

TEST_F(ScreenRoutesTest, PickerRoutesBuildThePickerForTheirFlowSlotAndLeague) {
    struct Case {
        ScreenRoute route;
        int slot;
        PickerFlow flow;
        int expectedSlot;
        const char* firstTab;
    } cases[] = {
        {ScreenRoute::TeamPickerExhibition, 1, PickerFlow::Exhibition, 1, "TOP_LEAGUE"},
        {ScreenRoute::TeamPickerPractice, 7, PickerFlow::Practice, 1, "TOP_LEAGUE"},
        {ScreenRoute::TeamPickerSeason, 1, PickerFlow::NewSeason, 1, "TOP_LEAGUE"},
        {ScreenRoute::TeamPickerInternationalMen, 1, PickerFlow::Exhibition, 1, "INTL"},
        {ScreenRoute::TeamPickerInternationalWomen, 1, PickerFlow::Exhibition, 1, "WOMEN_INTL"},
        {ScreenRoute::TeamPickerFranchise, 6, PickerFlow::NewFranchise, 6, "TOP_LEAGUE"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<norvik::GameState> screen(BuildScreen(c.route, Context(), c.slot));
        auto* picker = dynamic_cast<TeamPickerState*>(screen.get());
        ASSERT_NE(picker, nullptr) << static_cast<int>(c.route);
        EXPECT_EQ(picker->getStateID(), "TEAM_PICKER");
        EXPECT_EQ(picker->model().flow(), c.flow);
        EXPECT_EQ(picker->model().slot(), c.expectedSlot);
        EXPECT_EQ(picker->model().tabs().front(), c.firstTab);
    }
    ExhibitionConfig drill;
    drill.homeId = "anaheim";
    drill.awayId = "vegas";
    drill.drill = 4;
    std::unique_ptr<norvik::GameState> drills(BuildDrillPickerScreen(Context(), drill));
    ASSERT_NE(drills, nullptr);
    EXPECT_EQ(drills->getStateID(), "PRACTICE_DRILL_PICKER");
    ScreenContext missing = Context();
    missing.machine = nullptr;
    EXPECT_EQ(BuildDrillPickerScreen(missing, drill), nullptr);
}
