// The UI font tables and the text and highlight drawing primitives.
#include "ui/textDraw.h"

#include "engine/assetStore.h"
#include "engine/paths.h"
#include "ui/palette.h"
#include "ui/textCache.h"
#include "ui/textFormat.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace {

// Both live for the whole run: SDL_ttf reads font data lazily, so the bytes
// a font was opened from must outlive it. Every size reads the one copy of
// the file's bytes.
std::map<int, TTF_Font*>& FontTable() {
    // Keyed by design size alone, not by the pixel size opened. A null value records an open that
    // failed.
    static std::map<int, TTF_Font*> table;
    return table;
}

std::vector<uint8_t>& FontBytes() {
    static std::vector<uint8_t> bytes;
    return bytes;
}

}  // namespace

// At height 720, pt 20 gives 13.33 and opens at 13, while pt 16 gives 10.67, becomes 10 and is
// raised to 12.
int ScaledFontPixels(int pt, int height) {
    if (height <= 0) return pt;
    const int px = static_cast<int>(pt * (height / 1080.0));
    return px < 12 ? 12 : px;
}

// The table is looked up by pt before height or store is read, so the first call for a pt settles
// its pixel size and source for the run. Call TTF_Init before the first ask: earlier, both opens
// are skipped and the null is kept.
TTF_Font* ScaledFont(int pt, int height, norvik::AssetStore* store) {
    auto& fonts = FontTable();
    if (auto it = fonts.find(pt); it != fonts.end()) return it->second;
    const int px = ScaledFontPixels(pt, height);
    TTF_Font* font = nullptr;
    if (store != nullptr && TTF_WasInit()) {
        std::vector<uint8_t>& bytes = FontBytes();
        // Read once; a font already open reads these bytes, so they are never replaced.
        if (bytes.empty() && !store->ReadBlob(kUiFontPath, bytes)) bytes.clear();
        if (!bytes.empty()) {
            // SDL_RWFromConstMem makes no copy, so the font goes on reading from the static vector
            // itself.
            if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
                // The 1 hands rw over to SDL_ttf, which closes it with the font, or at once when
                // the open fails.
                font = TTF_OpenFontRW(rw, 1, px);
            }
        }
    }
    // The loose file is tried when there was no store, the blob gave no bytes, or no font could be
    // opened from them.
    if (font == nullptr && TTF_WasInit()) {
        const std::string path = LooseAssetPath(kUiFontPath);
        font = TTF_OpenFont(path.c_str(), px);
    }
    // A failure is stored too, so a missing font does not cost a file read on every later draw.
    fonts[pt] = font;
    return font;
}

int TextWidth(TTF_Font* font, const std::string& text) {
    if (font == nullptr || text.empty()) return 0;
    if (TextCache* cache = CurrentTextCache()) return cache->Width(font, text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int FontHeight(TTF_Font* font) { return font == nullptr ? 0 : TTF_FontHeight(font); }

// With a frame open, the texture belongs to the cache and is only copied to the screen here.
// Without one, a surface and a texture are made and released within the call, so repeated text is
// rendered again each time.
void DrawTextA(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour) {
    if (renderer == nullptr || font == nullptr || text.empty()) return;
    if (TextCache* cache = CurrentTextCache()) {
        const TextCache::Drawn drawn = cache->For(renderer, font, text, colour);
        if (drawn.texture == nullptr) return;
        const SDL_Rect dst{x, y, drawn.w, drawn.h};
        SDL_RenderCopy(renderer, drawn.texture, nullptr, &dst);
        return;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    if (surface == nullptr) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // The size has to be taken here, before the surface that holds it is freed.
    const SDL_Rect dst{x, y, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture == nullptr) return;
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_DestroyTexture(texture);
}

void DrawTextCentered(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int cx, int y,
                      SDL_Color colour) {
    if (font == nullptr) return;
    // The half is truncated: a width of 31 centred on 100 starts at 85.
    DrawTextA(renderer, font, text, cx - TextWidth(font, text) / 2, y, colour);
}

SDL_Rect RowHighlightRect(int left, int top, int right, int rowHeight, int refHeight) {
    const int dx = ui::Scaled(6, refHeight), dy = ui::Scaled(2, refHeight);
    const int dw = ui::Scaled(16, refHeight), dh = ui::Scaled(3, refHeight);
    // With refHeight 1080, left 100, top 50, right 500 and rowHeight 30 this is {94, 48, 384, 27},
    // which ends at 478, 22 short of right.
    return SDL_Rect{left - dx, top - dy, right - left - dw, rowHeight - dh};
}

void DrawRowHighlight(SDL_Renderer* renderer, int left, int top, int right, int rowHeight, int refHeight,
                      SDL_Color colour) {
    if (renderer == nullptr) return;
    FillRectBlended(renderer, RowHighlightRect(left, top, right, rowHeight, refHeight), colour);
}

void DrawTableRule(SDL_Renderer* renderer, int x, int y, int right, int refHeight) {
    if (renderer == nullptr) return;
    const int six = ui::Scaled(6, refHeight);
    SetDrawColour(renderer, ui::kTableRule);
    const SDL_Rect rule{x - six, y - six, right - x - ui::Scaled(16, refHeight), 1};
    SDL_RenderFillRect(renderer, &rule);
}

void FillRectBlended(SDL_Renderer* renderer, SDL_Rect rect, SDL_Color colour) {
    if (renderer == nullptr) return;
    // Blend mode and colour are not restored, so later draws on this renderer inherit both.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer, &rect);
}

void DrawFramedPanel(SDL_Renderer* renderer, SDL_Rect rect) {
    if (renderer == nullptr || rect.w <= 0 || rect.h <= 0) return;
    FillRectBlended(renderer, rect, ui::kPanelFill);
    // Drawn after the fill so the outline stays on top; blending is still on from the fill, so a
    // translucent edge colour blends as well.
    SetDrawColour(renderer, ui::kPanelEdge);
    SDL_RenderDrawRect(renderer, &rect);
}

void SetDrawColour(SDL_Renderer* renderer, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
}
