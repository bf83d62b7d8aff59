// The faint club logo behind the line editor, the rosters list, the roster
// move screen and the decision screens.
#include "screens/logoWatermark.h"

#include "ui/watermarkRect.h"

void DrawLogoWatermark(SDL_Renderer* renderer, SDL_Texture* logo, int w, int h) {
    if (renderer == nullptr || logo == nullptr) return;
    int texW = 0;
    int texH = 0;
    if (SDL_QueryTexture(logo, nullptr, nullptr, &texW, &texH) != 0) return;
    const ui::CupRect at = ui::WatermarkRect(texW, texH, w, h);
    if (at.w <= 0 || at.h <= 0) return;
    const SDL_Rect target{at.x, at.y, at.w, at.h};
    SDL_SetTextureBlendMode(logo, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(logo, 46);
    SDL_RenderCopy(renderer, logo, nullptr, &target);
    SDL_SetTextureAlphaMod(logo, 255);
}
