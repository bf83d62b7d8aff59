// The report tables' scroll window, wrap, sort step, logo rectangle and layout.
#include "ui/reportTable.h"

#include <algorithm>
#include <cstdint>

#include "ui/textFormat.h"

namespace ui {

int ScrollToCursor(int cursor, int scroll, int visible) {
    if (cursor < scroll) return cursor;
    // With 10 rows in sight from scroll 0, cursor 12 gives 3, so rows 3 to 12 show.
    if (cursor >= scroll + visible) return cursor - visible + 1;
    return scroll;
}

int WrapCursor(int cursor, int count, bool up, bool down) {
    if (count <= 0) return cursor;
    // Adding 2 * count keeps the sum positive even for a negative cursor, whose remainder is
    // negative in C++: cursor 0 of 5 gives 9 % 5 = 4.
    if (up) cursor = (cursor % count + 2 * count - 1) % count;
    if (down) cursor = (count + cursor % count + 1) % count;
    return cursor;
}

SortStep StepSort(int column, bool flag, int count, bool left, bool right, bool reverse) {
    SortStep step{column, flag, false};
    if (count > 0 && (left || right)) {
        // Adding count before the subtraction wraps column 0 to the last one. The column passed in
        // is expected to be 0 or more.
        if (left) step.column = (step.column + count - 1) % count;
        if (right) step.column = (step.column + 1) % count;
        step.acted = true;
    }
    if (reverse) {
        step.flag = !step.flag;
        step.acted = true;
    }
    return step;
}

CupRect WatermarkRect(int width, int height, int textureWidth, int textureHeight, int centreX, int centreY,
                      int heightPercent) {
    if (width <= 0 || height <= 0 || textureWidth <= 0 || textureHeight <= 0) return {};
    // 64-bit products: a texture's sides times a screen's need not fit an int.
    const int64_t W = width, H = height, tw = textureWidth, th = textureHeight;
    int64_t lh = H * heightPercent / 100;
    int64_t lw = tw * lh / th;
    // A wide logo is refitted by width: at 1920 x 1080 and 70 percent, a 400 x 100 texture starts
    // as 3024 x 756 and becomes 1766 x 441.
    if (lw > W * 92 / 100) {
        lw = W * 92 / 100;
        lh = th * lw / tw;
    }
    const int64_t margin = H / 18;
    int64_t y = centreY - lh / 2;
    if (y < margin) y = margin;
    // The top edge is settled first; a logo that then reaches too low is shrunk rather than moved
    // up, with its width following. The height can drop to 0 or below here, which the next check
    // turns into an empty rectangle.
    if (y + lh > H - margin) {
        lh = H - margin - y;
        lw = tw * lh / th;
    }
    if (lh <= 0 || lw <= 0) return {};
    return CupRect{static_cast<int32_t>(centreX - lw / 2), static_cast<int32_t>(y), static_cast<int32_t>(lw),
                   static_cast<int32_t>(lh)};
}

int VisibleRows(int height, int rowTop, int rowHeight) {
    if (rowHeight <= 0) return 1;
    return std::max(1, (height - rowTop - Scaled(60, height)) / rowHeight);
}

ReportLayout StandardReportLayout(int width, int height) {
    ReportLayout l;
    l.titleY = height / 20;
    l.subtitleY = height / 20 + Scaled(50, height);
    l.thirdLineY = height / 7;
    l.headerY = height / 7 + Scaled(34, height);
    l.rowTop = l.headerY + Scaled(30, height);
    l.rowHeight = Scaled(26, height);
    // Needs rowTop and rowHeight set above. At a height of 1080 the rows start at 218 and are 26
    // tall, so (1080 - 218 - 60) / 26 gives 30 whole rows.
    l.visibleRows = VisibleRows(height, l.rowTop, l.rowHeight);
    l.emptyY = height / 2;
    l.footerY = height - Scaled(26, height);
    l.footerStep = Scaled(26, height);
    l.footerWidth = width - 2 * Scaled(24, height);
    return l;
}

std::string CountedNoun(int count, const char* singular, const char* plural) {
    // No space is added between number and noun, so both forms must bring their own leading one,
    // as in " INJURY".
    return std::to_string(count) + (count == 1 ? singular : plural);
}

}  // namespace ui
