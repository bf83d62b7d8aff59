// Loading an asset that the caller keeps itself: the user's override first,
// then the pack, then the loose file. The caller frees the result.
// (Minimal form: loose file only.)
#pragma once

#include <SDL.h>

#include <string>

namespace norvik {

class AssetStore;

SDL_Surface* LoadSurfaceFromStore(AssetStore* store, const std::string& assetPath);

}  // namespace norvik
