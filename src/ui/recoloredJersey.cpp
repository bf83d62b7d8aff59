// Recolouring and reshaping an image on the CPU, once, before it becomes a
// texture.
#include "ui/recoloredJersey.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assetLoaders.h"
#include "match/art/spriteRecolor.h"

namespace ui {

namespace {

// The row width for a stretch factor s, never past 1.12 times the image.
int StretchedWidth(int w, double s) {
    // The lower bound of 1 keeps a row from vanishing, and adding 0.5 before the floor rounds to
    // the nearest pixel: a width of 100 gives 108 for s = 1.08 and 112 for s = 1.5.
    return static_cast<int>(std::floor(std::min(1.12 * w, std::max(1.0, s * w)) + 0.5));
}

// The source row resampled to n pixels, blending neighbours by alpha.
void ResampleRow(const std::uint8_t* src, int w, int n, std::uint8_t* dst) {
    // A single output pixel takes the middle source pixel, since the step below would divide by n
    // - 1 = 0.
    if (n == 1) {
        std::memcpy(dst, src + static_cast<size_t>(w / 2) * 4, 4);
        return;
    }
    for (int j = 0; j < n; ++j) {
        // The first and last output pixels land exactly on the first and last source pixels. With
        // w = 4 and n = 7, x is j / 2, so j = 1 lies halfway between pixels 0 and 1.
        const double x = static_cast<double>(j) * (w - 1) / (n - 1);
        const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, w - 1);
        const int x1 = std::clamp(x0 + 1, 0, w - 1);
        const double f = x - std::floor(x);
        const std::uint8_t* a = src + static_cast<size_t>(x0) * 4;
        const std::uint8_t* b = src + static_cast<size_t>(x1) * 4;
        const double aa = a[3] / 255.0;
        const double ba = b[3] / 255.0;
        const double alpha = aa * (1.0 - f) + ba * f;
        std::uint8_t* out = dst + static_cast<size_t>(j) * 4;
        // Two fully transparent neighbours leave no colour to average, and alpha divides below.
        if (alpha <= 0.0) {
            out[0] = out[1] = out[2] = out[3] = 0;
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            // Weighting by alpha keeps a transparent pixel's hidden colour out of the edges:
            // halfway between an opaque 200 and a transparent 0, v stays 200 while the alpha
            // halves.
            const double v = (a[c] * aa * (1.0 - f) + b[c] * ba * f) / alpha;
            out[c] = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
        }
        out[3] = static_cast<std::uint8_t>(alpha * 255.0 + 0.5);
    }
}

}  // namespace

RgbaPixels ReshapeSilhouette(const RgbaPixels& image, const CardSilhouette& silhouette) {
    const int w = image.width;
    const int h = image.height;
    if (!silhouette.enabled || w <= 0 || h <= 0) return image;
    // A widthScale below 1 still keeps the full canvas, so narrowed rows sit centred between
    // transparent margins.
    const int wide = std::max(w, StretchedWidth(w, silhouette.widthScale));
    RgbaPixels out;
    out.width = wide;
    out.height = h;
    out.bytes.assign(static_cast<size_t>(wide) * h * 4, 0);
    const double band = silhouette.bandBottom - silhouette.bandTop;
    for (int r = 0; r < h; ++r) {
        const std::uint8_t* src = image.bytes.data() + static_cast<size_t>(r) * w * 4;
        std::uint8_t* dstRow = out.bytes.data() + static_cast<size_t>(r) * wide * 4;
        const double t = static_cast<double>(r) / h;
        double s = 1.0;
        if (t > silhouette.bandTop && t < silhouette.bandBottom && band > 0.0) {
            const double u = (t - silhouette.bandTop) / band;
            // A parabola over the band, 0 at its edges and 1 at u = 0.5: with widthScale 1.1, u =
            // 0.25 gives s = 1.075.
            s = (silhouette.widthScale - 1.0) * (1.0 - (2.0 * u - 1.0) * (2.0 * u - 1.0)) + 1.0;
        }
        if (s == 1.0) {
            std::memcpy(dstRow + static_cast<size_t>((wide - w) / 2) * 4, src, static_cast<size_t>(w) * 4);
            continue;
        }
        // Capping n at the canvas width keeps the centring offset from going negative and the row
        // inside its own bytes.
        const int n = std::min(wide, StretchedWidth(w, s));
        ResampleRow(src, w, n, dstRow + static_cast<size_t>((wide - n) / 2) * 4);
    }
    return out;
}

}  // namespace ui

SDL_Texture* LoadRecoloredJersey(SDL_Renderer* renderer, norvik::AssetStore* store, const std::string& assetPath,
                                 const std::vector<ColorSwap>& swaps, const ui::CardSilhouette& silhouette) {
    if (renderer == nullptr) return nullptr;
    SDL_Surface* loaded = norvik::LoadSurfaceFromStore(store, assetPath);
    if (loaded == nullptr) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return nullptr;

    ui::RgbaPixels image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.bytes.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width times 4, while RgbaPixels has
    // no padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.bytes.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);

    // Recolouring comes before reshaping: the swaps match exact colours, and resampling blends
    // neighbours into shades that would match none.
    rink::RecolorRgba(image.bytes.data(), image.width, image.height, image.width * 4, swaps);
    image = ui::ReshapeSilhouette(image, silhouette);
    if (image.width <= 0 || image.height <= 0) return nullptr;

    // The surface borrows image.bytes instead of copying them, so image must stay alive and
    // unresized until the surface is freed; the texture holds its own copy.
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormatFrom(image.bytes.data(), image.width, image.height, 32,
                                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (made == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, made);
    SDL_FreeSurface(made);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}
