// Button hints ("A  SELECT") written once in the names of a lettered pad and
// shown as what the person actually holds: coloured face discs, PlayStation
// shapes and names, keyboard keys, or plain text.
#pragma once

#include "engine/legendBrand.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace ui {

enum class FaceGlyph : int { A = 0, B = 1, X = 2, Y = 3, None = 4 };

struct LegendSegment {
    bool glyph = false;
    FaceGlyph face = FaceGlyph::None;
    std::string text;  // empty for a glyph
};

inline bool operator==(const LegendSegment& a, const LegendSegment& b) {
    return a.glyph == b.glyph && a.face == b.face && a.text == b.text;
}

inline constexpr const char* kHintMove = "D-PAD U/D  MOVE";
inline constexpr const char* kHintBack = "B  BACK";

// button + two spaces + label.
std::string HintFor(const std::string& button, const std::string& label);

std::vector<LegendSegment> SplitHint(const std::string& hint, PadBrand brand);
std::string PsTokenFor(const std::string& token);
std::string KeyTokenFor(const std::string& token, bool afterDpad);

// Width of a segment list: a glyph counts f + f / 2 for font height f.
int SegmentsWidth(TTF_Font* font, const std::vector<LegendSegment>& segments);

// Where a footer wider than maxWidth breaks: the hints before the returned
// index go on the upper row. Returns the count of hints when one row is used.
size_t FooterSplitIndex(const std::vector<int>& widths, int gap, int maxWidth);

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
