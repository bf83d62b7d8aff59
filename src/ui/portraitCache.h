// A screen's cache of player portraits, one texture per cache key, owned by
// the cache and freed with it. This build has no portrait pictures yet:
// every request answers with no texture, so a screen that asks shows what it
// shows without one (a club logo, or nothing).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>

#include "league/portraitRequest.h"

namespace norvik {
class AssetStore;
}

class PortraitCache {
public:
    PortraitCache() = default;
    ~PortraitCache();
    PortraitCache(const PortraitCache&) = delete;
    PortraitCache& operator=(const PortraitCache&) = delete;

    struct Answer {
        SDL_Texture* texture = nullptr;  // owned by the cache; may be null
        bool authored = false;           // an authored photo rather than a generated one
    };

    // The portrait for the key, made on the first request and kept; a later
    // request for the same key gets the same answer whatever it asks. A reason
    // is appended to *error when a picture exists but cannot be read.
    Answer For(SDL_Renderer* renderer, norvik::AssetStore* store, uint64_t cacheKey, const PortraitRequest& request,
               std::string* error);

private:
    std::map<uint64_t, Answer> byKey_;
};
