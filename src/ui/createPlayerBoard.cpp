// The create-a-player board's geometry.
#include "ui/createPlayerBoard.h"

#include <algorithm>

#include "ui/textFormat.h"

namespace ui {

CreatePlayerBoard CreatePlayerBoardFor(int width, int height, bool cardShown) {
    auto S = [height](int v) { return Scaled(v, height); };
    CreatePlayerBoard b;
    b.margin = width / 40;
    b.pad = S(18);
    b.railX = b.margin;
    b.railY = S(92);
    b.railWidth = width - 2 * b.margin;
    b.railHeight = S(44);
    const int top = S(152);
    // The panel area ends 120 design units above the bottom: at height 1080 it is 1080 - 120 - 152
    // = 808 high.
    const int areaHeight = height - S(120) - top;
    const int contentWidth = width - 2 * b.margin;
    if (cardShown) {
        // The panel takes what the card and gap leave, so rounding never moves its right edge. At
        // 1920 x 1080 the card is 547 wide at 48, the panel 1257 wide at 615, ending at 1872, one
        // margin from the edge.
        b.card = CupRect{b.margin, top, contentWidth * 3 / 10, areaHeight};
        const int gap = S(20);
        b.panel = CupRect{b.margin + b.card.w + gap, top, contentWidth - b.card.w - gap, areaHeight};
    } else {
        b.panel = CupRect{b.margin, top, contentWidth, areaHeight};
    }
    b.headerHeight = S(44);
    b.rowsTop = b.panel.y + b.headerHeight;
    b.rowsHeight = b.panel.h - b.headerHeight - b.pad;
    b.rowHeight = S(56);
    return b;
}

// The 120 must match the bottom strip in CreatePlayerBoardFor, or the message drifts from the
// panel. At height 1080 this gives 968.
int CreatePlayerMessageY(int height) { return height - Scaled(120, height) + Scaled(8, height); }

std::vector<CupRect> CreatePlayerRailCells(const CreatePlayerBoard& board, int cellCount, int height) {
    std::vector<CupRect> cells;
    if (cellCount < 1) return cells;
    const int gap = Scaled(8, height);
    // Gaps are taken off before dividing; pixels lost to the division stay empty at the right end.
    const int cellWidth = (board.railWidth - (cellCount - 1) * gap) / cellCount;
    for (int i = 0; i < cellCount; ++i)
        cells.push_back(CupRect{board.railX + i * (cellWidth + gap), board.railY, cellWidth, board.railHeight});
    return cells;
}

// A goalie's rail is one cell shorter: steps 2 and 3 share cell 1, and review moves from cell 3 to
// cell 2.
int CreatePlayerRailCurrent(int step, bool goalie) {
    switch (step) {
        case 1: return 0;
        case 2: return 1;
        case 3: return goalie ? 1 : 2;
        case 4: return goalie ? 2 : 3;
        default: return 0;
    }
}

BarRowLayout BarRowLayoutFor(const CupRect& rect, int pad, int y, int rowHeight, int width, int height) {
    BarRowLayout l;
    l.labelColumn = rect.w < width / 2 ? rect.w * 58 / 100 : rect.w * 45 / 100;
    l.numberColumn = Scaled(64, height);
    l.barX = rect.x + l.labelColumn;
    // Label and number columns keep their widths in a narrow rect; the bar alone shrinks, down to
    // 0.
    l.barLength = std::max(0, rect.w - pad - l.numberColumn - l.labelColumn);
    l.thickness = height <= 0 ? 12 : std::max(4, Scaled(12, height));
    l.barTop = y + rowHeight / 2 - l.thickness / 2;
    return l;
}

int BarFillLength(int barLength, int value) {
    // Values over 100 are capped so the fill never runs past the bar. Below that the fraction is
    // dropped: 73 on a bar of 250 fills 182.
    if (value > 100) return barLength;
    if (value <= 0) return 0;
    return barLength * value / 100;
}

int ManageVisibleEntries(const CreatePlayerBoard& board) {
    const int rowHeight = std::max(1, board.rowHeight);
    // One row is taken off for the header: 746 / 56 = 13 rows leave 12 entries. The minimum of 1
    // keeps a tiny panel from showing none.
    return std::max(1, board.rowsHeight / rowHeight - 1);
}

int ManageFirstEntry(int entries, int cursor, int visible) {
    if (entries <= visible || cursor < 0) return 0;
    // With 30 entries and 12 visible, cursor 15 starts the window at 9, while cursor 29 would give
    // 23 and is held at 18 so the last page stays full.
    return std::min(std::max(0, cursor - visible / 2), entries - visible);
}

PreviewCardLayout PreviewCardLayoutFor(const CupRect& card, int pad, int height) {
    auto S = [height](int v) { return Scaled(v, height); };
    PreviewCardLayout l;
    const int inset = S(12);
    // The square is limited by the card's width and by the height left after reserving 250 for the
    // text lines. A 547 x 808 card at height 1080 gives min(523, 534) = 523.
    const int side = std::max(0, std::min(card.w - S(24), card.h - S(250) - 2 * inset));
    l.portrait = CupRect{card.x + (card.w - side) / 2, card.y + inset, side, side};
    const int bottom = card.y + inset + side;
    // Measured down from the portrait's bottom edge; the last one has to stay inside the 250
    // reserved above.
    const int offsets[5] = {34, 78, 118, 158, 212};
    for (int i = 0; i < 5; ++i) l.lineY[i] = bottom + S(offsets[i]);
    l.flagHeight = S(28);
    l.flagGap = S(10);
    l.centreX = card.x + card.w / 2;
    l.lineWidth = card.w - 2 * pad;
    return l;
}

int FlagWidthFor(int textureWidth, int textureHeight, int flagHeight) {
    if (textureWidth < 1 || textureHeight < 1) return 0;
    // Multiplies before dividing to keep the aspect in integers: 300 x 200 at height 28 gives 42.
    return textureWidth * flagHeight / textureHeight;
}

}  // namespace ui
