// The injuries report under the dummy drivers with scripted keys: opened by
// its route with the franchise of the screen below, it draws with and
// without rows, sorts, cycles the filter and the seasons, opens the player
// card and comes back from it, and pops; without its font it still takes keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/logger.h"
#include "screens/reports/injuriesState.h"
#include "support/screenFixture.h"
#include "ui/screenArgument.h"

namespace {

namespace fs = std::filesystem;

// Keyboard keys pressed in place of the pad buttons. They have to match the game's key bindings,
// or the scripted presses reach the screen as something else.
constexpr SDL_Keycode kB = SDLK_BACKSPACE;
constexpr SDL_Keycode kX = SDLK_LSHIFT;
constexpr SDL_Keycode kY = SDLK_e;
constexpr SDL_Keycode kLB = SDLK_q;
constexpr SDL_Keycode kRB = SDLK_TAB;
constexpr SDL_Keycode kStart = SDLK_ESCAPE;

// The events share player key, length and club, so rows differ just by name, season, day and kind,
// which is what the sort, filter and season checks rely on.
InjuryEvent Event(const std::string& name, int32_t season, int32_t day, bool illness) {
    InjuryEvent e;
    e.playerKey = 40;
    e.playerName = name;
    e.injuryName = illness ? "Flu" : "Broken wrist";
    e.daysOut = 12;
    e.illness = illness;
    e.seasonYear = season;
    e.day = day;
    e.club = "boston";
    return e;
}

// Builds a franchise and calendar for each test and opens the screen through its route over a
// parked one. Tests may change franchise_ after SetUp but before Pushed, as the empty-list test
// does.
class InjuriesScreenTest : public testsupport::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The log is static and outlives a test, so lines left by an earlier one would spoil the
        // counts from Logged.
        norvik::Logger::messages.clear();
        // Run 0 has no archive to read, so the rows come from injuryEvents alone and the warning
        // about it can be counted.
        franchise_.runId = 0;
        franchise_.playerTeam = "boston";
        // Two events in 2030, one of each kind, and one in 2029. Day -3 lies before the first game
        // day, so the sort is also tried on a negative day.
        franchise_.injuryEvents = {Event("Ann Berg", 2030, -3, false), Event("Bo Dahl", 2030, 14, true),
                                   Event("Cy Ek", 2029, 2, false)};
        calendar_.startYear = 2030;
        calendar_.gameDays = 150;
    }
    // Counts the entries that contain the text anywhere in them; each match adds true, which is 1.
    static int Logged(const std::string& text) {
        int n = 0;
        for (const norvik::LogEntry& e : norvik::Logger::messages) n += e.message.find(text) != std::string::npos;
        return n;
    }
    InjuriesState* Pushed() {
        SeasonReport report;
        // The report carries the franchise's address, not a copy, so franchise_ has to stay alive
        // while the screen is open. The calendar goes in by value.
        report.franchise = &franchise_;
        report.calendar = calendar_;
        return ShowOver(static_cast<InjuriesState*>(BuildScreen(ScreenRoute::Injuries, Context(), std::move(report))));
    }
    Franchise franchise_;
    SeasonCalendar calendar_;
};

}  // namespace

TEST_F(InjuriesScreenTest, ItListsSortsFiltersCyclesSeasonsAndPops) {
    InjuriesState* s = Pushed();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "INJURIES");
    EXPECT_EQ(&s->model().franchise(), &franchise_);
    EXPECT_EQ(Logged("InjuriesState: franchise runId is 0 - the archive is keyed on it, so no rows can be read."), 1);
    // The screen starts on the calendar's season, 2030, which leaves the 2029 event out.
    ASSERT_EQ(s->model().rows().size(), 2u);
    EXPECT_EQ(s->model().rows()[0].playerName, "Bo Dahl");  // the latest day first
    s->render();
    // Turns the sort round: day -3 now comes before day 14.
    Press(s, {kX});
    EXPECT_EQ(s->model().rows()[0].playerName, "Ann Berg");
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().cursor(), 1);
    Press(s, {kStart});
    EXPECT_EQ(s->model().filter(), 1);
    // 2030 holds one injury and one illness, so a filter on either kind leaves a single row.
    EXPECT_EQ(s->model().rows().size(), 1u);
    Press(s, {kY});
    // The screen stack changes are settled here, so top() is read after the sweep.
    machine_.sweepDefunct();
    ASSERT_EQ(machine_.top()->getStateID(), "PLAYER_CARD");
    {
        norvik::GameState* card = machine_.top();
        card->processInput();  // the card's first frame after the list's
        // The key is set by hand because the card pops on the frame that sees it, and the frame
        // with the key released has to go to the list instead of the card.
        input_.keys.insert(SDLK_BACKSPACE);
        card->processInput();  // B pops the card and the list resumes
        input_.keys.erase(SDLK_BACKSPACE);
        machine_.sweepDefunct();
        s->processInput();  // the list's frame with B let go
    }
    EXPECT_EQ(machine_.top(), s);
    Press(s, {kLB});
    EXPECT_EQ(s->model().seasons()[static_cast<size_t>(s->model().selectedSeason())], 2029);
    EXPECT_EQ(s->model().rows().front().playerName, "Cy Ek");
    // Back from 2029 at index 0 to 2030 at index 1; the second press stays there, as the seasons
    // stop at the end and do not wrap.
    Press(s, {kRB, kRB});
    EXPECT_EQ(s->model().selectedSeason(), 1);
    Press(s, {kB});
    machine_.sweepDefunct();
    // PARKED is the screen that ShowOver put underneath, so seeing it proves a pop.
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}

TEST_F(InjuriesScreenTest, WithoutRowsItDrawsTheEmptyLineAndYOpensNothing) {
    franchise_.injuryEvents.clear();
    InjuriesState* s = Pushed();
    EXPECT_TRUE(s->model().rows().empty());
    s->render();
    // With no row under the cursor there is nobody to open a card for, and Down has to leave the
    // cursor at 0.
    Press(s, {kY, SDLK_DOWN});
    EXPECT_EQ(Logged("the player card opens"), 0);
    EXPECT_EQ(s->model().cursor(), 0);
}

TEST_F(InjuriesScreenTest, ARouteWithoutAFranchiseOpensNothing) {
    // A default report has a null franchise. The route refuses it with one log line and a null
    // screen, so callers have to check the result.
    EXPECT_EQ(BuildScreen(ScreenRoute::Injuries, Context(), SeasonReport{}), nullptr);
    EXPECT_EQ(Logged("ScreenRoutes: INJURIES needs the franchise whose injuries it lists"), 1);
}

TEST_F(InjuriesScreenTest, WithoutItsFontItSaysSoOnceAndStillTakesKeys) {
    // The font has to go before the screen is built, since the load is tried, and its failure
    // logged, by the time Pushed returns.
    fs::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    InjuriesState* s = Pushed();
    EXPECT_EQ(Logged("InjuriesState: failed to load font - "), 1);
    s->render();
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().cursor(), 1);
    Press(s, {kB});
    machine_.sweepDefunct();
    EXPECT_EQ(machine_.top()->getStateID(), "PARKED");
}
