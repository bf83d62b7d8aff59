// The two stock rinks (North American and international) on the 519 x 620
// grid the match stretches over its rink units, painted from the match's own
// marking constants so every line, dot, crease, bench and box sits where the
// rules put it; the crowd around the boards is drawn only in the key colours
// the match repaints in the home club's colours. Also the nets image.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "assetgen/assetGen.h"
#include "assetgen/pixelSprite.h"
#include "match/rinkMarkings.h"

namespace assetgen {

namespace {

namespace mk = rink::markings;

std::uint32_t Hash(std::uint32_t x, std::uint32_t y) {
    std::uint32_t h = x * 374761393u + y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

Rgba Key(int index) {
    const mk::KeyColour& k = mk::kCrowdKeys[static_cast<size_t>(index)];
    return Rgba{k.r, k.g, k.b, 255};
}

// The crowd: rows of seats two pixels deep with an aisle-coloured gap, stair
// aisles, and spectators in the lighter seat colours.
Rgba CrowdAt(int x, int y) {
    if (x % 46 == 45) return Key(0);  // stairs
    if (y % 4 == 3) return Key(1);    // the row's step
    const std::uint32_t h = Hash(static_cast<std::uint32_t>(x / 2), static_cast<std::uint32_t>(y / 4));
    const int pick = static_cast<int>(h % 100u);
    if (pick < 30) return Key(2);
    if (pick < 52) return Key(3);
    if (pick < 70) return Key(4);
    if (pick < 86) return Key(5);
    return Key(6);
}

struct RinkStyle {
    float widthUnits;
    bool international;
};

// Whether grid point (x, y) lies inside the boards' rounded rectangle.
bool InsideBoards(float x, float y, float left, float right, float top, float bottom, float rx, float ry) {
    if (x < left || x > right || y < top || y > bottom) return false;
    const float cx = std::clamp(x, left + rx, right - rx), cy = std::clamp(y, top + ry, bottom - ry);
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

void PaintRink(GenContext& ctx, const RinkStyle& style, const std::string& relative) {
    const float W = style.widthUnits;
    const float s = W / mk::kRinkWidthUnits;  // the wider rink's factor on every x
    auto gx = [&](float x) { return mk::GridX(x, W); };
    auto gy = [](float y) { return mk::GridY(y); };
    const int GW = mk::kGridWidth, GH = mk::kGridHeight;
    const float left = gx(mk::kBoardsLeftX * s), right = gx(mk::kBoardsRightX * s);
    const float top = gy(mk::kIceTopY), bottom = gy(mk::kIceBottomY);
    const float rx = gx(mk::kCornerRadius), ry = gy(mk::kCornerRadius);
    Canvas c(GW, GH);
    // Crowd and ice, pixel by pixel; the boards are three pixels wide.
    for (int y = 0; y < GH; ++y) {
        for (int x = 0; x < GW; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            if (!InsideBoards(px, py, left - 3.0f, right + 3.0f, top - 3.0f, bottom + 3.0f, rx + 3.0f, ry + 3.0f)) {
                c.Set(x, y, CrowdAt(x, y));
            } else if (!InsideBoards(px, py, left - 1.0f, right + 1.0f, top - 1.0f, bottom + 1.0f, rx + 1.0f, ry + 1.0f)) {
                c.Set(x, y, Rgba{58, 62, 72, 255});  // the dasher's cap
            } else if (!InsideBoards(px, py, left, right, top, bottom, rx, ry)) {
                c.Set(x, y, Rgba{238, 226, 120, 255});  // kick plate
            } else {
                const int grain = static_cast<int>(Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)) % 5u);
                const int shade = static_cast<int>(4.0f * std::fabs(py - GH / 2.0f) / (GH / 2.0f));
                c.Set(x, y, Rgba{static_cast<uint8_t>(226 - shade + grain), static_cast<uint8_t>(235 - shade + grain),
                                 static_cast<uint8_t>(243 - shade / 2 + grain), 255});
            }
        }
    }
    const Rgba red{204, 34, 44, 255}, blue{34, 74, 172, 255}, crease{150, 200, 236, 255};
    const float cxU = mk::kCenterX * s;
    const float lineL = left + 1.0f, lineR = right - 1.0f;
    auto acrossAt = [&](float yUnits, float thickUnits, Rgba col) {
        const float y0 = gy(yUnits - thickUnits / 2.0f), y1 = gy(yUnits + thickUnits / 2.0f);
        for (int y = static_cast<int>(std::floor(y0)); y <= static_cast<int>(std::ceil(y1)); ++y)
            for (int x = 0; x < GW; ++x)
                if (InsideBoards(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, lineL, lineR, top + 1, bottom - 1, rx, ry))
                    c.Set(x, y, col);
    };
    auto ring = [&](float xU, float yU, float rU, float thickU, Rgba col) {
        const float rxg = gx(rU), ryg = gy(rU), tx = gx(thickU), ty = gy(thickU);
        for (int y = static_cast<int>(gy(yU - rU)) - 2; y <= static_cast<int>(gy(yU + rU)) + 2; ++y)
            for (int x = static_cast<int>(gx(xU - rU)) - 2; x <= static_cast<int>(gx(xU + rU)) + 2; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f - gx(xU)), dy = (static_cast<float>(y) + 0.5f - gy(yU));
                const float outer = (dx / rxg) * (dx / rxg) + (dy / ryg) * (dy / ryg);
                const float inner = (dx / (rxg - tx)) * (dx / (rxg - tx)) + (dy / (ryg - ty)) * (dy / (ryg - ty));
                if (outer <= 1.0f && inner > 1.0f) c.Set(x, y, col);
            }
    };
    // Goal lines, blue lines, the red line (dashed through the centre on the
    // North American rink).
    for (float y : mk::kGoalLineY) acrossAt(y, 1.2f, red);
    for (float y : mk::kBlueLineY) acrossAt(y, 5.0f, blue);
    acrossAt(mk::kRedLineY, 5.0f, red);
    if (!style.international) {
        for (int x = 0; x < GW; x += 6) c.FillRect(x, static_cast<int>(gy(mk::kRedLineY)), 2, 1, Rgba{246, 246, 250, 255});
    }
    // Centre circle and spot, end circles with their hash marks, dots.
    ring(cxU, mk::kRedLineY, 54.0f, 1.3f, blue);
    c.FillEllipse(gx(cxU), gy(mk::kRedLineY), gx(2.2f), gy(2.2f), blue);
    for (int i = 0; i < 2; ++i) {
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            const float dx = cxU + static_cast<float>(sgn) * mk::kDotOffsetX * s;
            const float dy = mk::kEndDotY[i];
            ring(dx, dy, 54.0f, 1.3f, red);
            c.FillEllipse(gx(dx), gy(dy), gx(4.2f), gy(4.2f), red);
            for (int hs = -1; hs <= 1; hs += 2) {
                const float hx = gx(dx + static_cast<float>(hs) * 54.0f);
                c.FillRect(static_cast<int>(hx) - (hs < 0 ? 5 : 0), static_cast<int>(gy(dy - 8.0f)), 5, 1, red);
                c.FillRect(static_cast<int>(hx) - (hs < 0 ? 5 : 0), static_cast<int>(gy(dy + 8.0f)), 5, 1, red);
            }
            const float ny = mk::kNeutralDotY[i];
            c.FillEllipse(gx(dx), gy(ny), gx(3.6f), gy(3.6f), red);
        }
    }
    // Creases in front of the nets (a flat-topped D on the North American
    // rink, a full half circle on the international one) and, on the North
    // American rink, the goalie's trapezoid behind the goal line.
    for (int n = 0; n < 2; ++n) {
        const float gl = mk::kGoalLineY[n];
        const float out = n == 0 ? 1.0f : -1.0f;
        const float rU = style.international ? 21.6f : 21.6f;
        for (int y = 0; y < GH; ++y)
            for (int x = 0; x < GW; ++x) {
                const float ux = (static_cast<float>(x) + 0.5f) * W / GW, uy = (static_cast<float>(y) + 0.5f) * mk::kRinkLengthUnits / GH;
                const float d = (uy - gl) * out;
                if (d < 0.6f || d > rU) continue;
                const float dx = ux - cxU;
                bool in = dx * dx + d * d <= rU * rU;
                if (!style.international) in = in && std::fabs(dx) <= 14.4f;
                if (in) c.Set(x, y, crease);
            }
        if (!style.international) {
            const float back = mk::kGoalLineY[n] - out * 40.0f;
            const float y0 = gy(std::min(gl, back)), y1 = gy(std::max(gl, back));
            const float nearHalf = 22.0f, farHalf = 31.0f;
            c.Line(gx(cxU - nearHalf), gy(gl), gx(cxU - farHalf), gy(back), 1.0f, red);
            c.Line(gx(cxU + nearHalf), gy(gl), gx(cxU + farHalf), gy(back), 1.0f, red);
            (void)y0;
            (void)y1;
        }
        c.Line(gx(cxU - 14.4f), gy(gl + out * 21.6f), gx(cxU + 14.4f), gy(gl + out * 21.6f), 1.0f, red);
    }
    // Benches (right) and penalty boxes (left): their floors in the edge key
    // colour, the doors' strips in glass.
    auto fracRect = [&](const mk::GridBox& b, Rgba col) {
        c.FillRect(static_cast<int>(b.x * GW + 0.5f), static_cast<int>(b.y * GH + 0.5f), static_cast<int>(b.w * GW + 0.5f) + 1,
                   static_cast<int>(b.h * GH + 0.5f), col);
    };
    fracRect(mk::kHomeBench, Key(0));
    fracRect(mk::kAwayBench, Key(0));
    fracRect(mk::GridBox{mk::kHomeBox.x, mk::kHomeBox.w, mk::kHomeBoxStrip.y0, mk::kAwayBoxStrip.y1 - mk::kHomeBoxStrip.y0}, Key(0));
    for (const mk::GridSpan& strip : {mk::kHomeBoxStrip, mk::kAwayBoxStrip}) {
        const int x0 = static_cast<int>(strip.x0 * GW + 0.5f), x1 = static_cast<int>(strip.x1 * GW + 0.5f);
        const int y0 = static_cast<int>(strip.y0 * GH + 0.5f), y1 = static_cast<int>(strip.y1 * GH + 0.5f);
        c.FillRect(x0, y0, x1 - x0, y1 - y0, Rgba{96, 112, 132, 255});
        c.FillRect(x0, y0, x1 - x0, 1, Rgba{200, 210, 222, 255});
        c.FillRect(x0, y1 - 1, x1 - x0, 1, Rgba{200, 210, 222, 255});
    }
    // The timekeeper's bench between the boxes.
    c.FillRect(0, static_cast<int>(0.515f * GH), static_cast<int>(mk::kHomeBox.w * GW) + 1, 10, Rgba{70, 76, 88, 255});
    c.SavePng(ctx, relative);
}

void PaintNets(GenContext& ctx) {
    PixelSprite s(mk::kNetsImageWidth, mk::kNetsImageHeight);
    const Rgba red{214, 28, 36, 255}, mesh{236, 238, 242, 150}, frame{240, 240, 244, 255};
    for (int n = 0; n < 2; ++n) {
        const mk::GridRect& r = mk::kNetSrc[n];
        const bool top = n == 0;  // the cage above the goal line
        const float x0 = static_cast<float>(r.x), x1 = static_cast<float>(r.x + r.w);
        const float mouthY = top ? static_cast<float>(r.y + r.h) - 1.5f : static_cast<float>(r.y) + 1.5f;
        const float backY = top ? static_cast<float>(r.y) + 1.0f : static_cast<float>(r.y + r.h) - 1.0f;
        // Mesh: a rounded cage between the posts, tapering toward the back.
        for (int y = r.y; y < r.y + r.h; ++y) {
            const float t = std::fabs((static_cast<float>(y) + 0.5f - mouthY) / (backY - mouthY));
            const float inset = 4.0f * t * t + 1.0f;
            for (int x = r.x; x < r.x + r.w; ++x) {
                const float fx = static_cast<float>(x) + 0.5f;
                if (fx < x0 + inset || fx > x1 - inset || t > 1.0f) continue;
                const bool line = (x + y) % 3 == 0 || (x - y + 99) % 3 == 0;
                if (line) s.Put(x, y, mesh);
            }
        }
        // Frame: the back bar, the side bars, the red posts and crossbar.
        s.Line(x0 + 5.0f, backY, x1 - 5.0f, backY, 1.4f, frame);
        s.Line(x0 + 1.5f, mouthY, x0 + 5.0f, backY, 1.4f, frame);
        s.Line(x1 - 1.5f, mouthY, x1 - 5.0f, backY, 1.4f, frame);
        s.Line(x0 + 1.0f, mouthY, x1 - 1.0f, mouthY, 2.0f, red);
        s.Ellipse(x0 + 1.5f, mouthY, 1.6f, 1.6f, red);
        s.Ellipse(x1 - 1.5f, mouthY, 1.6f, 1.6f, red);
    }
    Canvas c(mk::kNetsImageWidth, mk::kNetsImageHeight);
    s.BlitTo(c, 0, 0);
    c.SavePng(ctx, "gfx/goalies/nets.png");
}

}  // namespace

VELMORA_ASSET_GENERATOR(GenerateRinks) {
    PaintRink(ctx, RinkStyle{mk::kRinkWidthUnits, false}, "gfx/rinks/rink.png");
    PaintRink(ctx, RinkStyle{mk::kIntlRinkWidthUnits, true}, "gfx/rinks/rink-intl.png");
    PaintNets(ctx);
}

}  // namespace assetgen
