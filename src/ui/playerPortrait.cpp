// Loading a player's face: the photo from the loose assets, the avatar
// through the recolouring loader.
#include "ui/playerPortrait.h"

#include <SDL_image.h>

#include "engine/paths.h"
#include "match/art/portraitRecipe.h"
#include "ui/recoloredJersey.h"

SDL_Texture* LoadAuthoredPortrait(SDL_Renderer* renderer, const PortraitRequest& request, std::string* error) {
    if (renderer == nullptr) return nullptr;
    const std::string file = PortraitFileName(request.key, request.name);
    // The name comes from a database: a file name past the path rule is no photo.
    const std::string stem = file.substr(0, file.size() - 4);
    if (!IsSafePathPart(stem)) return nullptr;
    const std::string path = LooseAssetPath(std::string(kPortraitPhotoFolder) + file);
    if (!FileOpensForReading(path)) return nullptr;
    SDL_Texture* texture = IMG_LoadTexture(renderer, path.c_str());
    if (texture == nullptr && error != nullptr)
        *error = "authored portrait '" + path + "' present but unreadable - " + SDL_GetError();
    return texture;
}

SDL_Texture* LoadStandInPortrait(SDL_Renderer* renderer, norvik::AssetStore* store, const PortraitRequest& request) {
    const AvatarRecipe recipe = AvatarRecipeFor(request);
    ui::CardSilhouette silhouette;
    silhouette.enabled = recipe.shape.enabled;
    silhouette.widthScale = recipe.shape.widthScale;
    silhouette.bandTop = kAvatarBandTop;
    silhouette.bandBottom = kAvatarBandBottom;
    return LoadRecoloredJersey(renderer, store, recipe.image, recipe.swaps, silhouette);
}
