// The faint club logo behind the line editor, the rosters list, the reports
// and the decision screens.
#include "screens/logoWatermark.h"

#include "ui/reportTable.h"

// Draws a logo as one faded copy in the rectangle ui::WatermarkRect works out; DrawLogoWatermark
// supplies the usual placing.
void DrawClubLogoWatermark(SDL_Renderer* renderer, SDL_Texture* logo, int w, int h, int centreY,
                           int heightPercent) {
    if (renderer == nullptr || logo == nullptr || heightPercent <= 0) return;
    int texW = 0;
    int texH = 0;
    if (SDL_QueryTexture(logo, nullptr, nullptr, &texW, &texH) != 0) return;
    const ui::CupRect r = ui::WatermarkRect(w, h, texW, texH, w / 2, centreY, heightPercent);
    if (r.w <= 0 || r.h <= 0) return;
    const SDL_Rect at{r.x, r.y, r.w, r.h};
    SDL_SetTextureBlendMode(logo, SDL_BLENDMODE_BLEND);
    // The alpha belongs to the texture, not to this one copy, so without the reset below later
    // draws of the same logo would be faint too.
    SDL_SetTextureAlphaMod(logo, 46);
    SDL_RenderCopy(renderer, logo, nullptr, &at);
    SDL_SetTextureAlphaMod(logo, 255);
}

void DrawLogoWatermark(SDL_Renderer* renderer, SDL_Texture* logo, int w, int h) {
    DrawClubLogoWatermark(renderer, logo, w, h, h / 2, 78);
}
