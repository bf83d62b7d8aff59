// The jersey preview of a club: its shooting skater strip recoloured from the
// base palette into the club's colours for one jersey ("Home", "Away",
// "Alternate"), as the setup screens show it.
#pragma once

#include <SDL.h>

#include <string>

namespace norvik {
class AssetStore;
}

namespace ui {

// The strip every preview is recoloured from (or its user override).
inline constexpr const char* kJerseyPreviewSprite = "./assets/gfx/skaters/base/shooting.png";

// A new texture the caller owns; the plain base sprite when the club has no
// scheme; null when the sprite cannot be read or the texture made.
SDL_Texture* MakeJerseyPreview(SDL_Renderer* renderer, norvik::AssetStore* store, const std::string& clubId,
                               const std::string& jerseyName);

}  // namespace ui
