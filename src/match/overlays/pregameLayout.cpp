// The pregame board's vertical arrangement, its columns and section labels.
#include "match/overlays/pregameLayout.h"

#include <algorithm>
#include <vector>

#include "match/overlays/hudResolve.h"

namespace ui {

namespace {

// Turns a window size and a text measurer into pixel positions for the board.
// PregameBoardLayoutFor tries the arrangements from fullest to barest until a row can hold a text
// line, then derives row offsets and finally columns. That order matters: the rows need the chosen
// row height and header count, and the portrait column takes its size from the row height. The
// label helpers at the end work independently of the layout.
constexpr int kTextPt = 20;
constexpr int kRowsBelowHeader = 23;  // 20 player rows and 3 section bands

struct Arrangement {
    bool legend;
    bool title;
    bool note;
    bool recordRows;  // three header rows when a club has a record
};

// Ordered from most to least furniture: first the record rows go, then the note, then title and
// legend together. The search stops at the first entry that fits, so reordering changes what is
// sacrificed first.
constexpr Arrangement kArrangements[4] = {
    {true, true, true, true},
    {true, true, true, false},
    {true, true, false, false},
    {false, false, false, false},
};

// Column widths and which are shown; total() is the width with every gap.
struct Columns {
    std::array<int, kPregameColumnCount> width{};
    int gap = 0;

    // Hidden columns have width 0 and bring no gap. Widths 40, 0 and 30 with gap 5 give 70 + 2 * 5
    // = 80.
    int total() const {
        int sum = 0, shown = 0;
        for (int w : width)
            if (w > 0) {
                sum += w;
                ++shown;
            }
        // One gap between neighbours and one more before the last-ten column.
        return sum + gap * shown;
    }
};

// Works inward from both edges: footer, legend and seat grid push the bottom up, while title,
// matchup and note push the panel top down. Both branches set the same fields, so a second call
// leaves nothing behind from the arrangement tried before.
void PlaceVertically(PregameBoardLayout& l, int height, bool lan, const Arrangement& a, bool anyRecord, int e) {
    const auto S = [height](int v) { return hud::Scale(v, height); };
    l.footerY = height - S(14) - e;
    l.legendY = a.legend ? l.footerY - e - S(8) : -1;
    int bottom = (a.legend ? l.legendY : l.footerY) - S(8);
    l.seatGridY = -1;
    if (lan) {
        l.seatGridY = bottom - S(150);
        bottom = l.seatGridY - S(6);
    }
    if (a.title) {
        l.titleY = S(26);
        l.matchupY = l.titleY + S(34);
        l.noteY = l.matchupY + S(60);
        l.noteHeight = a.note ? 2 * S(26) : 0;
        l.panelTop = l.noteY + l.noteHeight + S(6);
    } else {
        l.titleY = -1;
        l.matchupY = S(6);
        l.noteY = S(6);
        l.noteHeight = 0;
        l.panelTop = e + 2 * S(6);
    }
    l.headerRows = a.recordRows && anyRecord ? 3 : 1;
    const int rows = l.headerRows + kRowsBelowHeader;
    l.panelHeight = std::max(0, bottom - l.panelTop);
    // Integer division leaves spare pixels under the last row: 700 pixels over 3 + 23 rows gives
    // 26 each and 24 left over.
    l.rowHeight = (bottom - l.panelTop) / rows;
}

void PlaceRows(PregameBoardLayout& l) {
    const int H = l.rowHeight;
    int row = l.headerRows;
    int index = 0;
    const int counts[3] = {kPregameForwardRows, kPregameDefenseRows, kPregameGoalieRows};
    for (int section = 0; section < 3; ++section) {
        // Each section band takes a row of its own before its players. With 3 header rows of 26
        // pixels, the first band lies at 78 and the first player at 104.
        l.sectionOffsets[section] = row * H;
        ++row;
        for (int k = 0; k < counts[section]; ++k, ++row) l.rowOffsets[index++] = row * H;
    }
}

void PlaceColumns(PregameBoardLayout& l, int width, int height, bool anyStats, int e, const PregameMeasure& measure) {
    const auto S = [height](int v) { return hud::Scale(v, height); };
    const auto M = [&measure](const std::string& t) { return measure(t, kTextPt); };
    l.margin = S(18);
    const int gapBetween = S(20);
    // With unscaled margins of 18 and a gap of 20, a width of 1280 gives panels of (1280 - 36 -
    // 20) / 2 = 612, the right one starting at 650.
    l.panelWidth = (width - 2 * l.margin - gapBetween) / 2;
    l.leftPanelX = l.margin;
    l.rightPanelX = l.margin + l.panelWidth + gapBetween;
    l.padding = S(8);
    const int inner = l.panelWidth - 2 * l.padding;
    l.columnGap = std::max(3, M("8") * 3 / 4);

    const int labelFull = M("LINE 4");
    const int labelShort = M("L4");
    // A portrait is as wide as the row is high less 2 pixels; below the scaled minimum it becomes
    // 0, which hides the column.
    const int portrait = l.rowHeight - 2 >= S(14) ? l.rowHeight - 2 : 0;
    const int name5 = M(std::string(5, 'M'));
    const int name9 = M(std::string(9, 'M'));
    const int name12 = M(std::string(12, 'M'));

    Columns c;
    c.gap = l.columnGap;
    if (anyStats) {
        c.width[kColStat0] = M("88");
        c.width[kColStat1] = M("88");
        c.width[kColStat2] = M("888");
        c.width[kColStat3] = std::max(M("8.88"), M("888"));
        c.width[kColStat4] = std::max(M(".888"), M("-88"));
        c.width[kColL10] = M(".888") + l.columnGap + 2 * e;
    } else {
        c.width[kColStat0] = M("888");
        c.width[kColStat1] = M("MMMM");
        c.width[kColL10] = M("-") + l.columnGap + 2 * e;
    }
    c.width[kColJersey] = M("88");
    c.width[kColPosition] = M("LW");
    c.width[kColPortrait] = portrait;
    c.width[kColName] = name12;

    c.width[kColLabel] = labelFull;
    // From here space is given up step by step, and each test sees the widths left by the earlier
    // ones: short labels, position, portrait, stat columns, jersey. The name is assumed shorter as
    // the steps go on.
    l.shortLabels = c.total() > inner;
    if (l.shortLabels) c.width[kColLabel] = labelShort;

    l.positionColumn = c.total() <= inner;
    if (!l.positionColumn) c.width[kColPosition] = 0;

    c.width[kColName] = name9;
    l.portraits = portrait > 0 && c.total() <= inner;
    if (!l.portraits) c.width[kColPortrait] = 0;

    // The name can shrink to five letters before stat columns go.
    c.width[kColName] = name5;
    if (c.total() > inner) {
        c.width[kColStat1] = 0;
        c.width[kColStat2] = 0;
        if (c.total() > inner) c.width[kColStat0] = 0;
    }
    l.jerseyColumn = c.total() <= inner;
    if (!l.jerseyColumn) c.width[kColJersey] = 0;

    c.width[kColName] = 0;
    // With its width zeroed, the name is missing from total(), so its own gap is subtracted
    // separately. It takes the remaining space between five and twelve letters; the inner max
    // keeps the upper bound from falling below the lower, which std::clamp requires.
    c.width[kColName] = std::clamp(inner - c.total() - c.gap, name5, std::max(name5, name12));

    int x = l.padding;
    for (int k = 0; k < kPregameColumnCount; ++k) {
        if (k == kColL10) x += c.gap;
        l.columnX[k] = x;
        l.columnWidth[k] = c.width[k];
        // A hidden column doesn't advance x, so it shares its position with the next one.
        if (c.width[k] > 0) x += c.width[k] + c.gap;
    }
}

}  // namespace

PregameBoardLayout PregameBoardLayoutFor(int width, int height, bool lan, bool anyStats, bool anyRecord,
                                         int lineHeight, const PregameMeasure& measure) {
    PregameBoardLayout l;
    l.lineHeight = lineHeight;
    for (const Arrangement& a : kArrangements) {
        PlaceVertically(l, height, lan, a, anyRecord, lineHeight);
        // If no arrangement reaches the line height, the loop ends with the barest one still in
        // place.
        if (l.rowHeight >= lineHeight) break;
    }
    PlaceRows(l);
    PlaceColumns(l, width, height, anyStats, lineHeight, measure);
    return l;
}

std::string PregameSectionLabel(PregameKind kind, int maxWidth, const std::function<int(const std::string&)>& measure) {
    static const std::vector<std::string> kForward{"FORWARD LINES", "FORWARDS", "FWD"};
    static const std::vector<std::string> kDefense{"DEFENSE PAIRINGS", "DEFENSE", "D"};
    static const std::vector<std::string> kGoalie{"GOALIES", "G"};
    const std::vector<std::string>& labels =
        kind == PregameKind::Forward ? kForward : (kind == PregameKind::Defense ? kDefense : kGoalie);
    // The lists run from longest to shortest, so the first label that fits is the longest that
    // does.
    for (const std::string& label : labels)
        if (measure(label) <= maxWidth) return label;
    return labels.back();
}

std::string PregameShortLabel(const std::string& label) {
    // Guards front() and back(), which are undefined on an empty string.
    if (label.size() < 2) return label;
    return std::string(1, label.front()) + label.back();
}

}  // namespace ui
