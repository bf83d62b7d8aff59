// The standings screen under the dummy drivers with scripted keys: it opens
// from its route over the screen below, sorts, switches to the divisions and
// back, draws, and leaves by pop or, when not pushed, by a new main menu;
// without its font it says so once and still takes keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/logger.h"
#include "screens/reports/standingsState.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;

constexpr SDL_Keycode kB = SDLK_BACKSPACE;
constexpr SDL_Keycode kX = SDLK_LSHIFT;
constexpr SDL_Keycode kY = SDLK_e;

// The record is always ten games, so losses come out as 10 - wins and a count of wins above 10
// would turn them negative. Goals against are 20 for each club, so only wins and goals for tell
// the rows apart.
StandingsRow Entry(const std::string& club, int wins, int goalsFor) {
    StandingsRow r;
    r.club = club;
    r.wins = wins;
    r.gamesPlayed = 10;
    r.losses = 10 - wins;
    r.goalsFor = goalsFor;
    r.goalsAgainst = 20;
    return r;
}

// Wins of 7, 5 and 4 order the table calgary, dallas, boston, so reversing the sort puts boston on
// top. With two divisions, boston and calgary share one and dallas stands alone in the other; the
// division checks rest on that split.
Season ThreeClubs() {
    Season s;
    s.league = "TOP_LEAGUE";
    s.playerTeam = "boston";
    s.startYear = 2030;
    s.alignment.divisions = 2;
    s.alignment.teams = {{"boston", 0, 0}, {"calgary", 0, 0}, {"dallas", 0, 1}};
    s.standings.rows = {Entry("boston", 4, 25), Entry("calgary", 7, 30), Entry("dallas", 5, 18)};
    s.schedule = {{0, "boston", "calgary"}, {10, "dallas", "boston"}};
    s.nextGame = 1;
    return s;
}

class StandingsScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The log is static and outlives a test. It is emptied after the base set-up, so lines
        // from earlier tests or from that set-up don't spoil the exact counts.
        norvik::Logger::messages.clear();
    }
    // Counts log entries, not occurrences: an entry that holds the text twice adds one.
    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }
    // The cast is unchecked and relies on the Standings route building this type of screen.
    StandingsState* Pushed() {
        SeasonReport report;
        report.season = ThreeClubs();
        return ShowOver(static_cast<StandingsState*>(BuildScreen(ScreenRoute::Standings, Context(), std::move(report))));
    }
};

}  // namespace

TEST_F(StandingsScreenTest, PushedItSortsShowsTheDivisionsAndPopsBack) {
    StandingsState* s = Pushed();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "STANDINGS");
    EXPECT_TRUE(s->model().pushed());
    EXPECT_TRUE(s->entered());
    EXPECT_EQ(s->model().rows().front().club, "calgary");
    EXPECT_EQ(s->model().CursorClubId(), "calgary");
    s->render();
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().cursor(), 1);
    // X reverses the order and sends the cursor back from row 1 to row 0.
    Press(s, {kX});
    EXPECT_EQ(s->model().rows().front().club, "boston");
    EXPECT_EQ(s->model().cursor(), 0);
    Press(s, {kY});
    ASSERT_TRUE(s->model().divisionView());
    s->render();
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().CursorClubId(), "calgary");
    // X and Left are pressed in the division view, where they must leave the table's sort alone.
    Press(s, {kX, SDLK_LEFT});
    EXPECT_FALSE(s->model().sortFlag());  // as the table's X left it
    EXPECT_EQ(s->model().sortColumn(), 7);
    Press(s, {kY});
    EXPECT_FALSE(s->model().divisionView());
    EXPECT_EQ(s->model().cursor(), 0);
    Press(s, {kB});
    machine_.sweepDefunct();
    ASSERT_NE(machine_.top(), nullptr);
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(StandingsScreenTest, NotPushedBackOpensANewMainMenu) {
    Show(new StandingsState(Context(), ThreeClubs(), false));
    Press(machine_.top(), {kB});
    machine_.sweepDefunct();
    ASSERT_NE(machine_.top(), nullptr);
    EXPECT_EQ(machine_.top()->getStateID(), "MENU");
}

TEST_F(StandingsScreenTest, AWindowCloseClearsTheRunningFlagAndNothingElse) {
    StandingsState* s = Pushed();
    // The key is already in place when the window closes, so a cursor still at 0 shows that the
    // frame with the close ignored it.
    input_.keys.insert(SDLK_DOWN);
    CloseWindow(s);
    EXPECT_FALSE(running_);
    EXPECT_EQ(s->model().cursor(), 0);
}

TEST_F(StandingsScreenTest, WithoutItsFontItSaysSoOnceAndStillTakesKeys) {
    // The font must go before the screen is shown, since the failure is counted right after
    // Pushed().
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    StandingsState* s = Pushed();
    EXPECT_EQ(Logged("StandingsState: failed to load font - "), 1);
    s->render();
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().cursor(), 1);
    Press(s, {kB});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}
