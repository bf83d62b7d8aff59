// A renderer with the draw colour it was last given, and the filled shapes
// drawn through it: discs as horizontal lines and rounded rectangles.
#pragma once

#include <SDL.h>

#include "ui/palette.h"

namespace ui {

struct SdlCanvas {
    SDL_Renderer* renderer = nullptr;
    SDL_Color colour = kBlack;

    void SetColour(SDL_Color c);
    void FillRect(int x, int y, int w, int h) const;
};

// For each dy from -r to r a line of half-width floor(sqrt(r^2 - dy^2)).
void FillCanvasDisc(SdlCanvas& canvas, int cx, int cy, int radius, SDL_Color colour);

// The radius is at most half the width and half the height; below 1 the
// plain rectangle is filled. Leaves the canvas colour at colour.
void FillRoundedRect(SdlCanvas& canvas, SDL_Rect rect, int radius, SDL_Color colour);

}  // namespace ui
