// The day results without a window: which day each selector resolves to on
// a partly played day, before the first game and after the last, the rows'
// scores and result texts, the sort by score, and the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/teamRepository.h"
#include "screens/reports/dayResultsModel.h"
#include "support/tempBase.h"

namespace {

// Days 0, 2 and 5 with two games each; `played` of them recorded.
Season ThreeDays(int played) {
    // Schedule and results run in parallel: result i belongs to game i. Home goals are i % 3
    // against 1 away goal, so game 0 ends 0 to 1, game 1 is a 1 to 1 tie and game 2 ends 2 to 1.
    Season s;
    s.league = "TOP_LEAGUE";
    s.playerTeam = "boston";
    s.startYear = 2030;
    const int days[] = {0, 0, 2, 2, 5, 5};
    const char* homes[] = {"boston", "chicago", "denver", "boston", "chicago", "denver"};
    const char* aways[] = {"anaheim", "dallas", "edmonton", "florida", "anaheim", "boston"};
    for (int i = 0; i < 6; ++i) s.schedule.push_back({days[i], homes[i], aways[i]});
    for (int i = 0; i < played; ++i) s.results.push_back({homes[i], aways[i], i % 3, 1, false, 3});
    // Games are played in schedule order, so the count of played games is also the index of the
    // next one.
    s.nextGame = played;
    return s;
}

// Takes the season by value, so a caller can keep using its own copy and resolve it again with
// another selector.
DayResultsModel Resolved(Season s, SeasonDay day) {
    DayResultsModel m(std::move(s), day);
    m.Resolve();
    return m;
}

using DayResultsModelTest = testsupport::TempBase;

}  // namespace

// The selectors work from the next-game index, and days are those in the schedule, not consecutive
// numbers. With 3 played, game 3 is next and lies on day 2, so the latest complete day is 0 and
// the day after is 5. A result of -1 means no such day.
TEST_F(DayResultsModelTest, EachSelectorResolvesItsDay) {
    struct Case {
        int played;
        SeasonDay day;
        int32_t resolved;
    } cases[] = {
        {0, SeasonDay::LatestPlayed, -1},  // nothing played yet
        {0, SeasonDay::NextGame, 0},
        {0, SeasonDay::DayAfter, 2},
        {3, SeasonDay::LatestPlayed, 0},   // day 2 only partly played: passed over
        {3, SeasonDay::NextGame, 2},
        {3, SeasonDay::DayAfter, 5},
        {4, SeasonDay::LatestPlayed, 2},
        {5, SeasonDay::DayAfter, -1},      // the last day has no day after it
        {6, SeasonDay::LatestPlayed, 5},
        {6, SeasonDay::NextGame, -1},      // the schedule is over
        {6, SeasonDay::DayAfter, -1},
        {9, SeasonDay::LatestPlayed, 5},   // a next-game index past the schedule
        {-2, SeasonDay::NextGame, -1},     // and one below it
    };
    for (const Case& c : cases) {
        // The helper indexes six-element arrays, so the count is held to 0 to 6 while building.
        // The raw value, such as 9 or -2, is then put into nextGame to test an index outside the
        // schedule.
        Season s = ThreeDays(std::clamp(c.played, 0, 6));
        s.nextGame = c.played;
        EXPECT_EQ(DayResultsModel(s, c.day).ResolveDay(), c.resolved)
            << c.played << " played, selector " << static_cast<int>(c.day);
    }
    // A value outside the enumeration must resolve to no day instead of falling into one of the
    // known selectors.
    EXPECT_EQ(DayResultsModel(ThreeDays(2), static_cast<SeasonDay>(7)).ResolveDay(), -1);
}

TEST_F(DayResultsModelTest, APartlyPlayedDayScoresWhatIsPlayedAndDashesTheRest) {
    // Game 3 is next, so day 2 is shown: denver against edmonton is played and boston against
    // florida is not. That gives one played row and one row of the user's club.
    const DayResultsModel m = Resolved(ThreeDays(3), SeasonDay::NextGame);
    ASSERT_EQ(m.rows().size(), 2u);
    int played = 0, boston = 0;
    for (const DayResultRow& row : m.rows()) {
        played += row.played;
        boston += row.userClub;
        const auto cells = DayResultsModel::Cells(row);
        if (row.played) {
            // The away goals come first, so game 2, won 2 to 1 by the home side, reads "1 - 2".
            EXPECT_EQ(cells[2], std::to_string(row.awayGoals) + " - " + std::to_string(row.homeGoals));
        } else {
            EXPECT_EQ(cells[2], "-");
            EXPECT_EQ(cells[3], "");
        }
    }
    EXPECT_EQ(played, 1);
    EXPECT_EQ(boston, 1);
}

TEST_F(DayResultsModelTest, ResultTextsNameTheWinnerAndOvertime) {
    struct Case {
        int32_t home, away;
        bool overtime;
        std::string result;
    } cases[] = {
        {3, 2, true, ClubNameFor("boston") + " (OT)"},
        {1, 4, false, ClubNameFor("anaheim")},
        {2, 2, true, "TIE (OT)"},
        {0, 0, false, "TIE"},
    };
    // Only game 0's result is replaced. The next-game index stays at 1, which is also on day 0, so
    // the changed game is among the rows. Home 1 and away 4 without overtime gives Anaheim as the
    // result and "4 - 1" as the score.
    for (const Case& c : cases) {
        Season s = ThreeDays(1);
        s.results[0] = {"boston", "anaheim", c.home, c.away, c.overtime, 3};
        const DayResultsModel m = Resolved(std::move(s), SeasonDay::NextGame);
        ASSERT_EQ(m.day(), 0);
        const DayResultRow* boston = nullptr;
        for (const DayResultRow& r : m.rows())
            if (r.homeName == ClubNameFor("boston")) boston = &r;
        ASSERT_NE(boston, nullptr);
        EXPECT_EQ(boston->result, c.result);
        EXPECT_EQ(DayResultsModel::Cells(*boston)[2], std::to_string(c.away) + " - " + std::to_string(c.home));
    }
}

TEST_F(DayResultsModelTest, ScoreSortsByTotalGoalsThenTheAwayAndHomeNames) {
    Season s;
    s.league = "TOP_LEAGUE";
    s.startYear = 2030;
    // Goal totals are 3, 3 and 9, so the first two games tie and only the names can order them.
    s.schedule = {{0, "boston", "chicago"}, {0, "denver", "anaheim"}, {0, "edmonton", "florida"}};
    s.results = {{"boston", "chicago", 2, 1, false, 3}, {"denver", "anaheim", 1, 2, false, 3},
                 {"edmonton", "florida", 5, 4, false, 3}};
    s.nextGame = 3;
    DayResultsModel m = Resolved(std::move(s), SeasonDay::LatestPlayed);
    // Two steps right move the sort from column 0 to column 2, the score, in ascending order.
    m.Handle(FrameButtons{.right = true});
    m.Handle(FrameButtons{.right = true});
    ASSERT_EQ(m.sortColumn(), 2);
    ASSERT_TRUE(m.sortFlag());
    // 3 goals twice (away names Anaheim before Chicago), then 9.
    const std::string anaheim = ClubNameFor("anaheim"), chicago = ClubNameFor("chicago");
    // Ties are broken on display names, not club ids, so the expected first row is worked out from
    // the names themselves.
    EXPECT_EQ(m.rows()[0].awayName, anaheim < chicago ? anaheim : chicago);
    EXPECT_EQ(m.rows()[2].awayName, ClubNameFor("florida"));
    // X turns the order round for the tie-break too: the 9-goal game comes first, and the row that
    // led before is now last.
    m.Handle(FrameButtons{.x = true});
    EXPECT_EQ(m.rows()[0].awayName, ClubNameFor("florida"));
    EXPECT_EQ(m.rows()[2].awayName, anaheim < chicago ? anaheim : chicago);
    EXPECT_EQ(m.cursor(), 0);
}

TEST_F(DayResultsModelTest, TitlesEmptyTextsAndSubtitle) {
    EXPECT_EQ(Resolved(ThreeDays(0), SeasonDay::LatestPlayed).EmptyMessage(), "NO GAMES PLAYED YET");
    Season done = ThreeDays(6);
    EXPECT_EQ(Resolved(done, SeasonDay::NextGame).EmptyMessage(), "SEASON COMPLETE");
    // The playoffs count as running while currentRound is below the number of rounds: 1 of 2 is in
    // progress, and 2 of 2 is complete again.
    done.playoffs.rounds.resize(2);
    done.playoffs.currentRound = 1;
    EXPECT_EQ(Resolved(done, SeasonDay::NextGame).EmptyMessage(), "PLAYOFFS IN PROGRESS");
    done.playoffs.currentRound = 2;
    EXPECT_EQ(Resolved(done, SeasonDay::NextGame).EmptyMessage(), "SEASON COMPLETE");
    EXPECT_EQ(Resolved(done, SeasonDay::DayAfter).EmptyMessage(), "NO GAMES SCHEDULED");
    EXPECT_EQ(Resolved(done, SeasonDay::DayAfter).DayTitle(), "TOMORROW'S GAMES");
    // An unknown selector yields an empty title.
    EXPECT_EQ(Resolved(done, static_cast<SeasonDay>(-1)).DayTitle(), "");
    // Day 5 of 6 game days: 5 x 197 / 5 = 197 days after 1 October.
    EXPECT_EQ(Resolved(done, SeasonDay::LatestPlayed).Subtitle(), "TOP LEAGUE  2030-31   Apr 16");
    // Without a schedule there is no day to date, so the subtitle is the league alone, its
    // underscores shown as spaces.
    Season empty;
    empty.league = "WOMEN_TOP_LEAGUE";
    EXPECT_EQ(Resolved(empty, SeasonDay::NextGame).Subtitle(), "WOMEN TOP LEAGUE");
}

TEST_F(DayResultsModelTest, TheCursorWrapsAndSortingPutsItOnTop) {
    // Day 5 has two rows, so going up from row 0 wraps to row 1.
    DayResultsModel m = Resolved(ThreeDays(6), SeasonDay::LatestPlayed);
    m.Handle(FrameButtons{.up = true});
    EXPECT_EQ(m.cursor(), 1);
    // Left and right in the same frame cancel out, yet the press still counts as a sort and sends
    // the cursor back to the top.
    m.Handle(FrameButtons{.left = true, .right = true});  // the column stays, the order is redone
    EXPECT_EQ(m.sortColumn(), 0);
    EXPECT_EQ(m.cursor(), 0);
    // Back only sets leave in the returned value; acting on it is up to the caller.
    EXPECT_TRUE(m.Handle(FrameButtons{.back = true}).leave);
}
