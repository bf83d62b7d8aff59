// What the match's menus and panels stand on: the live rink moves on under
// them, so their text never lies on it bare. A panel that fills the window
// gets one framed panel, a menu a framed box around its rows, and a footer
// of hints a dark band along the bottom with its lower row whole inside.
#include <algorithm>
#include <string>
#include <vector>

#include "rink/screen/rinkState.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

void RinkState::DrawWindowPanel() {
    const int W = logicalWidth(), H = logicalHeight();
    const int m = S(12);
    // Down to the window's bottom: the panels' footers sit close to it.
    DrawFramedPanel(renderer_, SDL_Rect{m, m, W - 2 * m, H - m + 1});
}

void RinkState::DrawMenuBox(int centreX, int top, int bottom, int widest) {
    const int pad = S(24);
    const int half = widest / 2 + pad;
    DrawFramedPanel(renderer_, SDL_Rect{centreX - half, top - pad, 2 * half, bottom - top + 2 * pad});
}

int RinkState::DrawHintBand(const std::vector<std::string>& hints) {
    const int W = logicalWidth(), H = logicalHeight();
    TTF_Font* small = hudFonts[0];
    const int lineHeight = small != nullptr ? FontHeight(small) : S(30);
    const int step = std::max(S(30), lineHeight);
    const int maxWidth = W - 80;
    const int rows = std::max(1, HintFooterRows(small, hints, maxWidth));
    const int lowerRow = H - S(8) - lineHeight;
    const int top = lowerRow - (rows - 1) * step - S(8);
    FillRectBlended(renderer_, SDL_Rect{0, top, W, H - top}, ui::Veil(175));
    DrawHintFooter(renderer_, small, hints, W / 2, lowerRow, step, maxWidth, ui::kGrey180);
    return top;
}

int RinkState::DrawPromptBand(const std::string& sentence) {
    const int W = logicalWidth(), H = logicalHeight();
    TTF_Font* small = hudFonts[0];
    const int lineHeight = small != nullptr ? FontHeight(small) : S(30);
    const int row = H - S(8) - lineHeight;
    const int top = row - S(8);
    FillRectBlended(renderer_, SDL_Rect{0, top, W, H - top}, ui::Veil(175));
    DrawTextCentered(renderer_, small, sentence, W / 2, row, ui::kGrey235);
    return top;
}
