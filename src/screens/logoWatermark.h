// A club's logo laid faintly behind a screen: 78 % of the height (at most
// 92 % of the width, keeping its proportions), centred, kept a eighteenth of
// the height clear of the top and the bottom, at alpha 46.
#pragma once

#include <SDL.h>

// Where the logo of texW x texH goes on a w x h screen; an empty rectangle
// (width or height 0) when it has no size to draw at.
SDL_Rect LogoWatermarkRect(int texW, int texH, int w, int h);

// Draws the texture there and puts its alpha back to 255; nothing without one.
void DrawLogoWatermark(SDL_Renderer* renderer, SDL_Texture* logo, int w, int h);
