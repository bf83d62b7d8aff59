// The faint league emblem behind the season hub and its sub-menus.
#pragma once

#include <SDL.h>

namespace norvik {
class AssetStore;
}

// Loads the emblem into the store on first use (once: *tried remembers a
// failed read) and draws it centred across at centreY, at most 92 % of the
// width and kept an eighteenth of the height clear of the top and bottom.
void DrawSeasonEmblem(SDL_Renderer* renderer, norvik::AssetStore* store, int w, int h, int centreY, bool& tried);
