// The team ratings table's order and scroll thumb.
#include "ui/teamRatingsTable.h"

#include <algorithm>

namespace ui {

namespace {

int Sign(int64_t d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

int KeyOrder(const TeamRatingsRow& a, const TeamRatingsRow& b, int column) {
    if (column == 0) return Sign(a.name.compare(b.name));
    if (column >= 1 && column <= 6) {
        const size_t i = static_cast<size_t>(column - 1);
        return Sign(int64_t{a.ratings[i]} - b.ratings[i]);
    }
    if (column == 7) return Sign(a.styleText.compare(b.styleText));
    return 0;
}

}  // namespace

bool TeamRatingsRowPrecedes(const TeamRatingsRow& a, const TeamRatingsRow& b, int column, bool ascending) {
    int d = KeyOrder(a, b, column);
    if (d == 0) d = Sign(a.name.compare(b.name));
    return ascending ? d < 0 : d > 0;
}

ScrollThumb TeamRatingsThumb(const TeamRatingsGridLayout& l, int rowCount, int firstRow) {
    ScrollThumb t;
    const int visible = l.visibleRows;
    if (visible <= 0 || visible >= rowCount || l.trackH < 1) return t;
    t.shown = true;
    t.height = std::min(l.trackH, std::max(l.leastThumb, static_cast<int>(int64_t{visible} * l.trackH / rowCount)));
    const int hidden = rowCount - visible;
    const int at = std::min(hidden, std::max(0, firstRow));
    t.y = l.trackY + static_cast<int>(int64_t{at} * (l.trackH - t.height) / hidden);
    return t;
}

}  // namespace ui
