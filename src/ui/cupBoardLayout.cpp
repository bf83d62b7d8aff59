// The cup board's geometry without a window.
#include "ui/cupBoardLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/utf8Text.h"
#include "ui/legendText.h"

namespace ui {

namespace {

constexpr std::int32_t kMaxPickerColumns = 5;
constexpr const char* kCut = "..";

}  // namespace

// Each value is rounded on its own, so sums of scaled parts can differ by a pixel from the scaled
// sum. At height 720, 50 becomes 33.
std::int32_t CupScaled(std::int32_t v, std::int32_t height) {
    if (height <= 0) return v;
    const double s = static_cast<double>(height) / 1080.0;
    return static_cast<std::int32_t>(std::lround(static_cast<double>(v) * s));
}

CupBoardLayout CupBoardLayoutFor(std::int32_t width, std::int32_t height, std::int32_t rows,
                                 std::int32_t minStatColumnWidth) {
    const auto r = [height](std::int32_t v) { return CupScaled(v, height); };
    CupBoardLayout l;
    l.margin = width / 40;
    const std::int32_t inner = width - 2 * l.margin;
    l.bannerRect = CupRect{l.margin, r(150), inner, r(104)};
    // Adds up the same scaled parts as the banner, so the gap beneath it stays exact at every
    // height.
    const std::int32_t top = r(150) + r(104) + r(18);
    const std::int32_t gap = r(24);
    const std::int32_t half = (inner - gap) / 2;
    // Title, column header, rows and bottom padding: four rows at height 1080 need 52 + 34 + 200 +
    // 14 = 300.
    const std::int32_t tableHeight = r(52) + r(34) + rows * r(50) + r(14);
    l.groupARect = CupRect{l.margin, top, half, tableHeight};
    l.groupBRect = CupRect{l.margin + half + gap, top, half, tableHeight};
    // Starts at the same top as the group tables and ignores their height, so it covers the same
    // area and runs on to 88 above the bottom.
    l.bodyRect = CupRect{l.margin, top, inner, height - r(88) - top};
    l.titleHeight = r(52);
    l.headerHeight = r(34);
    l.rowHeight = r(50);
    l.flagHeight = r(30);
    l.flagWidth = l.flagHeight * 3 / 2;
    l.bannerFlagHeight = r(60);
    l.bannerFlagWidth = l.bannerFlagHeight * 3 / 2;
    l.statColumnWidth = std::max(minStatColumnWidth, r(60));
    l.padding = r(14);
    l.roundHeaderHeight = r(40);
    l.cardGap = r(16);
    l.cardHeight = r(100);
    return l;
}

CupPickerGridLayout CupPickerGridFor(std::int32_t width, std::int32_t height, std::int32_t longestNameWidth) {
    const auto r = [height](std::int32_t v) { return CupScaled(v, height); };
    CupPickerGridLayout g;
    g.x = width / 40;
    g.width = width - 2 * g.x;
    if (height > 0) {
        g.y = r(272);
        g.height = height - r(88) - g.y;
    } else {
        // CupScaled leaves values unscaled here, so this is the same sum: 272 + 88 = 360.
        g.y = 272;
        g.height = height - 360;
    }
    g.gap = r(8);
    g.cellHeight = r(50);
    // The longest name gets 100 design units beside it, and a cell is never planned narrower than
    // 340.
    const std::int32_t leastCell = std::max(r(340), longestNameWidth + r(100));
    // Adding one gap to the width accounts for the last column having none after it. At 1920 x
    // 1080 with short names, (1824 + 8) / (340 + 8) gives 5 columns.
    g.columns = std::clamp((g.width + g.gap) / std::max(leastCell + g.gap, 1), 1, kMaxPickerColumns);
    g.rows = std::max((g.height + g.gap) / std::max(g.cellHeight + g.gap, 1), 1);
    // The chosen columns share the whole width, so cells usually end up wider than the minimum:
    // (1824 - 32) / 5 = 358.
    g.cellWidth = (g.width - g.gap * (g.columns - 1)) / g.columns;
    return g;
}

std::string CupPickerStatus(std::int32_t picked, std::int32_t fieldSize, PadBrand brand) {
    // Only an exact match offers the start; any other number, even a larger one, shows the count.
    if (picked == fieldSize) return NameButtons("START TO BEGIN", {"START"}, brand);
    return std::to_string(picked) + " / " + std::to_string(fieldSize);
}

CupPickerPage CupPickerPageFor(std::int32_t nations, std::int32_t cursor, std::int32_t perPage) {
    CupPickerPage p;
    if (nations <= 0 || perPage <= 0) return p;
    // An out-of-range cursor is pulled to the nearest nation, so the page always exists. With 70
    // nations, 60 per page and cursor 65, this gives page 1 of 2, first 60, count 10.
    const std::int32_t k = std::clamp(cursor, 0, nations - 1);
    p.pageCount = (nations + perPage - 1) / perPage;
    p.page = k / perPage;
    p.first = p.page * perPage;
    p.count = std::min(perPage, nations - p.first);
    return p;
}

std::int32_t CupPickerCursorAfter(CupPickerStep step, std::int32_t cursor, std::int32_t nations,
                                  std::int32_t columns, std::int32_t rows) {
    if (nations <= 0 || columns <= 0) return 0;
    const std::int32_t n = nations;
    const std::int32_t g = columns;
    const std::int32_t k = cursor;
    const auto inside = [n](std::int32_t d) { return d >= 0 && d < n; };
    switch (step) {
        case CupPickerStep::Up: {
            std::int32_t d = k - g;
            if (!inside(d)) {
                // Off the top, the cursor goes to the lowest filled cell of its column. With 13
                // nations in 5 columns, 1 goes to 11, but 4 goes to 9 because 14 does not exist.
                d = k % g;
                while (d + g < n) d += g;
            }
            return d;
        }
        case CupPickerStep::Down: {
            std::int32_t d = k + g;
            // Past the end it returns to the column's first row: with 13 nations in 5 columns, 9
            // would reach 14 and goes to 4.
            if (!inside(d)) d = k % g;
            return d;
        }
        // The remainder of a negative number is negative, hence the added n: from 0 with 13
        // nations, (13 - 1) % 13 = 12.
        case CupPickerStep::Left: return (n + (k - 1) % n) % n;
        case CupPickerStep::Right: return (n + (k + 1) % n) % n;
        case CupPickerStep::PageBack:
        case CupPickerStep::PageForward: {
            // Worked out in 64 bits so that a large grid cannot overflow. Page steps stop at the
            // first or last nation instead of wrapping.
            const std::int64_t page = static_cast<std::int64_t>(g) * std::max(rows, 0);
            const std::int64_t d = step == CupPickerStep::PageBack ? k - page : k + page;
            if (d < 0) return 0;
            if (d > n - 1) return n - 1;
            return static_cast<std::int32_t>(d);
        }
    }
    return 0;
}

CupPickerSlots CupPickerSlotsFor(std::int32_t left, std::int32_t right, std::int32_t fieldSize,
                                 std::int32_t flagWidth, std::int32_t height) {
    CupPickerSlots s;
    if (fieldSize <= 0) return s;
    const std::int32_t room = std::max(right - left, 0);
    // Slots share the room evenly but never spread beyond one and a half flag widths. Eight slots
    // in a room of 1000 with 60-wide flags get a pitch of 90, and the row starts 140 in to be
    // centred.
    s.pitch = std::min(room / fieldSize, flagWidth * 3 / 2);
    s.start = left + (room - s.pitch * fieldSize) / 2;
    // The drawn flag follows the pitch, not the width passed in: a pitch of 90 at height 1080
    // gives 84 x 56.
    s.flagWidth = s.pitch - (height > 0 ? CupScaled(6, height) : 6);
    s.flagHeight = s.flagWidth * 2 / 3;
    return s;
}

CupRect CupEmblemRect(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) return CupRect{};
    const std::int32_t a = height * 60 / 100;
    const std::int32_t b = width * 92 / 100;
    // The largest 4:3 box within 60 % of the height and 92 % of the width; whichever limit binds
    // sets both sides.
    std::int32_t w = std::min(a * 4 / 3, b);
    std::int32_t h = a * 4 / 3 > b ? b * 3 / 4 : a;
    // Centred two thirds down the screen, but never closer to the top than an eighteenth of the
    // height.
    const std::int32_t top = std::max(height / 18, 2 * height / 3 - h / 2);
    if (top + h > height - height / 18) {
        // Too low a box keeps its top and shrinks. At 1920 x 1080 it starts as 864 x 648 at 396,
        // ends past 1020, and becomes 832 x 624.
        h = height - height / 18 - top;
        w = h * 4 / 3;
    }
    if (w <= 0 || h <= 0) return CupRect{};
    return CupRect{width / 2 - w / 2, top, w, h};
}

std::string FitCupName(const std::string& name, std::int32_t width, const TextMeasure& measure) {
    if (name.empty() || width <= 0) return "";
    if (!measure) return name;
    if (measure(name) <= width) return name;
    // The code-point boundaries, so that every beginning tried is whole text.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = norvik::Utf8CharLength(name, i);
        // A length of 0 would never advance i, so the scan ends there and only the boundaries
        // found so far are tried.
        if (n == 0) break;
        i += n;
        ends.push_back(i);
    }
    // When the dots alone would fill the width, the name is cut without them.
    const bool dots = measure(kCut) < width;
    std::string best;
    for (std::size_t end : ends) {
        std::string candidate = name.substr(0, end);
        if (dots) candidate += kCut;
        // Stops at the first beginning that is too wide, taking longer text to be no narrower. If
        // not even one character fits, best stays empty and the result is just the dots, or
        // nothing.
        if (measure(candidate) > width) break;
        best = name.substr(0, end);
    }
    return dots ? best + kCut : best;
}

}  // namespace ui
