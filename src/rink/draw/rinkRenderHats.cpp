// The hats thrown after a hat trick: their image registered under its key
// and drawn from the store by that key, never kept by the match.
#include "rink/screen/rinkState.h"

#include <cmath>

#include "engine/assetLoaders.h"
#include "engine/assetStore.h"
#include "engine/paths.h"

namespace {

constexpr const char* kHatKey = "ceremony_hat";
constexpr const char* kHatImage = "./assets/gfx/ceremony/hat.png";
constexpr float kHatDesignPixels = 34.0f;  // at a window height of 1080

}  // namespace

void RinkState::LoadHatTexture() {
    if (store_ == nullptr || renderer_ == nullptr || store_->IsKnownMissing(kHatImage)) return;
    // The user's file of the same relative path under data/custom/ wins,
    // then the pack, then the loose file under the asset base.
    store_->StoreTexture(renderer_, kHatKey, norvik::LoadSurfaceFromStore(store_, kHatImage));
    if (store_->GetTexture(kHatKey) == nullptr) store_->RememberMissing(kHatImage);
}

void RinkState::DrawHats() {
    if (model_.celebration.hats.empty() || store_ == nullptr || renderer_ == nullptr) return;
    SDL_Texture* image = store_->GetTexture(kHatKey);
    if (image == nullptr) return;
    const float side = std::round(kHatDesignPixels * static_cast<float>(height_) / 1080.0f);
    for (const game::Hat& hat : model_.celebration.hats) {
        if (hat.landed) continue;
        const SDL_FRect dst{hat.x - side / 2.0f, hat.y - side / 2.0f, side, side};
        SDL_RenderCopyExF(renderer_, image, nullptr, &dst, hat.tilt, nullptr, SDL_FLIP_NONE);
    }
}
