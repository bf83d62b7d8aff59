// The letter wheel's character set and grid layout.
#include "ui/letterWheel.h"

#include "ui/textFormat.h"

#include <algorithm>

namespace ui {

// Supplies a fixed 38-character set and lays it out in rows around cx. CellFor takes its cell size
// and row length from CellSize and PerRow, whose floor of 1 keeps both divisions away from zero.
const std::string& LetterWheel::letters() {
    static const std::string set = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789- ";
    return set;
}

// The double remainder wraps an index from either side: -1 gives 37, the space.
char LetterWheel::selectedChar() const {
    const int n = static_cast<int>(letters().size());
    return letters()[static_cast<size_t>(((selected % n) + n) % n)];
}

int LetterWheel::CellSize(int refHeight) {
    if (refHeight <= 0) return 30;
    return std::max(1, Scaled(30, refHeight));
}

int LetterWheel::PerRow(int width, int refHeight) {
    const int n = std::min(38, width / CellSize(refHeight));
    return std::max(1, n);
}

LetterWheel::Cell LetterWheel::CellFor(int i, int cx, int y, int width, int refHeight) {
    const int c = CellSize(refHeight);
    const int n = PerRow(width, refHeight);
    Cell cell;
    cell.row = i / n;
    cell.column = i % n;
    // The last row may be short and is centred by its own count: at 20 per row, character 25 is
    // column 5 of 18, four cells left of cx.
    cell.rowCount = std::min(n, 38 - cell.row * n);
    cell.centreX = cx + (cell.column - cell.rowCount / 2) * c;
    cell.top = y + Scaled(cell.row * 40 + 44, refHeight);
    return cell;
}

}  // namespace ui
