// The letter wheel drawn: the typed text and a cursor centred on cx at y,
// the character grid below it, the selected character lit.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "ui/letterWheel.h"

namespace ui {

void DrawLetterWheel(SDL_Renderer* renderer, TTF_Font* font, const LetterWheel& wheel, int cx, int y, int width,
                     int refHeight);

}  // namespace ui
