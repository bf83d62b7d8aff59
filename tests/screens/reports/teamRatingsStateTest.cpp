// The team ratings board under the dummy drivers with scripted keys: the
// main menu's row opens it in place of the menu and back returns to that
// row; pushed with a franchise it shows the franchise's ratings and pops;
// LB, RB, the sort keys and the cursor act, and it draws; without its font it
// still takes keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/logger.h"
#include "franchise/franchise.h"
#include "screens/reports/teamRatingsState.h"
#include "support/screenFixture.h"
#include "ui/menuState.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;

constexpr SDL_Keycode kB = SDLK_BACKSPACE;
constexpr SDL_Keycode kX = SDLK_LSHIFT;
constexpr SDL_Keycode kLB = SDLK_q;
constexpr SDL_Keycode kRB = SDLK_TAB;

class TeamRatingsScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Emptied after the base set-up, so the test that expects exactly one font message counts
        // only what its own screen logs.
        norvik::Logger::messages.clear();
    }
    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }
    // Walks the real menu down to the row by its label, so the row may move without breaking the
    // tests. The guard stops after 20 presses. If the label isn't found, Return opens whatever is
    // selected and the dynamic_cast gives null unless that is the board, so callers check the
    // result first.
    TeamRatingsState* FromTheMenu() {
        auto* menu = Show(new MenuState(Context()));
        for (int guard = 0; guard < 20 && menu->rows()[static_cast<size_t>(menu->selected())].label != "Team Ratings";
             ++guard)
            Press(menu, {SDLK_DOWN});
        Press(menu, {SDLK_RETURN});
        machine_.sweepDefunct();
        // The board came in through the menu and not through Show(), so its first input pass is
        // run by hand here; the tests then find it entered.
        if (machine_.top() != nullptr) machine_.top()->processInput();
        return dynamic_cast<TeamRatingsState*>(machine_.top());
    }
};

}  // namespace

TEST_F(TeamRatingsScreenTest, TheMenuRowOpensTheBoardAndBackReturnsToIt) {
    TeamRatingsState* s = FromTheMenu();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "TEAM_RATINGS");
    EXPECT_FALSE(s->model().pushed());
    EXPECT_EQ(s->model().franchise(), nullptr);
    EXPECT_TRUE(s->entered());
    EXPECT_EQ(s->model().League(), "TOP_LEAGUE");
    EXPECT_GT(s->model().rows().size(), 20u);
    s->render();
    Press(s, {kLB});
    EXPECT_EQ(s->model().League(), s->model().leagues().back());
    s->render();
    // LB left the last league selected, so the first RB wraps to index 0 and the second reaches
    // index 1.
    Press(s, {kRB});
    Press(s, {kRB});
    EXPECT_EQ(s->model().selected(), 1);
    // Right moves the sort from the names to column 1, the first rating, and X turns it high to
    // low. Neighbouring rows may be equal, hence the comparison that allows ties.
    Press(s, {SDLK_RIGHT});
    Press(s, {kX});
    EXPECT_EQ(s->model().table().sortColumn, 1);
    EXPECT_FALSE(s->model().table().ascending);
    for (size_t i = 1; i < s->model().rows().size(); ++i)
        EXPECT_GE(s->model().rows()[i - 1].ratings[0], s->model().rows()[i].ratings[0]);
    Press(s, {SDLK_UP});
    EXPECT_EQ(s->model().table().cursor, static_cast<int>(s->model().rows().size()) - 1);
    // The cursor is already on the last row, but the scroll is read only after a draw, since
    // drawing is what brings that row into sight.
    s->render();
    EXPECT_GT(s->model().table().scroll, 0) << "the last row is brought into sight";
    const ui::TeamRatingsGridLayout grid = s->Grid();
    EXPECT_GT(grid.visibleRows, 10);
    Press(s, {kB});
    machine_.sweepDefunct();
    // The board replaced the menu when it opened, so back has to bring up a menu with this row
    // selected, not merely uncover the old one.
    auto* menu = dynamic_cast<MenuState*>(machine_.top());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->rows()[static_cast<size_t>(menu->selected())].label, "Team Ratings");
}

TEST_F(TeamRatingsScreenTest, PushedWithAFranchiseItShowsItsRatingsAndPops) {
    // The screen is handed the address of this franchise, so it must stay alive while the board is
    // in use. The pop and the sweep at the end come before it goes out of scope.
    Franchise f;
    f.teamRatings["anaheim"] = TeamRatings{99, 98, 97, 96, 95, 94};
    auto* s = ShowOver(static_cast<TeamRatingsState*>(
        BuildScreen(ScreenRoute::TeamRatings, Context(), TeamRatingsSource{true, &f})));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->model().pushed());
    const auto& rows = s->model().rows();
    // Found by club id, since the position of a row depends on the sort. The iterators point into
    // the model's rows and are used before any key could reorder them.
    const auto anaheim =
        std::find_if(rows.begin(), rows.end(), [](const ui::TeamRatingsRow& r) { return r.clubId == "anaheim"; });
    ASSERT_NE(anaheim, rows.end());
    EXPECT_EQ(anaheim->ratings, (std::array<int32_t, 6>{99, 98, 97, 96, 95, 94}));
    EXPECT_EQ(anaheim->styleText, "TRAP");
    const auto other =
        std::find_if(rows.begin(), rows.end(), [](const ui::TeamRatingsRow& r) { return r.clubId == "carolina"; });
    ASSERT_NE(other, rows.end());
    EXPECT_EQ(other->ratings, (std::array<int32_t, 6>{84, 72, 82, 86, 78, 76})) << "not in the map: the template";
    s->render();
    Press(s, {kB});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(TeamRatingsScreenTest, WithoutItsFontItSaysSoOnceAndStillTakesKeys) {
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    auto* s = Show(static_cast<TeamRatingsState*>(
        BuildScreen(ScreenRoute::TeamRatings, Context(), TeamRatingsSource{})));
    EXPECT_EQ(Logged("TeamRatingsState: failed to load font - "), 1);
    // Nothing is compared after this draw; the point is that drawing without a font gets through
    // and keys still act afterwards.
    s->render();
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().table().cursor, 1);
    CloseWindow(s);
    EXPECT_FALSE(running_);
}

namespace {

// Reads one pixel, four bytes wide. In this format red sits in bits 16 to 23, green in 8 to 15 and
// blue in 0 to 7, so 0xFF204080 gives 0x20, 0x40, 0x80. The alpha read is dropped and 255
// returned.
SDL_Color PixelAt(SDL_Renderer* renderer, int x, int y) {
    Uint32 pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel), 255};
}

// Alpha is left out, as PixelAt() returns the same value for it every time.
bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

// The first frame lays the backdrop, veil and panel; later frames copy them
// as one picture read back from it (at the window's size) or lay them again
// (at another size): either way the frames look alike.
TEST_F(TeamRatingsScreenTest, LaterFramesShowTheBackdropAndPanelAsTheFirst) {
    for (const auto& [w, h] : {std::pair{kWidth, kHeight}, std::pair{1280, 720}}) {
        auto* s = Show(static_cast<TeamRatingsState*>(
            BuildScreen(ScreenRoute::TeamRatings, Context(w, h), TeamRatingsSource{})));
        ASSERT_NE(s, nullptr);
        s->render();
        const ui::TeamRatingsGridLayout g = s->Grid();
        // The first point lies near the left edge at half height, on the backdrop. The second is 3
        // pixels inside the panel and 2 below the last visible row, clear of the rows.
        const std::pair<int, int> points[] = {{4, h / 2}, {g.panelX + 3, g.firstRowTop + g.visibleRows * g.rowHeight + 2}};
        SDL_Color first[2];
        for (int i = 0; i < 2; ++i) first[i] = PixelAt(renderer_, points[i].first, points[i].second);
        // Without a visible panel both points would show the backdrop, and the comparisons below
        // would say nothing about it.
        EXPECT_FALSE(Same(first[0], first[1])) << w << ": the panel is drawn";
        for (int frame = 0; frame < 2; ++frame) {
            s->render();
            for (int i = 0; i < 2; ++i)
                EXPECT_TRUE(Same(PixelAt(renderer_, points[i].first, points[i].second), first[i]))
                    << w << " frame " << frame << " point " << i;
        }
    }
}
