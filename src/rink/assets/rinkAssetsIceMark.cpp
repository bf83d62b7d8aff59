// The centre-ice mark's surfaces; see iceMarkAssets.h.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <vector>

#include "engine/assetLoaders.h"
#include "engine/assetStore.h"
#include "engine/paths.h"
#include "match/art/iceMark.h"
#include "rink/assets/iceMarkAssets.h"
#include "ui/textDraw.h"

namespace rink {

// Takes ownership of the surface passed in: it is freed even when the conversion fails, so callers
// keep only the result. RGBA32 fixes the bytes in memory as R, G, B, A on either endianness.
SDL_Surface* ToRGBA32(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return out;
}

// Tries the paths in order and returns the first that decodes, or null when none does. The caller
// owns the surface.
SDL_Surface* LoadCenterIceLogo(const std::string& clubId, norvik::Logger& logger, norvik::AssetStore* store) {
    for (const std::string& path : IceMarkPathsFor(clubId)) {
        const bool inAssets = !AssetOverridePath(path).empty();
        SDL_Surface* surface = nullptr;
        if (!inAssets) {
            // A user's own logo is tried only when the file is there.
            const std::string readable = ReadablePath(path);
            // A loose file that isn't there is passed over without a log line; one that opens but
            // won't decode is reported below.
            if (!FileOpensForReading(readable)) continue;
            surface = ToRGBA32(IMG_Load(readable.c_str()));
        } else {
            surface = ToRGBA32(norvik::LoadSurfaceFromStore(store, path));
        }
        if (surface != nullptr) return surface;
        // The club's plain crest path without an override fails quietly, and the loop moves on to
        // the next path.
        const bool stockCrest = path == "./assets/gfx/clubcrests/" + clubId + ".png" && !HasAssetOverride(path);
        if (!stockCrest) logger.Err("RinkState: center-ice logo failed to decode '" + path + "' - from the pack or the file");
    }
    return nullptr;
}

SDL_Surface* RenderCenterIceAbbr(const std::string& abbreviation, int screenHeight, Rgb colour, norvik::Logger& logger,
                                 norvik::AssetStore* store) {
    if (abbreviation.empty()) return nullptr;
    const int pt = CenterIceAbbrPointSize(screenHeight);
    // The font reads from this buffer for as long as it is open, so the buffer must outlive
    // TTF_CloseFont.
    std::vector<std::uint8_t> bytes;
    TTF_Font* font = nullptr;
    // The size goes to SDL as an int, hence the upper limit. A blob that is missing, empty or too
    // large falls back to the loose font file.
    if (store != nullptr && store->ReadBlob(kUiFontPath, bytes) && !bytes.empty() && bytes.size() < 0x7fffffff) {
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pt);
    } else {
        font = TTF_OpenFont(LooseAssetPath(kUiFontPath).c_str(), pt);
    }
    if (font == nullptr) {
        logger.Err(std::string("RinkState: failed to open center-ice font - ") + SDL_GetError());
        return nullptr;
    }
    SDL_Surface* text =
        ToRGBA32(TTF_RenderUTF8_Blended(font, abbreviation.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}));
    // The rendered surface holds its own pixels, so the font can close before the text is checked.
    TTF_CloseFont(font);
    if (text == nullptr)
        logger.Err("RinkState: failed to render center-ice abbreviation '" + abbreviation + "' - " + SDL_GetError());
    return text;
}

// Works on raw bytes and passes no pixel format along, so both surfaces should be in the layout
// ToRGBA32 gives. The pitches go with them because a row may be longer than its width times four
// bytes.
bool CompositeCenterIceMark(SDL_Surface* rinkImage, SDL_Surface* mark) {
    if (rinkImage == nullptr || mark == nullptr) return false;
    SDL_LockSurface(rinkImage);
    SDL_LockSurface(mark);
    const bool drawn = CompositeCenterIceMarkRgba(static_cast<std::uint8_t*>(rinkImage->pixels), rinkImage->w,
                                                  rinkImage->h, rinkImage->pitch,
                                                  static_cast<const std::uint8_t*>(mark->pixels), mark->w, mark->h,
                                                  mark->pitch);
    SDL_UnlockSurface(mark);
    SDL_UnlockSurface(rinkImage);
    return drawn;
}

}  // namespace rink
