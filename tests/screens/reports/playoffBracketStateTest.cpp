// The playoff bracket and the day results under the dummy drivers with
// scripted keys: each opens by its route, draws with and without rows,
// scrolls or sorts, survives a missing font, and pops.
#include <gtest/gtest.h>

#include <filesystem>

#include "screens/historyScreens.h"
#include "screens/reports/dayResultsState.h"
#include "screens/reports/playoffBracketState.h"
#include "ui/screenArgument.h"

namespace {

using namespace historyscreens;

// Opens the bracket and the day results by their routes on hand-built seasons and steers them with
// scripted presses. Each test builds a Season, hands it to BuildScreen as the route's argument,
// shows the state and reads its model between presses, so the keys are checked by what the model
// holds and not by pixels. Render calls are mixed in to prove that drawing survives each
// situation. Every test ends with B and expects PARKED on top again.
Season EightClubBracket() {
    Season s;
    s.league = "TOP_LEAGUE";
    s.playerTeam = "boston";
    s.startYear = 2030;
    const char* clubs[] = {"boston", "chicago", "dallas", "denver", "edmonton", "florida", "anaheim", "calgary"};
    for (const char* c : clubs) s.playoffs.seeds.push_back(c);
    s.playoffs.rounds.resize(3);
    // Pairs the list from both ends: k = 0 gives boston against calgary, k = 3 gives denver
    // against edmonton. The 7 is the last index of eight clubs and must change with the list.
    for (int k = 0; k < 4; ++k) s.playoffs.rounds[0].push_back({clubs[k], clubs[7 - k], 0, 0, 4});
    s.playoffs.rounds[0][0].higherWins = 4;
    s.playoffs.rounds[0][1].lowerWins = 2;
    // The later rounds get series without clubs, so the screen also has to list pairings that are
    // still undecided.
    s.playoffs.rounds[1].resize(2);
    s.playoffs.rounds[2].resize(1);
    return s;
}

Season PlayedDay() {
    Season s;
    s.league = "TOP_LEAGUE";
    s.playerTeam = "boston";
    s.startYear = 2030;
    s.schedule = {{0, "boston", "chicago"}, {0, "denver", "anaheim"}, {1, "chicago", "boston"}};
    s.results = {{"boston", "chicago", 3, 2, true, 4}, {"denver", "anaheim", 1, 1, false, 3}};
    // Index of the first fixture without a result: the two games of day 0 are played, the one on
    // day 1 comes next.
    s.nextGame = 2;
    return s;
}

using BracketScreenTest = HistoryScreenTest;

}  // namespace

TEST_F(BracketScreenTest, TheBracketDrawsScrollsAndPops) {
    auto* s = ShowOver(static_cast<PlayoffBracketState*>(
        BuildScreen(ScreenRoute::PlayoffBracket, Context(1280, 200), EightClubBracket())));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "PLAYOFF_BRACKET");
    // The 4 + 2 + 1 series in three rounds come to ten rows. The same 10 is written into the
    // scroll limits below, so a change to the bracket changes them too.
    ASSERT_EQ(s->model().rows().size(), 10u);
    s->render();
    const int visible = s->model().visibleRows();
    ASSERT_LT(visible, 10);  // a short screen: the bracket scrolls
    // Twelve presses are more than the ten rows, so the scroll must stop with the last row at the
    // bottom. With 4 visible rows it would stop at 6, and one press up would give 5.
    for (int i = 0; i < 12; ++i) Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().scroll(), 10 - visible);
    s->render();
    Press(s, {SDLK_UP});
    EXPECT_EQ(s->model().scroll(), 9 - visible);
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(BracketScreenTest, NoBracketYetDrawsItsLineAndBackStillPops) {
    auto* s = ShowOver(static_cast<PlayoffBracketState*>(BuildScreen(ScreenRoute::PlayoffBracket, Context(), Season{})));
    EXPECT_TRUE(s->model().rows().empty());
    s->render();
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().scroll(), 0);
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(BracketScreenTest, TheDayResultsDrawSortAndPop) {
    ScheduleDay day{PlayedDay(), SeasonDay::LatestPlayed};
    auto* s = ShowOver(static_cast<DayResultsState*>(BuildScreen(ScreenRoute::DayResults, Context(), std::move(day))));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStateID(), "DAY_RESULTS");
    EXPECT_EQ(s->DayTitle(), "YESTERDAY'S RESULTS");
    ASSERT_EQ(s->model().rows().size(), 2u);
    s->render();
    Press(s, {SDLK_LEFT, SDLK_RIGHT});  // both in one frame: the column stays
    EXPECT_EQ(s->model().sortColumn(), 0);
    // Two frames with one press each move the column two steps, from 0 to 2.
    Press(s, {SDLK_RIGHT});
    Press(s, {SDLK_RIGHT});
    EXPECT_EQ(s->model().sortColumn(), 2);
    Press(s, {kX});
    // The 3-2 game has 5 goals and the 1-1 game 2, so the sum tells which game stands first.
    EXPECT_EQ(s->model().rows()[0].homeGoals + s->model().rows()[0].awayGoals, 5);
    Press(s, {SDLK_DOWN});
    EXPECT_EQ(s->model().cursor(), 1);
    s->render();
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(BracketScreenTest, TheDayAfterTheLastDayIsEmptyAndStillTakesKeys) {
    // The last fixture of PlayedDay is on day 1; the day asked for lies past it and has no games.
    ScheduleDay day{PlayedDay(), SeasonDay::DayAfter};
    auto* s = ShowOver(static_cast<DayResultsState*>(BuildScreen(ScreenRoute::DayResults, Context(), std::move(day))));
    EXPECT_TRUE(s->model().rows().empty());
    EXPECT_EQ(s->EmptyMessage(), "NO GAMES SCHEDULED");
    s->render();
    Press(s, {SDLK_DOWN, kX});
    Press(s, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}

TEST_F(BracketScreenTest, WithoutTheFontBothSayItOnceAndStillTakeKeys) {
    // Must happen before either screen is built: the failure is expected in the log before the
    // first render.
    std::filesystem::remove(base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    auto* bracket = ShowOver(static_cast<PlayoffBracketState*>(
        BuildScreen(ScreenRoute::PlayoffBracket, Context(), EightClubBracket())));
    EXPECT_EQ(Logged("PlayoffBracketState: failed to load font - "), 1);
    bracket->render();
    Press(bracket, {kB});
    EXPECT_EQ(TopId(), "PARKED");
    auto* day = ShowOver(static_cast<DayResultsState*>(
        BuildScreen(ScreenRoute::DayResults, Context(), ScheduleDay{PlayedDay(), SeasonDay::NextGame})));
    EXPECT_EQ(Logged("DayResultsState: failed to load font - "), 1);
    day->render();
    Press(day, {SDLK_DOWN});
    Press(day, {kB});
    EXPECT_EQ(TopId(), "PARKED");
}
