// The portrait cache: answers remembered per player, pictures shared by key,
// textures freed with the cache.
#include "ui/portraitCache.h"

#include "match/art/portraitRecipe.h"
#include "ui/playerPortrait.h"

// Faces are looked up first by player, then by picture, so players whose requests lead to the same
// picture share one texture. For tries the photo under "own|" and falls back to the avatar under
// "std|", followed by the string built here. That string holds the resolved tone rather than the
// raw skin tone and nationality, so requests that differ there but give one tone still match.
std::string PortraitStandInKey(const PortraitRequest& request) {
    const int tone = PortraitToneFor(request.key, request.skinTone, request.nationality, request.bioKnown);
    const std::string gender = request.gender != 0 ? std::string(1, request.gender) : std::string("-");
    return request.clubId + "|" + std::to_string(tone) + "|" + gender + "|" + (request.goalie ? "G" : "S");
}

PortraitCache::~PortraitCache() {
    // byPlayer_ holds copies of these same pointers, so freeing through both maps would destroy a
    // texture twice. The null entries are failed avatars.
    for (auto& [key, texture] : byPicture_)
        if (texture != nullptr) SDL_DestroyTexture(texture);
}

PortraitCache::Answer PortraitCache::For(SDL_Renderer* renderer, norvik::AssetStore* store, std::uint64_t playerKey,
                                         const PortraitRequest& request, std::string* error) {
    if (auto known = byPlayer_.find(playerKey); known != byPlayer_.end()) return known->second;

    Answer answer;
    std::string why;
    const std::string file = PortraitFileName(request.key, request.name);
    const std::string ownKey = "own|" + file;
    if (auto photo = byPicture_.find(ownKey); photo != byPicture_.end()) {
        answer = Answer{photo->second, true};
    } else if (unreadablePhotos_.count(file) == 0) {
        if (SDL_Texture* loaded = LoadAuthoredPortrait(renderer, request, &why)) {
            byPicture_[ownKey] = loaded;
            answer = Answer{loaded, true};
        } else if (!why.empty()) {
            // A missing photo gives no reason and is not noted here, so the next player with that
            // file name looks for it again.
            unreadablePhotos_.insert(file);
        }
    }

    if (answer.texture == nullptr) {
        const std::string standInKey = "std|" + PortraitStandInKey(request);
        if (auto avatar = byPicture_.find(standInKey); avatar != byPicture_.end()) {
            answer = Answer{avatar->second, false};
        } else {
            SDL_Texture* made = LoadStandInPortrait(renderer, store, request);
            // Null is stored as well: a later player with this key gets null at once, with no
            // avatar reason added.
            byPicture_[standInKey] = made;
            if (made == nullptr) {
                if (!why.empty()) why += "; ";
                why += std::string("avatar load failed - ") + SDL_GetError();
            }
            answer = Answer{made, false};
        }
    }

    if (error != nullptr && !why.empty()) *error += why;
    byPlayer_[playerKey] = answer;
    return answer;
}
