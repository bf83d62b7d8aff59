// A player's face as a texture: his own photo when one ships (or the user put
// one under data/custom/), else his avatar portrait, one of three images
// recoloured to his club and skin tone. The caller owns what it gets.
#pragma once

#include <SDL.h>

#include <string>

#include "league/portraitRequest.h"

namespace norvik {
class AssetStore;
}

// The player's authored photo, or null. No photo (or a file name that cannot
// be a path) is silent; a photo that is there but does not decode sets *error
// (when given) to a sentence naming the file and SDL's reason. Photos are
// loose files only, never read from the asset pack.
SDL_Texture* LoadAuthoredPortrait(SDL_Renderer* renderer, const PortraitRequest& request, std::string* error);

// The player's avatar portrait (AvatarRecipeFor), or null when the image
// cannot be read or the texture made; SDL's error then says why.
SDL_Texture* LoadStandInPortrait(SDL_Renderer* renderer, norvik::AssetStore* store, const PortraitRequest& request);
