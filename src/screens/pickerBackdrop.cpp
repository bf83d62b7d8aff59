// Loading and drawing the pickers' shared backdrop.
#include "screens/pickerBackdrop.h"

#include "engine/assetStore.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// One texture under a fixed id is put into the caller's store and looked up again by that id at
// every draw, so no texture pointer is kept between frames; when the lookup finds nothing, the
// veil falls on whatever the target already holds.
constexpr const char* kBackgroundPath = "./assets/gfx/default-bkg.jpg";

}  // namespace

void LoadPickerBackdrop(norvik::AssetStore* store, SDL_Renderer* renderer, norvik::Logger& logger,
                        const std::string& screenName) {
    if (store == nullptr) return;
    // Emptied even without a renderer, when no texture can follow.
    store->ClearAssets();
    if (renderer == nullptr) return;
    const std::string path = ReadableAssetPath(kBackgroundPath);
    store->AddTexture(renderer, kPickerBackgroundId, path);
    if (store->GetTexture(kPickerBackgroundId) == nullptr) logger.Err(screenName + ": no background image - " + path);
}

void DrawPickerBackdrop(SDL_Renderer* renderer, norvik::AssetStore* store, int width, int height, Uint8 veilAlpha) {
    if (renderer == nullptr) return;
    if (store != nullptr) {
        if (SDL_Texture* bg = store->GetTexture(kPickerBackgroundId)) SDL_RenderCopy(renderer, bg, nullptr, nullptr);
    }
    FillRectBlended(renderer, {0, 0, width, height}, ui::Veil(veilAlpha));
}
