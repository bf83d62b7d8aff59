// Where the line editor's rows and bottom lines go, without a window: the
// grid's top and row height, and the status and flash lines between the
// grid and the hint footer, placed from the real height of their font so
// the two never overlap each other, the grid or the footer.
#pragma once

namespace lineeditor {

// The grid's four rows; a cell is drawn 8 short of its row.
struct GridRows {
    int top = 0;
    int rowHeight = 0;
    int bottom() const { return top + 4 * rowHeight - 8; }
};
// h: the screen's logical height.
GridRows GridRowsFor(int h);

// What the bottom lines are made of; every height in pixels.
struct FooterLines {
    int screenHeight = 0;
    int statusLines = 1;
    int flashLines = 0;   // 0: no flash this frame
    int lineStep = 0;     // from one line's top to the next one's
    int textHeight = 0;   // the height of one line of the font
    int gridBottom = 0;   // nothing rises above it
    int footerTop = 0;    // nothing reaches below it
};
// The first line's top of each block.
struct FooterTops {
    int status = 0;
    int flash = 0;
};
// The status block ends where it always has, a tenth of the height above the
// bottom (never starting over the grid), and the flash block follows below
// it, a small gap apart; when the two would reach into the footer they rise
// together as far as the grid allows.
FooterTops FooterTopsFor(const FooterLines& in);

}  // namespace lineeditor
