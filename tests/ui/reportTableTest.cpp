// The report tables' rules without a window: the scroll window, the cursor
// wrap, the sort column's step, the faded logo's rectangle and the layout.
#include <gtest/gtest.h>

#include "ui/reportTable.h"

// Exercises the plain functions behind the report tables, with no renderer and no state shared
// between tests. The first four tests hold their cases in a local array and pass each one to a
// single function, while the last two check a few direct calls. Inputs or a case name are streamed
// into the looped checks, because one EXPECT line serves every case and the line number alone
// would not tell which one failed.
TEST(ReportTable, TheScrollWindowFollowsTheCursorBothWays) {
    struct Case {
        int cursor, scroll, visible, expected;
    } cases[] = {
        {3, 5, 4, 3},   // above the window: the cursor becomes the first row shown
        {5, 5, 4, 5},   // inside: unchanged
        {8, 5, 4, 5},   // the last row shown
        {9, 5, 4, 6},   // just below: the window moves by one
        {20, 0, 4, 17},
        {0, 4, 1, 0},   // a wrap back to the top with one visible row
        {4, 0, 1, 4},
    };
    // A cursor below the window becomes its last row, so the new scroll is cursor - visible + 1:
    // row 20 with 4 visible rows gives 17, and row 9 gives 6.
    for (const Case& c : cases)
        EXPECT_EQ(ui::ScrollToCursor(c.cursor, c.scroll, c.visible), c.expected)
            << c.cursor << " " << c.scroll << " " << c.visible;
}

// Up and down together cancel out, and with no rows the cursor is returned as it came, 3 staying
// 3. A cursor outside the rows is folded back by the step: 7 going down among 5 rows is 8 modulo
// 5, so 3, and -1 going down lands on 0.
TEST(ReportTable, TheCursorWrapsAtBothEndsAndStaysWithoutRows) {
    struct Case {
        int cursor, count;
        bool up, down;
        int expected;
    } cases[] = {
        {0, 5, true, false, 4},  {4, 5, false, true, 0}, {2, 5, true, true, 2}, {2, 5, false, false, 2},
        {0, 1, true, false, 0},  {3, 0, true, true, 3},  {7, 5, false, true, 3},  // a cursor past the rows comes back in
        {-1, 5, false, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::WrapCursor(c.cursor, c.count, c.up, c.down), c.expected) << c.cursor << "/" << c.count;
}

TEST(ReportTable, LeftAndRightTogetherKeepTheColumnButStillAct) {
    struct Case {
        int column, count;
        bool left, right, x;
        int expectColumn;
        bool expectFlag, acted;
    } cases[] = {
        {0, 11, true, false, false, 10, true, true},
        {10, 11, false, true, false, 0, true, true},
        {4, 11, true, true, false, 4, true, true},
        {4, 11, false, false, true, 4, false, true},
        {4, 11, false, false, false, 4, true, false},
        {0, 0, true, true, false, 0, true, false},  // no columns: only X acts
        {0, 0, false, false, true, 0, false, true},
    };
    for (const Case& c : cases) {
        // The flag goes in as true in each case, so an expected false means that X flipped it. A
        // left or right step leaves it true, and pressing both reports acted although the column
        // stays at 4.
        const ui::SortStep step = ui::StepSort(c.column, true, c.count, c.left, c.right, c.x);
        EXPECT_EQ(step.column, c.expectColumn) << c.column << "/" << c.count;
        EXPECT_EQ(step.flag, c.expectFlag) << c.column << "/" << c.count;
        EXPECT_EQ(step.acted, c.acted) << c.column << "/" << c.count;
    }
}

// The height is percent of the screen and the width follows the texture's proportions. 78 % of
// 1080 is 842, so a square logo around (960, 540) starts at (539, 119). The 400x100 logo would be
// 3120 wide at 780 high, so it is held to 920 and its height drops to 230.
TEST(ReportTable, TheLogoRectangleKeepsItsProportionsAndTheMargins) {
    struct Case {
        const char* what;
        int w, h, tw, th, cx, cy, percent;
        ui::CupRect expected;
    } cases[] = {
        {"a square logo, 78 % of the height", 1920, 1080, 256, 256, 960, 540, 78, {539, 119, 842, 842}},
        {"a wide logo is held to 92 % of the width", 1000, 1000, 400, 100, 500, 500, 78, {40, 385, 920, 230}},
        {"a tall logo is cut to the margins", 1080, 1080, 100, 400, 540, 540, 100, {420, 60, 240, 960}},
        {"a centre near the top is pushed below the margin", 1920, 1080, 256, 256, 960, 100, 50, {690, 60, 540, 540}},
        {"a low centre is cut at the bottom margin", 1920, 1080, 200, 100, 960, 1000, 50, {670, 730, 580, 290}},
        {"no texture height", 1920, 1080, 256, 0, 960, 540, 78, {}},
        {"no screen", 0, 1080, 256, 256, 0, 540, 78, {}},
        {"a centre below the screen leaves nothing", 1920, 1080, 256, 256, 960, 2000, 78, {}},
    };
    // At a height of 1080 the margins lie at 60 and 1020. The low centre puts a 540 high logo at y
    // 730, which leaves 290 rows; the width shrinks with it to 580, and x is worked out again from
    // the centre as 960 - 290 = 670.
    for (const Case& c : cases)
        EXPECT_EQ(ui::WatermarkRect(c.w, c.h, c.tw, c.th, c.cx, c.cy, c.percent), c.expected) << c.what;
}

TEST(ReportTable, TheStandardLayoutScalesWithTheHeight) {
    const ui::ReportLayout full = ui::StandardReportLayout(1920, 1080);
    EXPECT_EQ(full.titleY, 54);
    EXPECT_EQ(full.subtitleY, 104);
    EXPECT_EQ(full.headerY, 154 + 34);
    EXPECT_EQ(full.rowTop, 218);
    EXPECT_EQ(full.rowHeight, 26);
    // Integer division drops a partly visible row: 802 pixels at 26 each give 30 rows.
    EXPECT_EQ(full.visibleRows, (1080 - 218 - 60) / 26);
    EXPECT_EQ(full.footerY, 1054);
    EXPECT_EQ(full.footerWidth, 1920 - 48);
    const ui::ReportLayout half = ui::StandardReportLayout(960, 540);
    EXPECT_EQ(half.rowHeight, 13);
    EXPECT_EQ(half.headerY, 540 / 7 + 17);
    EXPECT_EQ(ui::VisibleRows(100, 90, 26), 1);  // never fewer than one row
}

// Zero takes the plural, and the nouns bring their own leading space because the count is joined
// to them directly.
TEST(ReportTable, ACountTakesTheSingularOnlyForOne) {
    EXPECT_EQ(ui::CountedNoun(1, " INJURY", " INJURIES"), "1 INJURY");
    EXPECT_EQ(ui::CountedNoun(0, " INJURY", " INJURIES"), "0 INJURIES");
    EXPECT_EQ(ui::CountedNoun(2, " INJURY", " INJURIES"), "2 INJURIES");
}
