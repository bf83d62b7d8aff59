// The HUD skin's own images: each named file under the custom HUD folder
// loaded into the asset store as "hud_" + its file name, the key the HUD
// drawers look it up by.
#include <fstream>

#include "engine/assetStore.h"
#include "engine/paths.h"
#include "rink/view/hudDraw.h"
#include "rink/view/rinkState.h"

void RinkState::LoadHudOverlay() {
    if (store_ == nullptr || renderer_ == nullptr) return;
    const auto load = [&](const std::string& image) {
        const std::string key = hud::ImageKey(image);
        if (key.empty() || store_->GetTexture(key) != nullptr) return;
        const std::string path = ReadablePath("./data/custom/hud/" + key.substr(4));
        if (std::ifstream(path, std::ios::binary).good()) {
            store_->AddTexture(renderer_, key, path);
        } else {
            model_.logger.Err("HUD skin: image not found - " + path);
        }
    };
    load(!model_.hud.bar.image.empty() ? model_.hud.bar.image : model_.hud.overlayImage);
    for (const HudPanel* p :
         {&model_.hud.bar, &model_.hud.flankAway, &model_.hud.flankHome, &model_.hud.lineAway, &model_.hud.lineHome,
          &model_.hud.penaltyAway, &model_.hud.penaltyHome, &model_.hud.banner})
        load(p->image);
}
