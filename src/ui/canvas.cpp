// Filled discs and rounded rectangles through a canvas that remembers its colour.
#include "ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace ui {

// The colour is remembered even without a renderer. An opaque colour is drawn unblended, as
// blending it would give the same pixels for more work.
void SdlCanvas::SetColour(SDL_Color c) {
    colour = c;
    if (renderer == nullptr) return;
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

// Draws with the renderer's current colour and blend mode, so SetColour must come first. Empty
// sizes are dropped, which lets callers pass a strip that has shrunk to nothing.
void SdlCanvas::FillRect(int x, int y, int w, int h) const {
    if (renderer == nullptr || w <= 0 || h <= 0) return;
    const SDL_Rect r{x, y, w, h};
    SDL_RenderFillRect(renderer, &r);
}

namespace {

void DiscLines(const SdlCanvas& canvas, int cx, int cy, int r) {
    for (int dy = -r; dy <= r; ++dy) {
        const int half = static_cast<int>(std::floor(std::sqrt(static_cast<double>(r * r - dy * dy))));
        canvas.FillRect(cx - half, cy + dy, 2 * half + 1, 1);
    }
}

}  // namespace

void FillCanvasDisc(SdlCanvas& canvas, int cx, int cy, int radius, SDL_Color colour) {
    canvas.SetColour(colour);
    if (radius < 0) return;
    DiscLines(canvas, cx, cy, radius);
}

void FillRoundedRect(SdlCanvas& canvas, SDL_Rect rect, int radius, SDL_Color colour) {
    canvas.SetColour(colour);
    const int x = rect.x, y = rect.y, w = rect.w, h = rect.h;
    const int r = std::min({radius, w / 2, h / 2});
    if (r < 1) {
        canvas.FillRect(x, y, w, h);
        return;
    }
    canvas.FillRect(x + r, y, w - 2 * r, h);
    canvas.FillRect(x, y + r, r, h - 2 * r);
    canvas.FillRect(x + w - r, y + r, r, h - 2 * r);
    DiscLines(canvas, x + r, y + r, r);
    // A disc is 2r + 1 pixels across, hence the extra 1: with x 0, w 10 and r 3 the centre is 6
    // and the disc ends at 9, the last column.
    DiscLines(canvas, x + w - r - 1, y + r, r);
    DiscLines(canvas, x + r, y + h - r - 1, r);
    DiscLines(canvas, x + w - r - 1, y + h - r - 1, r);
}

}  // namespace ui
