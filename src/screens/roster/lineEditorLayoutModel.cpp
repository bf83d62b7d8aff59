// The line editor's grid rows and bottom lines.
#include "screens/roster/lineEditorLayoutModel.h"

#include <algorithm>

#include "ui/textFormat.h"

namespace lineeditor {

namespace {

// The gap kept between two lines that would otherwise meet.
int Gap(int h) { return std::max(1, ui::Scaled(2, h)); }

}  // namespace

GridRows GridRowsFor(int h) {
    GridRows g;
    g.top = ui::Scaled(80, h) + h / 28 + h / 16;
    g.rowHeight = std::max(40, (h - h / 10 - g.top - 50) / 4);
    return g;
}

FooterTops FooterTopsFor(const FooterLines& in) {
    const int h = in.screenHeight;
    const int gap = Gap(h);
    const int statusLines = std::max(1, in.statusLines);
    const int step = std::max(in.lineStep, in.textHeight);
    FooterTops tops;
    // A status of many lines starts below the grid rather than over it.
    tops.status = std::max(h - h / 10 - (statusLines - 1) * step, in.gridBottom + gap);
    int bottom = tops.status + (statusLines - 1) * step + in.textHeight;
    if (in.flashLines > 0) {
        tops.flash = bottom + gap;
        bottom = tops.flash + (in.flashLines - 1) * step + in.textHeight;
    }
    const int over = bottom - (in.footerTop - gap);
    const int room = tops.status - (in.gridBottom + gap);
    const int rise = std::max(0, std::min(over, room));
    tops.status -= rise;
    if (in.flashLines > 0) tops.flash -= rise;
    return tops;
}

}  // namespace lineeditor
