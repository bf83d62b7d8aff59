// The centre-ice mark's surfaces: converting to RGBA32, loading a club's mark
// image, drawing its abbreviation when it has none, and blending the mark
// onto the rink image. The pixel work itself is in iceMark.h.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/logger.h"
#include "league/jerseyRegistry.h"

namespace norvik {
class AssetStore;
}

namespace rink {

// The surface in RGBA32; the input is freed in every case. Null in, null out.
SDL_Surface* ToRGBA32(SDL_Surface* surface);

// The first candidate image of the club's mark that loads, owned by the caller.
SDL_Surface* LoadCenterIceLogo(const std::string& clubId, norvik::Logger& logger, norvik::AssetStore* store);

// The abbreviation drawn in the centre-ice font; null for an empty text or a
// logged failure.
SDL_Surface* RenderCenterIceAbbr(const std::string& abbreviation, int screenHeight, Rgb colour, norvik::Logger& logger,
                                 norvik::AssetStore* store);

// Blends the mark onto the rink (both RGBA32); true when it was drawn.
bool CompositeCenterIceMark(SDL_Surface* rinkImage, SDL_Surface* mark);

}  // namespace rink
