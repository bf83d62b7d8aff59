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
    load(!screen_.hud.bar.image.empty() ? screen_.hud.bar.image : screen_.hud.overlayImage);
    for (const HudPanel* p : {&screen_.hud.bar, &screen_.hud.flankAway, &screen_.hud.flankHome,
                              &screen_.hud.lineAway, &screen_.hud.lineHome, &screen_.hud.penaltyAway,
                              &screen_.hud.penaltyHome, &screen_.hud.banner})
        load(p->image);
}
