// Layout of the credits modal: the content height, the part of it that shows,
// how far it scrolls, and the widths of its text columns.
#include "ui/credits.h"

#include "ui/textFormat.h"

#include <algorithm>

namespace ui {

CreditsModal FitCreditsModal(int height, int musicLines, int effectLines, int softwareLines) {
    CreditsModal m;
    m.inset = Scaled(28, height);
    m.sectionGap = Scaled(40, height);
    m.lineHeight = Scaled(30, height);
    m.smallGap = Scaled(22, height);
    const int n = musicLines + effectLines + softwareLines;
    m.contentHeight = n * m.lineHeight + 3 * m.smallGap + 2 * m.inset + 4 * m.sectionGap + 3 * m.lineHeight;
    if (height < 1) {
        m.viewHeight = 30;
    } else {
        m.viewHeight = std::max(std::min(m.contentHeight, height - 2 * Scaled(86, height)), m.lineHeight);
    }
    m.maxScroll = std::max(0, m.contentHeight - m.viewHeight);
    return m;
}

CreditsColumns FitCreditsColumns(CreditsColumns c, int room) {
    int excess = c.name + c.description + c.licence + 2 * c.gap - room;
    if (excess > 0 && c.gap > 0) {
        // Both gaps shrink by the same amount, no more than the excess needs.
        const int cut = std::min(c.gap * 2 / 3, (excess + 1) / 2);
        c.gap -= cut;
        excess -= 2 * cut;
    }
    for (int* col : {&c.licence, &c.description, &c.name}) {
        if (excess <= 0) break;
        const int cut = std::max(0, std::min(excess, *col - 1));
        *col -= cut;
        excess -= cut;
    }
    return c;
}

}  // namespace ui
