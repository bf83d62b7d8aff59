// Loading an image recoloured by a list of colour swaps, optionally made a
// little wider or narrower across a band of its height, as a texture the
// caller owns: the jersey previews of the setup screens and the avatar
// portraits are made this way.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "league/jerseyRegistry.h"

namespace norvik {
class AssetStore;
}

namespace ui {

// How an image is reshaped: across the band from bandTop to bandBottom
// (fractions of the height) its rows are stretched towards widthScale, fully at
// the band's middle and not at all at its edges. Off: the image keeps its shape.
struct CardSilhouette {
    bool enabled = false;
    float widthScale = 1.0f;
    float bandTop = 0.31f;
    float bandBottom = 0.79f;
};

// A tightly packed RGBA image (bytes R, G, B, A; 4 bytes a pixel, no padding).
struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// The image reshaped by the silhouette; unchanged when it is off or the
// image is empty. The result is at least as wide as the image.
RgbaPixels ReshapeSilhouette(const RgbaPixels& image, const CardSilhouette& silhouette);

}  // namespace ui

// The image at assetPath (override, pack, loose file) with every opaque pixel
// that equals a swap's source recoloured by the first such swap, reshaped by
// the silhouette; null when the image cannot be read or the texture made.
SDL_Texture* LoadRecoloredJersey(SDL_Renderer* renderer, norvik::AssetStore* store, const std::string& assetPath,
                                 const std::vector<ColorSwap>& swaps, const ui::CardSilhouette& silhouette);
