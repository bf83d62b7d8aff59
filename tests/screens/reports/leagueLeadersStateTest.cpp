// The league leaders preview under the dummy drivers with scripted keys: the
// main menu's row opens it in place of the menu, Start shows the next
// league, LB the goalies, keys sort and move, Y opens the card, and B
// builds a new main menu (or pops when it was pushed); without its font it
// still takes keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/logger.h"
#include "screens/reports/leagueLeadersState.h"
#include "support/screenFixture.h"
#include "ui/menuState.h"

namespace {

namespace fs = std::filesystem;

constexpr SDL_Keycode kB = SDLK_BACKSPACE;
constexpr SDL_Keycode kY = SDLK_e;
constexpr SDL_Keycode kLB = SDLK_q;
constexpr SDL_Keycode kStart = SDLK_ESCAPE;

class LeagueLeadersScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        norvik::Logger::messages.clear();
    }
    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }
    // The main menu with its League Leaders row chosen.
    LeagueLeadersState* FromTheMenu() {
        auto* menu = Show(new MenuState(Context()));
        for (int guard = 0; guard < 20 && menu->rows()[static_cast<size_t>(menu->selected())].label != "League Leaders";
             ++guard)
            Press(menu, {SDLK_DOWN});
        Press(menu, {SDLK_RETURN});
        machine_.sweepDefunct();
        // The release frame went to the menu; the new screen's first frame is its own.
        if (machine_.top() != nullptr) machine_.top()->processInput();
        return dynamic_cast<LeagueLeadersState*>(machine_.top());
    }
};

}  // namespace

TEST_F(LeagueLeadersScreenTest, TheMenuRowOpensItAndBackBuildsANewMenu) {
    LeagueLeadersState* s = FromTheMenu();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "LEAGUE_LEADERS");
    EXPECT_FALSE(s->model().pushed());
    EXPECT_EQ(s->model().cardValue(), 0);
    EXPECT_EQ(s->model().League(), "TOP_LEAGUE");
    s->render();
    Press(s, {kStart});
    EXPECT_EQ(s->model().League(), s->model().leagues()[1]);
    Press(s, {kLB});
    EXPECT_TRUE(s->model().goalieTab());
    s->render();
    Press(s, {SDLK_RIGHT});
    EXPECT_EQ(s->model().goalieTable().sortColumn, 4);
    Press(s, {SDLK_UP});
    EXPECT_EQ(s->model().goalieTable().cursor, s->model().RowCount() - 1);
    EXPECT_EQ(s->CursorClubId(), s->model().goalies().back().teamId);
    s->render();
    Press(s, {kY});
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top()->getStateID(), "PLAYER_CARD");
    {
        norvik::GameState* card = machine_.top();
        card->processInput();  // the card's first frame after the list's
        input_.keys.insert(SDLK_BACKSPACE);
        card->processInput();  // B pops the card and the list resumes
        input_.keys.erase(SDLK_BACKSPACE);
        machine_.sweepDefunct();
        s->processInput();  // the list's frame with B let go
    }
    ASSERT_EQ(machine_.top(), s);
    Press(s, {kB});
    machine_.sweepDefunct();
    auto* menu = dynamic_cast<MenuState*>(machine_.top());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].label, "League Leaders");
}

TEST_F(LeagueLeadersScreenTest, PushedItPopsBack) {
    LeagueLeadersState* s = ShowOver(new LeagueLeadersState(Context(), true, 3));
    Press(s, {kB});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(LeagueLeadersScreenTest, WithoutItsFontItSaysSoOnceAndStillTakesKeys) {
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    LeagueLeadersState* s = Show(new LeagueLeadersState(Context(), false, 0));
    EXPECT_EQ(Logged("LeagueLeadersState: failed to load font - "), 1);
    s->render();
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().skaterTable().cursor, 1);
    Press(s, {kB});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "MENU");
}
