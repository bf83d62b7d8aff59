// A club's mark for any screen that shows a club: the user's own logo from
// "data/custom/logos/", a national flag for a national team, or the shipped
// club crest, cached in the asset store under "club_logo_" + id. A club with
// no usable mark is remembered per store, so its files are tested only once.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace norvik {
class AssetStore;
}

// The candidate files of a club in order of preference. A candidate is listed
// only when the text it puts into the path is a safe path part
// ([a-z0-9_-]{1,64}); an id such as "../x" has no candidates at all.
std::vector<std::string> ClubMarkPathsFor(const std::string& clubId);

// The club's texture, owned by the store and valid until its next
// ClearAssets, or null. Never draws; the caller keeps no pointer across frames.
SDL_Texture* ClubLogoTexture(norvik::AssetStore* store, SDL_Renderer* renderer, const std::string& clubId);
