// The watermark rectangle of a club logo.
#include "ui/watermarkRect.h"

#include <cstdint>

namespace ui {

CupRect WatermarkRect(int texW, int texH, int width, int height, int centreY, int percent) {
    if (texW <= 0 || texH <= 0 || width <= 0 || height <= 0) return {};
    // 64 bits: a huge texture times a screen size must not wrap.
    const int64_t tw = texW, th = texH, W = width, H = height;
    int64_t h = H * percent / 100;
    int64_t w = tw * h / th;
    if (w > W * 92 / 100) {
        w = W * 92 / 100;
        h = th * w / tw;
    }
    const int64_t margin = H / 18;
    int64_t y = centreY - h / 2;
    if (y < margin) y = margin;
    if (y + h > H - margin) {
        h = H - margin - y;
        w = tw * h / th;
    }
    if (w <= 0 || h <= 0) return {};
    const int64_t x = W / 2 - w / 2;
    return CupRect{static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(w),
                   static_cast<int32_t>(h)};
}

}  // namespace ui
