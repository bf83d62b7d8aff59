#include "engine/assetLoaders.h"

#include "engine/assetStore.h"

#include <SDL_image.h>

namespace norvik {

SDL_Surface* LoadSurfaceFromStore(AssetStore*, const std::string& assetPath) {
    return IMG_Load(assetPath.c_str());
}

}  // namespace norvik
