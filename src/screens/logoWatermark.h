// A club's logo laid faintly behind a screen: a share of the height (at most
// 92 % of the width, keeping its proportions), centred across, kept an
// eighteenth of the height clear of the top and the bottom, at alpha 46.
// Where it goes is ui::WatermarkRect (ui/reportTable.h).
#pragma once

#include <SDL.h>

// Centred on centreY at heightPercent of the height; the texture's alpha is
// put back to 255. Nothing without a renderer or a texture, or with a size
// that is not positive.
void DrawClubLogoWatermark(SDL_Renderer* renderer, SDL_Texture* logo, int w, int h, int centreY,
                           int heightPercent);
// The lists' usual watermark: 78 % of the height, centred on the screen.
void DrawLogoWatermark(SDL_Renderer* renderer, SDL_Texture* logo, int w, int h);
