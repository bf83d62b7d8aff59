// The faint league emblem behind the season hub and its sub-menus.
#include "screens/hub/seasonEmblem.h"

#include <algorithm>

#include "engine/assetStore.h"
#include "engine/paths.h"

namespace {

// Fits a 4:3 emblem into the window, shrinking it when a low centre would push it past the bottom
// margin, and draws it faintly from the shared store.
constexpr Uint8 kEmblemAlpha = 46;
constexpr const char* kEmblemId = "menu_logo";
constexpr const char* kEmblemPath = "./assets/gfx/qel-emblem.png";

}  // namespace

void DrawSeasonEmblem(SDL_Renderer* renderer, norvik::AssetStore* store, int w, int h, int centreY, bool& tried) {
    if (store == nullptr) return;
    if (store->GetTexture(kEmblemId) == nullptr && !tried) {
        tried = true;
        store->AddTexture(renderer, kEmblemId, ReadableAssetPath(kEmblemPath));
    }
    SDL_Texture* emblem = store->GetTexture(kEmblemId);
    if (emblem == nullptr) return;
    // At 1280 by 720 the height limits it to 805 by 603. Centred at 400 the top is 99, and 702
    // passes the bottom of 680, so it becomes 774 by 581.
    int ew = std::min(w * 92 / 100, h * 84 / 100 * 4 / 3);
    int eh = ew * 3 / 4;
    const int top = std::max(centreY - eh / 2, h / 18);
    const int bottom = h - h / 18;
    if (top + eh > bottom) {
        eh = std::max(bottom - top, 0);
        ew = eh * 4 / 3;
    }
    SDL_SetTextureAlphaMod(emblem, kEmblemAlpha);
    SDL_SetTextureBlendMode(emblem, SDL_BLENDMODE_BLEND);
    const SDL_Rect place{w / 2 - ew / 2, top, ew, eh};
    SDL_RenderCopy(renderer, emblem, nullptr, &place);
    // The texture is shared by id, so its full alpha is put back.
    SDL_SetTextureAlphaMod(emblem, 255);
}
