// Button hints ("A  SELECT", ui/legendText.h) shown as what the person
// actually holds: coloured face discs, PlayStation shapes and names,
// keyboard keys, or plain text.
#pragma once

#include "ui/legendText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace ui {

// Width of a segment list: a glyph counts f + f / 2 for font height f.
int SegmentsWidth(TTF_Font* font, const std::vector<LegendSegment>& segments);

void DrawFaceGlyph(SDL_Renderer* renderer, TTF_Font* font, FaceGlyph glyph, PadBrand brand, int cx, int cy,
                   int size);
void DrawLegendText(SDL_Renderer* renderer, TTF_Font* font, const std::string& hint, int x, int y,
                    SDL_Color colour, bool centred);
void DrawLegendRow(SDL_Renderer* renderer, TTF_Font* font, const std::vector<std::string>& hints, int cx, int y,
                   SDL_Color colour);
// Draws segments from x at top y; returns the x after the last one.
int DrawSegments(SDL_Renderer* renderer, TTF_Font* font, const std::vector<LegendSegment>& segments, int x, int y,
                 SDL_Color colour, PadBrand brand);

}  // namespace ui

void DrawHintFooter(SDL_Renderer* renderer, TTF_Font* font, const std::vector<std::string>& hints, int cx, int y,
                    int lineStep, int maxWidth, SDL_Color colour);
// The rows DrawHintFooter takes for the hints: 1, 2 when they break, 0 for none.
int HintFooterRows(TTF_Font* font, const std::vector<std::string>& hints, int maxWidth);
