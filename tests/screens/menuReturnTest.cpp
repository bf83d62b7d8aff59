// The main menu's modes, each left again the way the player leaves it: the
// menu that comes back stands on the row that opened the mode (inside its
// sub-menu), not on PLAY or on the sub-menu's first row.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/gameStateMachine.h"
#include "support/screenFixture.h"
#include "ui/menuRows.h"
#include "ui/menuState.h"
#include "ui/screenArgument.h"

namespace {

using ui::MenuAction;

class MenuReturn : public testsupport::ScreenTest {
protected:
    norvik::GameState* Top() {
        machine_.sweepDefunct();
        return machine_.top();
    }
};

TEST_F(MenuReturn, LeavingAModeOpensTheMenuOnTheRowThatStartedIt) {
    const struct {
        MenuAction row;
        const char* screen;
    } cases[] = {
        {MenuAction::Playoffs, "PLAYOFFS_SETUP"},   {MenuAction::BestOfSeven, "BEST_OF_SEVEN_SETUP"},
        {MenuAction::CupMen, "INTL_CUP"},  {MenuAction::CupWomen, "INTL_CUP"},
        {MenuAction::NetworkPlay, "NET_LOBBY"},     {MenuAction::NewFranchise, "FRANCHISE_SLOT"},
        {MenuAction::CreateAPlay, "PLAY_EDITOR"},   {MenuAction::CreateAPlayer, "CREATE_PLAYER"},
        {MenuAction::Practice, "TEAM_PICKER"},
    };
    for (const auto& c : cases) {
        const int row = static_cast<int>(c.row);
        auto* menu = Show(static_cast<MenuState*>(BuildScreen(ScreenRoute::MainMenuAt, Context(), MenuRow{row})));
        ASSERT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].action, row);
        Press(menu, {SDLK_RETURN});
        ASSERT_NE(Top(), nullptr);
        EXPECT_EQ(Top()->getStateID(), c.screen) << row;
        for (int guard = 0; guard < 4 && Top()->getStateID() != "MENU"; ++guard) Press(Top(), {SDLK_BACKSPACE});
        ASSERT_EQ(Top()->getStateID(), "MENU") << c.screen;
        const auto* back = static_cast<MenuState*>(Top());
        EXPECT_EQ(back->rows()[static_cast<size_t>(back->selected())].action, row) << c.screen;
    }
}

}  // namespace
