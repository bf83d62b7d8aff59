// A small hard-edged drawing buffer for the match sprites: every pixel is
// exactly one palette colour (no anti-aliasing), so the game's recolouring,
// which matches colours exactly, finds every jersey and skin pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "assetgen/assetGen.h"

namespace assetgen {

struct PixelSprite {
    int w, h;
    std::vector<Rgba> px;
    PixelSprite(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

    void Put(int x, int y, Rgba c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y) * w + x] = c;
    }
    Rgba At(int x, int y) const { return (x >= 0 && y >= 0 && x < w && y < h) ? px[static_cast<size_t>(y) * w + x] : Rgba{0, 0, 0, 0}; }
    void Rect(float x0, float y0, float x1, float y1, Rgba c) {
        for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y)
            for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) Put(x, y, c);
    }
    void Ellipse(float cx, float cy, float rx, float ry, Rgba c) {
        if (rx <= 0 || ry <= 0) return;
        for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
            for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
                const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
                if (dx * dx + dy * dy <= 1.0f) Put(x, y, c);
            }
    }
    void Line(float x0, float y0, float x1, float y1, float thick, Rgba c) {
        const float dx = x1 - x0, dy = y1 - y0;
        const int steps = static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy)) * 2.0f)) + 1;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Ellipse(x0 + dx * t, y0 + dy * t, thick * 0.5f, thick * 0.5f, c);
        }
    }
    // A one-pixel ring of `c` around every opaque pixel (shadow pixels excluded).
    void Outline(Rgba c) {
        std::vector<Rgba> out = px;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (At(x, y).a == 255) continue;
                const bool near = At(x - 1, y).a == 255 || At(x + 1, y).a == 255 || At(x, y - 1).a == 255 || At(x, y + 1).a == 255;
                if (near) out[static_cast<size_t>(y) * w + x] = c;
            }
        px = out;
    }
    // Copies into the canvas at (ox, oy), exact colours.
    void BlitTo(Canvas& canvas, int ox, int oy) const {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgba c = At(x, y);
                if (c.a != 0) canvas.Set(ox + x, oy + y, c);
            }
    }
};

}  // namespace assetgen
