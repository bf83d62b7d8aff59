// The schedule without a window: the dates of the first and last day, the
// result texts, the next game, the sort by score with its tie-breaks both
// ways, the cursor at opening, after a sort and after Y, an empty or fully
// played schedule, more played games than results, the subtitle's years and
// the scroll following the cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/teamRepository.h"
#include "screens/reports/scheduleModel.h"
#include "support/tempBase.h"

namespace {

// Checks ScheduleModel on small seasons: fixtures, results and the number of games played go into
// a Season, the model turns them into rows, and single frames of buttons move the cursor or change
// the sort. Results belong to fixtures by their position in the list, and the count of played
// games is also the index of the next one. Club names are looked up where they matter, because the
// model shows and sorts names, not ids.
struct Fixture {
    int day;
    const char* home;
    const char* away;
};

// Fixtures on days 0 to 196; the first `played` of them with the results given.
Season SeasonOf(const std::vector<Fixture>& fixtures, const std::vector<GameResult>& results, int played) {
    Season s;
    s.league = "TOP_LEAGUE";
    s.playerTeam = "boston";
    s.startYear = 2024;
    for (const Fixture& f : fixtures) s.schedule.push_back({f.day, f.home, f.away});
    s.results = results;
    s.nextGame = played;
    return s;
}

const std::vector<Fixture> kFour = {
    {0, "boston", "chicago"}, {0, "denver", "dallas"}, {98, "chicago", "denver"}, {196, "dallas", "boston"}};

// A new set with no button down; without it, the buttons of the last frame would still be held.
FrameButtons Keys() { return {}; }

using ScheduleModelTest = testsupport::TempBase;

}  // namespace

TEST_F(ScheduleModelTest, RowsCarryDatesResultsAndTheNextGame) {
    const std::vector<GameResult> results = {{"boston", "chicago", 2, 2, true, 3}, {"denver", "dallas", 1, 1, false, 3},
                                             {"chicago", "denver", 3, 2, true, 3}};
    const ScheduleModel m(SeasonOf(kFour, results, 3));
    ASSERT_EQ(m.rows().size(), 4u);
    const auto& r = m.rows();
    EXPECT_EQ(r[0].date, "Oct 1");
    EXPECT_EQ(r[3].date, "Apr 16");
    EXPECT_EQ(r[0].result, "TIE (OT)");
    EXPECT_EQ(r[1].result, "TIE");
    // A decided game shows the winner's name, here the home club at 3-2, while a level score reads
    // TIE even after overtime.
    EXPECT_EQ(r[2].result, ClubNameFor("chicago") + " (OT)");
    EXPECT_TRUE(r[0].mine);
    EXPECT_FALSE(r[1].mine);
    EXPECT_TRUE(r[3].next);
    EXPECT_FALSE(r[3].played);
    EXPECT_EQ(m.nextRow(), 3);
    EXPECT_EQ(m.cursor(), 3) << "opens on the next game";
    // Three games are played, so the subtitle counts the fourth, the one coming up.
    EXPECT_EQ(m.Subtitle(), "TOP LEAGUE  2024-25   GAME 4 OF 4");
}

TEST_F(ScheduleModelTest, ScoreSortsUnplayedGamesAtZeroByDayThenHomeBothWays) {
    // Two goalless games and two unplayed ones share the key 0; one 5-goal game.
    const std::vector<Fixture> fixtures = {
        {0, "denver", "boston"}, {0, "boston", "denver"}, {1, "chicago", "dallas"}, {2, "anaheim", "boston"},
        {1, "boston", "chicago"}};
    const std::vector<GameResult> results = {
        {"denver", "boston", 0, 0, false, 3}, {"boston", "denver", 0, 0, false, 3}, {"chicago", "dallas", 3, 2, false, 3}};
    ScheduleModel m(SeasonOf(fixtures, results, 3));
    FrameButtons k = Keys();
    // The same frame is handed in three times with right held, and each call moves one column,
    // from 0 to 3.
    for (int i = 0; i < 3; ++i) {
        k.right = true;
        m.Handle(k);
    }
    ASSERT_EQ(m.sortColumn(), 3);
    EXPECT_EQ(m.cursor(), 0) << "a sort puts the cursor on the first row";
    auto order = [&m] {
        std::vector<std::pair<int, std::string>> out;
        for (const ScheduleRow& row : m.rows()) out.push_back({row.day, row.home});
        return out;
    };
    const std::string b = ClubNameFor("boston"), d = ClubNameFor("denver"), a = ClubNameFor("anaheim"),
                      c = ClubNameFor("chicago");
    // Which of the two names sorts first is worked out here, so the test does not depend on how
    // the clubs are called.
    const auto first0 = b < d ? std::pair{0, b} : std::pair{0, d};
    const auto second0 = b < d ? std::pair{0, d} : std::pair{0, b};
    // Four rows have the key 0 and are ordered by day, then home club; the game with 3 + 2 = 5
    // goals comes last despite its day 1.
    const std::vector<std::pair<int, std::string>> up = {first0, second0, {1, b}, {2, a}, {1, c}};
    EXPECT_EQ(order(), up);
    k = Keys();
    k.x = true;
    m.Handle(k);
    EXPECT_FALSE(m.ascending());
    const std::vector<std::pair<int, std::string>> down = {{1, c}, {2, a}, {1, b}, second0, first0};
    EXPECT_EQ(order(), down);
    // nextRow is a position in the sorted rows, so it must be found anew after each sort: the game
    // of day 2 moves from row 3 to row 1.
    EXPECT_EQ(m.rows()[static_cast<size_t>(m.nextRow())].day, 2) << "the next game is found again after the sort";
    k = Keys();
    k.y = true;
    m.Handle(k);
    EXPECT_EQ(m.cursor(), m.nextRow()) << "Y jumps back to the next game";
}

TEST_F(ScheduleModelTest, LeftAndRightTogetherKeepTheColumnButResort) {
    ScheduleModel m(SeasonOf(kFour, {}, 0));
    FrameButtons k = Keys();
    // Moves the cursor off row 0 first, otherwise its return there by the new sort could not be
    // seen.
    k.down = true;
    m.Handle(k);
    ASSERT_EQ(m.cursor(), 1);
    k = Keys();
    k.left = true;
    k.right = true;
    m.Handle(k);
    EXPECT_EQ(m.sortColumn(), 0);
    EXPECT_EQ(m.cursor(), 0);
}

TEST_F(ScheduleModelTest, AFullyPlayedAnEmptyAndAnOverrunSchedule) {
    std::vector<GameResult> all;
    for (const Fixture& f : kFour) all.push_back({f.home, f.away, 1, 0, false, 3});
    ScheduleModel done(SeasonOf(kFour, all, 4));
    EXPECT_EQ(done.nextRow(), -1);
    for (const ScheduleRow& row : done.rows()) EXPECT_FALSE(row.result.empty());
    FrameButtons y = Keys();
    y.y = true;
    // Down in the same frame as Y shows that the frame is still handled: the cursor goes from 0 to
    // 1.
    y.down = true;
    done.Handle(y);
    EXPECT_EQ(done.cursor(), 1) << "Y does nothing without a next game";
    // With no game left the number stays at 4 and does not run on to 5.
    EXPECT_EQ(done.Subtitle(), "TOP LEAGUE  2024-25   GAME 4 OF 4");

    ScheduleModel empty(SeasonOf({}, {}, 0));
    EXPECT_TRUE(empty.rows().empty());
    EXPECT_EQ(empty.Subtitle(), "TOP LEAGUE  2024-25   GAME 0 OF 0");
    FrameButtons sort = Keys();
    sort.right = true;
    // Up on an empty list has no last row to wrap to, so the cursor must stay at 0.
    sort.up = true;
    empty.Handle(sort);
    EXPECT_EQ(empty.sortColumn(), 1);
    EXPECT_EQ(empty.cursor(), 0);

    // Three games counted as played, but only one result recorded.
    ScheduleModel overrun(SeasonOf(kFour, {all[0]}, 3));
    EXPECT_TRUE(overrun.rows()[0].played);
    // A game counts as played only if it has a result too: of 3 counted and 1 recorded, just the
    // first does, and the next game is row 1.
    EXPECT_FALSE(overrun.rows()[1].played);
    EXPECT_TRUE(overrun.rows()[1].next);
    EXPECT_EQ(overrun.nextRow(), 1);
}

TEST_F(ScheduleModelTest, TheSubtitleWritesTheSeasonsYears) {
    // The second year is cut to two digits with its leading zero, so 2099 is followed by 00; a
    // start year of 0 leaves the years out.
    struct Case {
        int year;
        std::string subtitle;
    } cases[] = {{2024, "TOP LEAGUE  2024-25   GAME 1 OF 4"},
                 {2099, "TOP LEAGUE  2099-00   GAME 1 OF 4"},
                 {0, "TOP LEAGUE   GAME 1 OF 4"}};
    for (const Case& c : cases) {
        Season s = SeasonOf(kFour, {}, 0);
        s.startYear = c.year;
        EXPECT_EQ(ScheduleModel(s).Subtitle(), c.subtitle);
    }
}

TEST_F(ScheduleModelTest, TheScrollFollowsTheCursor) {
    std::vector<Fixture> many;
    for (int i = 0; i < 30; ++i) many.push_back({i, "boston", "chicago"});
    ScheduleModel m(SeasonOf(many, {}, 0));
    FrameButtons up = Keys();
    up.up = true;
    m.Handle(up);
    // Up from the first of 30 rows wraps to the last, row 29.
    ASSERT_EQ(m.cursor(), 29);
    m.FollowCursor(10);
    // With 10 visible lines, row 29 is the bottom one when the scroll is 29 - 10 + 1 = 20. Down
    // then wraps to row 0 and pulls the scroll back to the top.
    EXPECT_EQ(m.scroll(), 20);
    FrameButtons down = Keys();
    down.down = true;
    m.Handle(down);
    m.FollowCursor(10);
    EXPECT_EQ(m.scroll(), 0);
}
