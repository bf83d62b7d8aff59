// The modal yes/no question box screens draw over themselves. It only draws;
// the caller reads A (yes) and B (no) itself.
#pragma once

#include "ui/legend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace ui {

inline constexpr const char* kConfirmLegend = "A  YES        B  NO";

// A dialog line cut into items: words joined by single spaces stay together,
// every run of two or more spaces is an item of its own.
std::vector<std::string> DialogItems(const std::string& line);
// The items as segments for a legend family (a lone A/B/X/Y is a glyph on pads).
std::vector<LegendSegment> DialogSegments(const std::string& line, PadBrand brand);

struct ConfirmBox {
    SDL_Rect box{0, 0, 0, 0};
    int margin = 0;       // h / 45
    int legendTop = 0;    // top of the legend line
    int wrapWidth = 0;    // width the question is wrapped to
};

// The box for a screen of w x h given the measured parts.
ConfirmBox ConfirmDialogLayout(int w, int h, int lineCount, int lineHeight, int widestLine, int legendWidth,
                               int legendHeight);

void DrawConfirmDialog(SDL_Renderer* renderer, int width, int height, TTF_Font* questionFont,
                       TTF_Font* legendFont, const std::string& question);

}  // namespace ui
