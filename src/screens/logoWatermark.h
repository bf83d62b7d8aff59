// A club's logo laid faintly behind a screen, where ui::WatermarkRect puts
// it (78 % of the height, at most 92 % of the width, centred and kept an
// eighteenth of the height clear of the top and the bottom), at alpha 46.
#pragma once

#include <SDL.h>

// Draws the texture there and puts its alpha back to 255; nothing without one.
void DrawLogoWatermark(SDL_Renderer* renderer, SDL_Texture* logo, int w, int h);
