// The cup board's geometry, the picker's grid, pages and cursor steps, and
// names fitted into a width, all without a window.
#include <gtest/gtest.h>

#include <string>

#include "ui/cupBoardLayout.h"

namespace {

using ui::CupRect;

// The body begins 18 below the banner (150 + 104 + 18 = 272). Two groups share its width around a
// gap of 24: (1824 - 24) / 2 = 900. A table of five rows is 52 + 34 + 5 x 50 + 14 = 350 high.
TEST(CupBoardLayout, FullHdBoardHasTheDesignedRectangles) {
    const ui::CupBoardLayout l = ui::CupBoardLayoutFor(1920, 1080, 5, 0);
    EXPECT_EQ(l.margin, 48);
    EXPECT_EQ(l.bannerRect, (CupRect{48, 150, 1824, 104}));
    EXPECT_EQ(l.groupARect, (CupRect{48, 272, 900, 350}));
    EXPECT_EQ(l.groupBRect, (CupRect{48 + 900 + 24, 272, 900, 350}));
    EXPECT_EQ(l.bodyRect, (CupRect{48, 272, 1824, 720}));
    EXPECT_EQ(l.flagWidth, 45);
    EXPECT_EQ(l.bannerFlagWidth, 90);
    EXPECT_EQ(l.statColumnWidth, 60);
    // The last argument widens the column when it is more than the designed 60; the 0 above leaves
    // the design width.
    EXPECT_EQ(ui::CupBoardLayoutFor(1920, 1080, 5, 75).statColumnWidth, 75);
}

// Sizes scale by height / 1080, whatever the width. A half is rounded away from zero on either
// side, so -3 at half height is -1.5 and becomes -2.
TEST(CupBoardLayout, HalfHeightHalvesEverySizeRoundingHalvesAway) {
    EXPECT_EQ(ui::CupScaled(150, 540), 75);
    EXPECT_EQ(ui::CupScaled(14, 540), 7);
    EXPECT_EQ(ui::CupScaled(18, 540), 9);
    EXPECT_EQ(ui::CupScaled(-3, 540), -2);
    const ui::CupBoardLayout l = ui::CupBoardLayoutFor(960, 540, 4, 0);
    EXPECT_EQ(l.bannerRect, (CupRect{24, 75, 912, 52}));
    // top = 75 + 52 + 9; a table of 4 rows is 26 + 17 + 4 x 25 + 7.
    EXPECT_EQ(l.groupARect, (CupRect{24, 136, (912 - 12) / 2, 150}));
    EXPECT_EQ(l.padding, 7);
    EXPECT_EQ(l.flagHeight, 15);
    // Without a height every size is the design size.
    EXPECT_EQ(ui::CupBoardLayoutFor(1920, 0, 5, 0).groupARect.y, 272);
}

// A very wide window still stops at five columns, while a narrow one or a long name falls to one.
// With height 0 no row would fit, and one is kept so that a page is never empty of rows.
TEST(CupBoardLayout, PickerGridKeepsBetweenOneAndFiveColumnsAndAtLeastOneRow) {
    struct Case {
        int w, h, name;
        int columns, rows;
    } cases[] = {
        {1920, 1080, 150, 5, 12}, {7680, 1080, 150, 5, 12}, {200, 1080, 150, 1, 12}, {1920, 0, 150, 5, 1},
        {1920, 1080, 900, 1, 12},
    };
    for (const Case& c : cases) {
        const CupPickerGridLayout g = ui::CupPickerGridFor(c.w, c.h, c.name);
        EXPECT_EQ(g.columns, c.columns) << c.w << "x" << c.h;
        EXPECT_EQ(g.rows, c.rows) << c.w << "x" << c.h;
        EXPECT_GE(g.rows, 1);
    }
    const CupPickerGridLayout g = ui::CupPickerGridFor(1920, 1080, 150);
    EXPECT_EQ(g.y, 272);
    EXPECT_EQ(g.height, 1080 - 88 - 272);
    // Five cells have four gaps of 8 between them: 1792 / 5 = 358, rounded down.
    EXPECT_EQ(g.cellWidth, (1824 - 8 * 4) / 5);
}

// Pages count from 0: entry 25 is on page 25 / 24 = 1, which starts at 24 and has 30 - 24 = 6
// left. A list that fills one page exactly does not open a second.
TEST(CupBoardLayout, ThirtyNationsAtTwentyFourAPageShowTheLastSixOnPageTwo) {
    const ui::CupPickerPage page = ui::CupPickerPageFor(30, 25, 24);
    EXPECT_EQ(page.page, 1);
    EXPECT_EQ(page.pageCount, 2);
    EXPECT_EQ(page.first, 24);
    EXPECT_EQ(page.count, 6);
    EXPECT_EQ(ui::CupPickerPageFor(30, 99, 24).page, 1) << "the cursor is clamped to the list";
    EXPECT_EQ(ui::CupPickerPageFor(30, 0, 24).count, 24);
    EXPECT_EQ(ui::CupPickerPageFor(24, 3, 24).pageCount, 1);
}

// Twelve nations in five columns leave a last row of two. Up from 1 wraps to 11, the lowest entry
// in that column; Down from 8 would reach 13, which does not exist, and wraps to 3. A page moves
// columns x rows and stops at the ends, so 35 + 10 becomes 39. No nations or no columns gives 0.
TEST(CupBoardLayout, PickerCursorStepsWrapAsTheGridDoes) {
    using S = ui::CupPickerStep;
    struct Case {
        S step;
        int from, nations, columns, rows, to;
    } cases[] = {
        {S::Up, 1, 12, 5, 3, 11},       {S::Down, 11, 12, 5, 3, 1},     {S::Down, 8, 12, 5, 3, 3},
        {S::Up, 7, 12, 5, 3, 2},        {S::Left, 0, 12, 5, 3, 11},     {S::Right, 11, 12, 5, 3, 0},
        {S::PageBack, 3, 40, 5, 2, 0},  {S::PageForward, 35, 40, 5, 2, 39}, {S::PageForward, 3, 40, 5, 2, 13},
        {S::Up, 3, 0, 5, 3, 0},         {S::Down, 3, 12, 0, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::CupPickerCursorAfter(c.step, c.from, c.nations, c.columns, c.rows), c.to)
            << "step " << static_cast<int>(c.step) << " from " << c.from;
}

// Ten pixels a byte: "Sweden" is 60 wide, ".." 20.
int Tens(const std::string& text) { return static_cast<int>(text.size()) * 10; }

// The dots are paid for first: at 59 there are 39 left, enough for three letters, and at 25 there
// are 5 left, enough for none.
TEST(CupBoardLayout, NamesThatDoNotFitAreCutWithDotsOrWithoutThemInANarrowWidth) {
    EXPECT_EQ(ui::FitCupName("Sweden", 60, Tens), "Sweden");
    EXPECT_EQ(ui::FitCupName("Sweden", 59, Tens), "Swe..");
    EXPECT_EQ(ui::FitCupName("Sweden", 25, Tens), "..");
    EXPECT_EQ(ui::FitCupName("Sweden", 20, Tens), "Sw") << "\"..\" alone fills the width: no dots";
    EXPECT_EQ(ui::FitCupName("Sweden", 0, Tens), "");
    EXPECT_EQ(ui::FitCupName("", 100, Tens), "");
    EXPECT_EQ(ui::FitCupName("Sweden", 10, nullptr), "Sweden") << "no font: the name stays whole";
    // A cut never splits a code point: the two bytes of "ô" go together.
    EXPECT_EQ(ui::FitCupName("C\xC3\xB4te d'Ivoire", 40, Tens), "C..");
    EXPECT_EQ(ui::FitCupName("C\xC3\xB4te d'Ivoire", 50, Tens), "C\xC3\xB4..");
}

TEST(CupBoardLayout, TheEmblemIsFourByThreeAndKeptClearOfTheEdges) {
    const CupRect e = ui::CupEmblemRect(1920, 1080);
    // Unshortened, the emblem would end at 396 + 648 = 1044, which is 24 past the limit of 1080 -
    // 60. The height drops to 624 with the top held, the width follows as 832, and it stays
    // centred on 960.
    EXPECT_EQ(e.h, 648 - (648 + 396 - (1080 - 60)));
    EXPECT_EQ(e.w, e.h * 4 / 3);
    EXPECT_EQ(e.y, 396);
    EXPECT_EQ(e.x, 960 - e.w / 2);
    EXPECT_EQ(ui::CupEmblemRect(0, 1080), CupRect{});
}

// The count is shown until the picks are complete. After that the same button is named in the
// words of the device in hand.
TEST(CupBoardLayout, ThePickerStatusCountsThenNamesTheKeyThatBegins) {
    EXPECT_EQ(ui::CupPickerStatus(3, 8, ui::PadBrand::Keyboard), "3 / 8");
    EXPECT_EQ(ui::CupPickerStatus(8, 8, ui::PadBrand::Keyboard), "ESC TO BEGIN");
    EXPECT_EQ(ui::CupPickerStatus(8, 8, ui::PadBrand::Lettered), "START TO BEGIN");
    EXPECT_EQ(ui::CupPickerStatus(8, 8, ui::PadBrand::PlayStation), "OPTIONS TO BEGIN");
}

}  // namespace
