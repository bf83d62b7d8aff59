// Height of the credits modal: the content, the part of it that shows, and how
// far it scrolls.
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

}  // namespace ui
