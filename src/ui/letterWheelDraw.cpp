// Drawing the letter wheel: the typed text with its cursor, then the grid.
#include "ui/letterWheelDraw.h"

#include "ui/palette.h"
#include "ui/textDraw.h"

namespace ui {

// Draws the typed text with a trailing underscore, then walks the character set and asks
// LetterWheel::CellFor where each character goes; the wheel itself is only read.
void DrawLetterWheel(SDL_Renderer* renderer, TTF_Font* font, const LetterWheel& wheel, int cx, int y, int width,
                     int refHeight) {
    const std::string entry = wheel.text + "_";
    DrawTextA(renderer, font, entry, cx - TextWidth(font, entry) / 2, y, kPanelGold);
    const std::string& set = LetterWheel::letters();
    for (int i = 0; i < static_cast<int>(set.size()); ++i) {
        const LetterWheel::Cell cell = LetterWheel::CellFor(i, cx, y, width, refHeight);
        const std::string ch(1, set[static_cast<size_t>(i)]);
        const SDL_Color colour = i == wheel.selected ? kPanelGold : kWheelLetter;
        // centreX is the middle of a cell, so half the character's own width comes off; narrow and
        // wide letters then line up by their centres.
        DrawTextA(renderer, font, ch, cell.centreX - TextWidth(font, ch) / 2, cell.top, colour);
    }
}

}  // namespace ui
