// A screen's cache of player faces. Each player's first answer is kept for
// the cache's life; photos are shared by file name and avatar portraits by
// everything that changes their picture, so a board of forty players of one
// club makes only a handful of textures. The cache owns every texture and
// frees them with itself: a screen keeps its cache, never the textures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "league/portraitRequest.h"

namespace norvik {
class AssetStore;
}

// What makes two avatar portraits the same picture: the jersey, the tone the
// recipe picks (0..5), the gender letter ("-" for none) and G or S, joined by
// "|" ("toronto|2|M|S").
std::string PortraitStandInKey(const PortraitRequest& request);

class PortraitCache {
public:
    PortraitCache() = default;
    ~PortraitCache();
    PortraitCache(const PortraitCache&) = delete;
    PortraitCache& operator=(const PortraitCache&) = delete;

    struct Answer {
        SDL_Texture* texture = nullptr;  // owned by the cache; may be null
        bool authored = false;           // an authored photo rather than an avatar
    };

    // The face of the player under playerKey: the answer given the first time
    // whatever the request says now; otherwise his photo, else his avatar.
    // When a photo cannot be read or the avatar cannot be made, the reasons are
    // appended to *error. A failed avatar or photo is not tried again.
    Answer For(SDL_Renderer* renderer, norvik::AssetStore* store, std::uint64_t playerKey,
               const PortraitRequest& request, std::string* error);

private:
    std::map<std::uint64_t, Answer> byPlayer_;
    std::map<std::string, SDL_Texture*> byPicture_;  // "own|file" or "std|key"; null for a failed avatar
    std::set<std::string> unreadablePhotos_;          // photo files that are there but do not decode
};
