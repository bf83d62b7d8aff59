// The faint club logo behind the line editor, the rosters list and the reports.
#include "screens/logoWatermark.h"

#include "ui/reportTable.h"

void DrawLogoWatermark(SDL_Renderer* renderer, SDL_Texture* logo, int w, int h) {
    if (renderer == nullptr || logo == nullptr) return;
    int texW = 0;
    int texH = 0;
    if (SDL_QueryTexture(logo, nullptr, nullptr, &texW, &texH) != 0) return;
    const ui::CupRect r = ui::WatermarkRect(w, h, texW, texH, w / 2, h / 2, 78);
    if (r.w <= 0 || r.h <= 0) return;
    const SDL_Rect at{r.x, r.y, r.w, r.h};
    SDL_SetTextureBlendMode(logo, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(logo, 46);
    SDL_RenderCopy(renderer, logo, nullptr, &at);
    SDL_SetTextureAlphaMod(logo, 255);
}
