// The one-message status line under a panel.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace ui {

// The text word-wrapped to width, each line centred on cx; the last line's
// top at lastLineY and every earlier line lineStep above the one after it.
// Red for an error, green otherwise; nothing without a font or a text.
void DrawStatusLine(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, bool isError, int cx,
                    int lastLineY, int width, int lineStep);

}  // namespace ui
