// Drawing text and row highlights with the UI font, and the UI font itself at
// a design point size scaled to the window. Text is drawn and measured as
// UTF-8; a null font draws nothing and measures 0.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace norvik {
class AssetStore;
}

// The asset path of the UI font (a DejaVu condensed bold under this name).
inline constexpr const char* kUiFontPath = "./assets/gfx/fonts/GF-VarkoNarrow.TTF";

// The UI font for design size pt on a screen of the given logical height:
// pt x height / 1080 truncated, at least 12 (no minimum when height <= 0).
// One font per pt for the whole run, a failure included; never close it.
TTF_Font* ScaledFont(int pt, int height, norvik::AssetStore* store);

// The pixel size ScaledFont opens for pt at a height.
int ScaledFontPixels(int pt, int height);

// Width of text in font as TTF_SizeUTF8 reports it; 0 for a null font.
// Inside a TextCacheFrame the width comes from that frame's cache.
int TextWidth(TTF_Font* font, const std::string& text);
// Height of font; 0 for a null font.
int FontHeight(TTF_Font* font);

// Blended text with its top-left corner at (x, y); inside a TextCacheFrame
// (ui/textCache.h) the texture comes from that frame's cache.
void DrawTextA(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour);
// Blended text centred on cx (left edge cx - width / 2), top at y.
void DrawTextCentered(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int cx, int y,
                      SDL_Color colour);

// The highlight rectangle of one table row (scaled insets from refHeight).
SDL_Rect RowHighlightRect(int left, int top, int right, int rowHeight, int refHeight);
void DrawRowHighlight(SDL_Renderer* renderer, int left, int top, int right, int rowHeight, int refHeight,
                      SDL_Color colour);

// The thin rule under a table's column heads: one pixel high at y - 6,
// starting 6 left of x and as wide as x to right less 16 (design pixels
// scaled by refHeight), in the table-rule colour; the blend mode is the caller's.
void DrawTableRule(SDL_Renderer* renderer, int x, int y, int right, int refHeight);

// Blend on, colour set, rectangle filled.
void FillRectBlended(SDL_Renderer* renderer, SDL_Rect rect, SDL_Color colour);
// The framed panel the menus and panels stand on: the panel fill with its
// edge, so what lies under it no longer crosses their text.
void DrawFramedPanel(SDL_Renderer* renderer, SDL_Rect rect);

// The renderer's draw colour set to colour (the blend mode is left alone).
void SetDrawColour(SDL_Renderer* renderer, SDL_Color colour);
