// A drawn game pad: grips, shoulders, body, sticks, D-pad and the four
// lettered face buttons, scaled to the window height.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "ui/canvas.h"

namespace ui {

// Centred at (cx, cy), every length v drawn as round(v x height / 1080) (v
// itself when height < 1); the font labels the shoulders and face buttons.
void DrawXboxPad(SdlCanvas& canvas, SDL_Renderer* renderer, TTF_Font* font, int cx, int cy, int height);

}  // namespace ui
