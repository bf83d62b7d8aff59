// The text colours panels share, and the one-message status line under a
// panel.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace ui {

inline constexpr SDL_Color kPanelGold{255, 215, 0, 255};
inline constexpr SDL_Color kPanelWhite{235, 238, 242, 255};
inline constexpr SDL_Color kPanelDim{150, 158, 172, 255};
inline constexpr SDL_Color kPanelRed{240, 96, 96, 255};

inline constexpr SDL_Color kStatusErrorColour{230, 90, 90, 255};
inline constexpr SDL_Color kStatusOkColour{130, 225, 140, 255};

// The text word-wrapped to width, each line centred on cx; the last line's
// top at lastLineY and every earlier line lineStep above the one after it.
// Red for an error, green otherwise; nothing without a font or a text.
void DrawStatusLine(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, bool isError, int cx,
                    int lastLineY, int width, int lineStep);

}  // namespace ui
