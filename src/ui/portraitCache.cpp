// The portrait cache: answers remembered per key, textures freed with it.
#include "ui/portraitCache.h"

PortraitCache::~PortraitCache() {
    for (auto& [key, answer] : byKey_)
        if (answer.texture != nullptr) SDL_DestroyTexture(answer.texture);
}

PortraitCache::Answer PortraitCache::For(SDL_Renderer* /*renderer*/, norvik::AssetStore* /*store*/,
                                         uint64_t cacheKey, const PortraitRequest& /*request*/,
                                         std::string* /*error*/) {
    // No picture source exists yet, so the first answer (no texture) stands.
    return byKey_.try_emplace(cacheKey).first->second;
}
