// The faint club logo behind the line editor and the rosters list.
#include "screens/logoWatermark.h"

#include <algorithm>

SDL_Rect LogoWatermarkRect(int texW, int texH, int w, int h) {
    if (texW <= 0 || texH <= 0 || w <= 0 || h <= 0) return SDL_Rect{0, 0, 0, 0};
    int height = h * 78 / 100;
    int width = static_cast<int>(static_cast<long long>(height) * texW / texH);
    const int widest = w * 92 / 100;
    if (width > widest) {
        width = widest;
        height = static_cast<int>(static_cast<long long>(width) * texH / texW);
    }
    const int top = std::max(h / 18, h / 2 - height / 2);
    const int lowest = h - h / 18;
    if (top + height > lowest) {
        height = lowest - top;
        width = static_cast<int>(static_cast<long long>(height) * texW / texH);
    }
    if (width <= 0 || height <= 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{w / 2 - width / 2, top, width, height};
}

void DrawLogoWatermark(SDL_Renderer* renderer, SDL_Texture* logo, int w, int h) {
    if (renderer == nullptr || logo == nullptr) return;
    int texW = 0;
    int texH = 0;
    if (SDL_QueryTexture(logo, nullptr, nullptr, &texW, &texH) != 0) return;
    const SDL_Rect at = LogoWatermarkRect(texW, texH, w, h);
    if (at.w <= 0 || at.h <= 0) return;
    SDL_SetTextureBlendMode(logo, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(logo, 46);
    SDL_RenderCopy(renderer, logo, nullptr, &at);
    SDL_SetTextureAlphaMod(logo, 255);
}
