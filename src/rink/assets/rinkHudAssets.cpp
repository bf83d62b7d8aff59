// The HUD skin's own images: each named file under the custom HUD folder
// loaded into the asset store as "hud_" + its file name, the key the HUD
// drawers look it up by.
#include <fstream>

#include "engine/assetStore.h"
#include "engine/paths.h"
#include "rink/draw/hudDraw.h"
#include "rink/screen/rinkState.h"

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
    load(!model_.screen.hud.bar.image.empty() ? model_.screen.hud.bar.image : model_.screen.hud.overlayImage);
    for (const HudPanel* p : {&model_.screen.hud.bar, &model_.screen.hud.flankAway, &model_.screen.hud.flankHome,
                              &model_.screen.hud.lineAway, &model_.screen.hud.lineHome, &model_.screen.hud.penaltyAway,
                              &model_.screen.hud.penaltyHome, &model_.screen.hud.banner})
        load(p->image);
}
