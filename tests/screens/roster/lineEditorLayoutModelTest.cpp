// Where the line editor's status and flash lines go between its grid and
// its hint footer, from the real height of their font.
#include "screens/roster/lineEditorLayoutModel.h"

#include <gtest/gtest.h>

namespace {

using lineeditor::FooterLines;
using lineeditor::FooterTops;
using lineeditor::FooterTopsFor;

// The last pixel row below a block of lines.
int Bottom(int top, int lines, const FooterLines& in) {
    return top + (lines - 1) * std::max(in.lineStep, in.textHeight) + in.textHeight;
}

FooterLines At1080(int statusLines, int flashLines) {
    FooterLines in;
    in.screenHeight = 1080;
    in.statusLines = statusLines;
    in.flashLines = flashLines;
    in.lineStep = 30;
    in.textHeight = 31;  // a font taller than its step
    in.gridBottom = lineeditor::GridRowsFor(1080).bottom();
    in.footerTop = 1054;
    return in;
}

TEST(LineEditorLayout, TheStatusEndsATenthAboveTheBottomAndTheFlashFollowsBelowIt) {
    struct Case {
        int statusLines, flashLines;
    } cases[] = {{1, 0}, {1, 1}, {2, 1}, {1, 2}, {3, 3}};
    for (const Case& c : cases) {
        const FooterLines in = At1080(c.statusLines, c.flashLines);
        const FooterTops tops = FooterTopsFor(in);
        const int statusBottom = Bottom(tops.status, c.statusLines, in);
        SCOPED_TRACE(std::to_string(c.statusLines) + " status, " + std::to_string(c.flashLines) + " flash");
        EXPECT_GT(tops.status, in.gridBottom);
        if (c.flashLines == 0) {
            // Alone, the status keeps its place.
            EXPECT_EQ(tops.status, 1080 - 108 - (c.statusLines - 1) * 31);
            continue;
        }
        EXPECT_GT(tops.flash, statusBottom);
        const int flashBottom = Bottom(tops.flash, c.flashLines, in);
        if (flashBottom >= in.footerTop) {
            // Only when the grid leaves no more room does the flash reach the footer.
            EXPECT_EQ(tops.status, in.gridBottom + 2);
        }
    }
    // One line of each fits at 1080 without moving the status.
    EXPECT_EQ(FooterTopsFor(At1080(1, 1)).status, 972);
    EXPECT_LT(Bottom(FooterTopsFor(At1080(1, 2)).flash, 2, At1080(1, 2)), 1054);
}

}  // namespace
