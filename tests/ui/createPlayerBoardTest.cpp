// The create-a-player board's geometry: the worked 1920 x 1080 board and
// preview card, the unscaled design values, the rail's cells, the rating bar
// row, and the window of a long list of created players.
#include "ui/createPlayerBoard.h"

#include <gtest/gtest.h>

namespace {

using ui::CupRect;

// At 1080 the sizes are the design's own. The panel starts 20 past the card (48 + 547 + 20 = 615)
// and runs to the right margin (1920 - 48 - 615 = 1257). Both end at 152 + 808 = 960, which is 120
// above the bottom.
TEST(CreatePlayerBoard, TheWorkedFullHdBoardWithAndWithoutTheCard) {
    const ui::CreatePlayerBoard b = ui::CreatePlayerBoardFor(1920, 1080, true);
    EXPECT_EQ(b.margin, 48);
    EXPECT_EQ(b.pad, 18);
    // The inner parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ((CupRect{b.railX, b.railY, b.railWidth, b.railHeight}), (CupRect{48, 92, 1824, 44}));
    EXPECT_EQ(b.card, (CupRect{48, 152, 547, 808}));
    EXPECT_EQ(b.panel, (CupRect{615, 152, 1257, 808}));
    EXPECT_EQ(b.headerHeight, 44);
    EXPECT_EQ(b.rowsTop, 196);
    // The rows get the panel less its header and one padding: 808 - 44 - 18.
    EXPECT_EQ(b.rowsHeight, 746);
    EXPECT_EQ(b.rowHeight, 56);
    EXPECT_EQ(ui::CreatePlayerMessageY(1080), 968);

    // Without the card the panel takes its place and the full 1824 between the margins, and the
    // card stays an empty rectangle.
    const ui::CreatePlayerBoard list = ui::CreatePlayerBoardFor(1920, 1080, false);
    EXPECT_EQ(list.card, CupRect{});
    EXPECT_EQ(list.panel, (CupRect{48, 152, 1824, 808}));
    EXPECT_EQ(list.railY, 92);  // filled in either case
}

TEST(CreatePlayerBoard, SizesScaleWithTheHeightAndStandUnscaledWithoutOne) {
    const ui::CreatePlayerBoard half = ui::CreatePlayerBoardFor(960, 540, true);
    EXPECT_EQ(half.pad, 9);
    EXPECT_EQ(half.railY, 46);
    EXPECT_EQ(half.panel.y, 76);
    EXPECT_EQ(half.panel.h, 540 - 60 - 76);
    // With no usable height the sizes are not scaled, but the panel still subtracts from the
    // height it was given: 0 gives -272 and -5 gives -277. The result is not raised to zero, so a
    // caller must expect a negative height.
    for (int height : {0, -5}) {
        const ui::CreatePlayerBoard b = ui::CreatePlayerBoardFor(800, height, true);
        EXPECT_EQ(b.pad, 18);
        EXPECT_EQ(b.rowHeight, 56);
        EXPECT_EQ(b.railY, 92);
        EXPECT_EQ(b.panel.y, 152);
        EXPECT_EQ(b.panel.h, height - 120 - 152);
    }
}

// The cells share the 1824 of the rail with gaps of 8: four get (1824 - 24) / 4 = 450 and three
// get (1824 - 16) / 3 = 602, rounded down. The next cell begins one width and one gap further on,
// so 458 or 610.
TEST(CreatePlayerBoard, AGoaliesRailHasThreeWiderCells) {
    const ui::CreatePlayerBoard b = ui::CreatePlayerBoardFor(1920, 1080, true);
    const std::vector<CupRect> skater = ui::CreatePlayerRailCells(b, 4, 1080);
    const std::vector<CupRect> goalie = ui::CreatePlayerRailCells(b, 3, 1080);
    ASSERT_EQ(skater.size(), 4u);
    ASSERT_EQ(goalie.size(), 3u);
    EXPECT_EQ(skater[0], (CupRect{48, 92, 450, 44}));
    EXPECT_EQ(skater[3], (CupRect{48 + 3 * 458, 92, 450, 44}));
    EXPECT_EQ(goalie[1], (CupRect{48 + 610, 92, 602, 44}));

    // Steps 0 and 1 share the first cell. A goalie's rail has one cell fewer, so step 3 is cell 1
    // there and cell 2 for a skater. A step that is not on the rail, such as 9, falls back to cell
    // 0.
    struct Case {
        int step;
        bool goalie;
        int cell;
    } cases[] = {{0, false, 0}, {1, false, 0}, {2, false, 1}, {3, false, 2}, {4, false, 3},
                 {1, true, 0},  {3, true, 1},  {4, true, 2},  {9, true, 0}};
    for (const Case& c : cases) EXPECT_EQ(ui::CreatePlayerRailCurrent(c.step, c.goalie), c.cell) << c.step;
}

// The bar takes what the padding, the number column and the label column leave: 1257 - 18 - 64 -
// 565 = 610. It is centred in its row, so the top is 200 + 40 / 2 - 12 / 2 = 214.
TEST(CreatePlayerBoard, BarRowsGiveNarrowRectsAWiderLabelColumn) {
    const ui::BarRowLayout wide = ui::BarRowLayoutFor(CupRect{615, 0, 1257, 0}, 18, 200, 40, 1920, 1080);
    EXPECT_EQ(wide.labelColumn, 1257 * 45 / 100);
    EXPECT_EQ(wide.numberColumn, 64);
    EXPECT_EQ(wide.barX, 615 + 565);
    EXPECT_EQ(wide.barLength, 1257 - 18 - 64 - 565);
    EXPECT_EQ(wide.thickness, 12);
    EXPECT_EQ(wide.barTop, 200 + 20 - 6);
    const ui::BarRowLayout narrow = ui::BarRowLayoutFor(CupRect{0, 0, 628, 0}, 18, 0, 40, 1920, 1080);
    EXPECT_EQ(narrow.labelColumn, 628 * 58 / 100);
    // 60 - 18 - 64 is below zero even before the label column is taken, and the length stops at 0.
    EXPECT_EQ(ui::BarRowLayoutFor(CupRect{0, 0, 60, 0}, 18, 0, 40, 1920, 1080).barLength, 0);
    // Scaled by 300 / 1080 the 12 would shrink to about 3, so 4 is the least thickness.
    EXPECT_EQ(ui::BarRowLayoutFor(CupRect{0, 0, 600, 0}, 18, 0, 40, 1920, 300).thickness, 4);
    EXPECT_EQ(ui::BarRowLayoutFor(CupRect{0, 0, 600, 0}, 18, 0, 40, 1920, 0).thickness, 12);

    EXPECT_EQ(ui::BarFillLength(200, 150), 200);  // past 100: a full bar
    EXPECT_EQ(ui::BarFillLength(200, 100), 200);
    EXPECT_EQ(ui::BarFillLength(200, 33), 66);
    EXPECT_EQ(ui::BarFillLength(200, 0), 0);
    EXPECT_EQ(ui::BarFillLength(200, -4), 0);
}

// The window starts half its length above the cursor, held between 0 and count - visible. With 12
// visible, cursor 20 gives 20 - 6 = 14, cursor 2 gives -4 and so 0, and cursor 29 gives 23, cut to
// 30 - 12 = 18.
TEST(CreatePlayerBoard, ALongListKeepsTheCursorNearTheMiddle) {
    const ui::CreatePlayerBoard b = ui::CreatePlayerBoardFor(1920, 1080, false);
    const int v = ui::ManageVisibleEntries(b);
    ASSERT_EQ(v, 12);
    EXPECT_EQ(ui::ManageFirstEntry(30, 20, v), 14);
    EXPECT_EQ(ui::ManageFirstEntry(30, 2, v), 0);
    EXPECT_EQ(ui::ManageFirstEntry(30, 29, v), 18);
    EXPECT_EQ(ui::ManageFirstEntry(12, 11, v), 0);  // all fit
    EXPECT_EQ(ui::ManageFirstEntry(30, -1, v), 0);
}

// The portrait is a square inset by 12, as wide as the card allows: 547 - 24 = 523. The five lines
// hang from its bottom edge at 687, by 34, 78, 118, 158 and 212.
TEST(CreatePlayerBoard, ThePreviewCardsPortraitAndLines) {
    const ui::PreviewCardLayout l = ui::PreviewCardLayoutFor(CupRect{48, 152, 547, 808}, 18, 1080);
    EXPECT_EQ(l.portrait, (CupRect{60, 164, 523, 523}));
    const int lines[5] = {721, 765, 805, 845, 899};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(l.lineY[i], lines[i]) << i;
    EXPECT_EQ(l.centreX, 48 + 273);
    EXPECT_EQ(l.lineWidth, 547 - 36);
    EXPECT_EQ(l.flagHeight, 28);
    EXPECT_EQ(l.flagGap, 10);

    // A shorter card shrinks the portrait and the lines follow its bottom.
    const ui::PreviewCardLayout shorter = ui::PreviewCardLayoutFor(CupRect{48, 152, 547, 400}, 18, 1080);
    EXPECT_EQ(shorter.portrait.w, 400 - 274);
    EXPECT_EQ(shorter.lineY[0], 152 + 12 + 126 + 34);
    // 200 - 274 is negative, so the portrait vanishes and the lines start from the inset alone.
    const ui::PreviewCardLayout none = ui::PreviewCardLayoutFor(CupRect{48, 152, 547, 200}, 18, 1080);
    EXPECT_EQ(none.portrait.w, 0);
    EXPECT_EQ(none.lineY[4], 152 + 12 + 212);

    // The flag keeps its picture's proportions, 60 * 28 / 40 = 42. A picture without a width or
    // height gives 0, which also avoids dividing by zero.
    EXPECT_EQ(ui::FlagWidthFor(60, 40, 28), 42);
    EXPECT_EQ(ui::FlagWidthFor(0, 40, 28), 0);
    EXPECT_EQ(ui::FlagWidthFor(60, 0, 28), 0);
}

}  // namespace
