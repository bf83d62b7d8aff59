// The backdrop the controls and jersey pickers share: the default
// background image under "picker_bg", stretched over the window, and a dark
// veil over it so the rows stay readable.
#pragma once

#include <SDL.h>

#include <string>

namespace norvik {
class AssetStore;
class Logger;
}  // namespace norvik

inline constexpr const char* kPickerBackgroundId = "picker_bg";

// Empties the store's caches, then adds "picker_bg" from the default
// background (or the user's override of it); a missing image is logged once
// with the screen's name.
void LoadPickerBackdrop(norvik::AssetStore* store, SDL_Renderer* renderer, norvik::Logger& logger,
                        const std::string& screenName);

// "picker_bg" looked up now and stretched over the target when the store
// has it, then a blended black fill of width x height at `veilAlpha`.
void DrawPickerBackdrop(SDL_Renderer* renderer, norvik::AssetStore* store, int width, int height,
                        Uint8 veilAlpha = 110);
