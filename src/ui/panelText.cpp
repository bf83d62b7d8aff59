// The status line: wrapped with the toolkit's word wrap, drawn bottom-up so
// that a longer message grows upwards and never into the footer below it.
#include "ui/panelText.h"

#include <vector>

#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace ui {

void DrawStatusLine(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, bool isError, int cx,
                    int lastLineY, int width, int lineStep) {
    if (renderer == nullptr || font == nullptr || text.empty()) return;
    const std::vector<std::string> lines =
        WrapWords(text, width, [font](const std::string& s) { return TextWidth(font, s); });
    const SDL_Color colour = isError ? kStatusErrorColour : kStatusOkColour;
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
        const int y = lastLineY - (count - 1 - i) * lineStep;
        DrawTextCentered(renderer, font, lines[static_cast<std::size_t>(i)], cx, y, colour);
    }
}

}  // namespace ui
