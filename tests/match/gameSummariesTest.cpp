// The game statistics rows and the scoring and penalty summary cells.
#include <gtest/gtest.h>

#include "match/overlays/gameSummaries.h"

namespace {

// Checks summary cells as finished strings and the team table as labels and numbers. This helper
// builds a goal from its three names and leaves the other fields at their defaults. Goal cells
// depend on the goal alone, whereas the team rows combine the two tally blocks, the goal counts
// passed in and sums over the skater lines.
GoalEvent Goal(std::string scorer, std::string a1, std::string a2) {
    GoalEvent g;
    g.scorer = std::move(scorer);
    g.assist1 = std::move(a1);
    g.assist2 = std::move(a2);
    return g;
}

TEST(GameSummaries, GoalCellShortensNamesAndBracketsTheAssists) {
    struct Case {
        GoalEvent goal;
        const char* expected;
    };
    const Case cases[] = {
        {Goal("JEAN ROY", "PAUL DUBE", ""), "J. ROY (P. DUBE)"},
        {Goal("JEAN ROY", "PAUL DUBE", "ALEX KOVAC"), "J. ROY (P. DUBE, A. KOVAC)"},
        // No first assistant: unassisted, whatever the second says.
        {Goal("JEAN ROY", "", "ALEX KOVAC"), "J. ROY (UNASSISTED)"},
        {Goal("", "", ""), "? (UNASSISTED)"},
        // One word, or a space with nothing after it, stays as it is.
        {Goal("OVECHKO", "SMITH ", ""), "OVECHKO (SMITH )"},
        {Goal("JEAN MARC ROY", "", ""), "J. MARC ROY (UNASSISTED)"},
    };
    for (const Case& c : cases) EXPECT_EQ(rink::GoalCell(c.goal), c.expected) << c.expected;
}

TEST(GameSummaries, ClockPeriodTagAndMinutesCells) {
    // Seconds are cut, not rounded: 65.9 is 1 minute and 5 seconds. 425 is 7 * 60 + 5, and the 5
    // gets a leading zero.
    EXPECT_EQ(rink::ClockCell(65.9f), "1:05");
    EXPECT_EQ(rink::ClockCell(-0.5f), "0:00");
    EXPECT_EQ(rink::ClockCell(425.0f), "7:05");
    EXPECT_EQ(rink::PeriodCell(4), "P4");
    EXPECT_EQ(rink::PeriodCell(1), "P1");
    // One goal is changed step by step, so the order of these lines matters: both flags give both
    // tags, and clearing the first leaves SH alone.
    GoalEvent g;
    EXPECT_EQ(rink::StrengthTag(g), "");
    g.powerPlay = true;
    EXPECT_EQ(rink::StrengthTag(g), "PP");
    g.shortHanded = true;
    EXPECT_EQ(rink::StrengthTag(g), "PP SH");
    g.powerPlay = false;
    EXPECT_EQ(rink::StrengthTag(g), "SH");
    EXPECT_EQ(rink::MinutesCell(2), "2 MIN");
    EXPECT_EQ(rink::SideAbbreviation("", true), "HOM");
    EXPECT_EQ(rink::SideAbbreviation("", false), "AWY");
    EXPECT_EQ(rink::SideAbbreviation("TOR", false), "TOR");
}

TEST(GameSummaries, RowsStopAboveTheFooter) {
    // 720 high: rows stop once y reaches 641, so 112..624 holds 17.
    EXPECT_EQ(rink::SummaryRowsShown(40, 720), 17);
    EXPECT_EQ(rink::SummaryRowsShown(5, 720), 5);
    EXPECT_EQ(rink::SummaryRowsShown(0, 720), 0);
    // 1080: 112 + 32 k < 1001 gives k up to 27, 28 rows.
    EXPECT_EQ(rink::SummaryRowsShown(40, 1080), 28);
    // With the margin of 79 that the other two heights show, the limit is 190 - 79 = 111, short of
    // the first row at 112, so none fits.
    EXPECT_EQ(rink::SummaryRowsShown(40, 190), 0);
}

TEST(GameSummaries, TeamRowsAwayThenHomeWithSpecialTeamGoalsSummed) {
    GameStats s;
    // Values fill the tally by position, and that is not the row order: the third, 25, comes out
    // as FACEOFFS in the seventh row and the fourth, 8, as PIM in the eighth.
    s.teamTallies[0] = {30, 12, 25, 8, 14, 6, 9};  // home
    s.teamTallies[1] = {22, 18, 20, 4, 10, 3, 11};
    PlayerStatLine a;
    a.home = true;
    a.powerPlayGoals = 1;
    a.shortHandedGoals = 1;
    // The copy keeps the home side and the one short-handed goal, so home sums to 1 + 2 = 3 and 1
    // + 1 = 2.
    PlayerStatLine b = a;
    b.powerPlayGoals = 2;
    PlayerStatLine c;
    c.home = false;
    c.powerPlayGoals = 1;
    s.skaters = {a, b, c};
    const auto rows = rink::TeamStatRows(s, 4, 2);
    // Stops here on a wrong count, since the loop below indexes arrays of ten by row number.
    ASSERT_EQ(rows.size(), 10u);
    const char* labels[] = {"GOALS",     "SHOTS",    "HITS", "BLOCKED SHOTS", "TAKEAWAYS",
                            "GIVEAWAYS", "FACEOFFS", "PIM",  "PP GOALS",      "SH GOALS"};
    const int away[] = {2, 22, 18, 10, 3, 11, 20, 4, 1, 0};
    const int home[] = {4, 30, 12, 14, 6, 9, 25, 8, 3, 2};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].label, labels[i]);
        EXPECT_EQ(rows[i].away, away[i]) << labels[i];
        EXPECT_EQ(rows[i].home, home[i]) << labels[i];
    }
    // No skater lines: both special-team rows read 0.
    const auto bare = rink::TeamStatRows(GameStats{}, 0, 0);
    EXPECT_EQ(bare[8].home, 0);
    EXPECT_EQ(bare[8].away, 0);
    EXPECT_EQ(bare[9].home, 0);
    EXPECT_EQ(bare[9].away, 0);
}

}  // namespace
