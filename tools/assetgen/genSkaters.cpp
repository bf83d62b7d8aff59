// The match's skater, goalie and bench sprites, drawn from code in the base
// palettes the game recolours at load time: strips of equal cells, one pose
// per cell, a skater's feet 18 texels above the bottom of his cell. Also the
// fall strip (never recoloured), the star decals and the thrown hat.
#include <cmath>
#include <string>

#include "assetgen/assetGen.h"
#include "assetgen/pixelSprite.h"
#include "match/skaterStrips.h"

namespace assetgen {

namespace {

constexpr int kCellW = 40;
constexpr int kCellH = 56;
constexpr float kFeetY = kCellH - 18;  // 38
constexpr float kPi = 3.14159265f;

// The base palette (jersey light to dark, trim dark), the skin key and the
// colours no swap touches.
constexpr Rgba kP0{248, 0, 0, 255}, kP1{176, 0, 0, 255}, kP2{104, 0, 0, 255};
constexpr Rgba kS0{30, 30, 30, 255}, kS1{20, 20, 20, 255};
constexpr Rgba kSkin{176, 104, 104, 255};
constexpr Rgba kSteel{206, 212, 222, 255}, kWood{214, 178, 112, 255}, kTape{246, 246, 246, 255};
constexpr Rgba kInk{12, 14, 22, 255}, kShadow{0, 0, 0, 70}, kVisor{150, 196, 226, 255};

struct Palette {
    Rgba p0, p1, p2, s0, s1, skin;
};
constexpr Palette kBase{kP0, kP1, kP2, kS0, kS1, kSkin};
// The fall strip keeps its own neutral colours: it is never recoloured.
constexpr Palette kFallen{{150, 156, 168, 255}, {118, 124, 136, 255}, {90, 94, 106, 255}, {58, 60, 68, 255},
                          {44, 46, 52, 255}, {214, 170, 140, 255}};

// One skater pose: heading (screen vector; y grows down), stride phase
// (radians), how far the legs and arms swing, the stick raised.
struct Pose {
    float hx, hy;
    float phase;
    float stride;
    bool stickUp = false;
    float bob = 0.0f;
};

void DrawSkaterFigure(PixelSprite& s, const Pose& p, const Palette& c) {
    const float cx = kCellW / 2.0f;
    const float side = std::fabs(p.hx);  // 1 side view, 0 front/back
    const bool back = p.hy < -0.3f;       // seen from behind
    const float sw = std::sin(p.phase) * p.stride;
    const float bob = p.bob + std::fabs(std::cos(p.phase)) * p.stride * 0.12f;
    s.Ellipse(cx, kFeetY + 1.0f, 10.0f, 3.2f, kShadow);
    // Legs and skates: spread along the heading in side view, apart in front view.
    const float hipY = kFeetY - 11.0f + bob;
    for (int leg = 0; leg < 2; ++leg) {
        const float sgn = leg == 0 ? 1.0f : -1.0f;
        const float baseX = cx + sgn * (2.6f - 1.2f * side);
        const float fx = baseX + sgn * sw * (0.35f + 0.65f * side) * (p.hx >= 0 ? 1.0f : -1.0f) * (side > 0.2f ? 1.0f : 0.5f);
        const float fy = kFeetY - (sgn * sw > 0 ? std::fabs(sw) * 0.25f : 0.0f) + (1.0f - side) * sgn * sw * 0.2f;
        s.Line(baseX, hipY, fx, fy - 3.0f, 4.0f, c.s0);           // pants to shin
        s.Line(fx, fy - 6.0f, fx, fy - 2.0f, 3.6f, c.p0);          // sock
        s.Rect(fx - 1.8f, fy - 5.0f, fx + 1.8f, fy - 4.0f, c.s1);  // sock stripe
        const float tx = p.hx * 2.5f;
        s.Rect(fx - 2.2f + std::min(0.0f, tx), fy - 2.5f, fx + 2.2f + std::max(0.0f, tx), fy, c.s1);  // boot
        s.Rect(fx - 2.4f + std::min(0.0f, tx * 1.2f), fy, fx + 2.4f + std::max(0.0f, tx * 1.2f), fy + 1.0f, kSteel);
    }
    // Pants and torso.
    const float torsoW = 6.8f - 2.2f * side;
    const float shoulderY = kFeetY - 25.0f + bob;
    s.Rect(cx - torsoW, hipY - 4.0f, cx + torsoW, hipY + 1.5f, c.s0);
    s.Rect(cx - torsoW - 0.5f, shoulderY, cx + torsoW + 0.5f, hipY - 3.0f, c.p0);
    // Shading on the side away from the light, the hem stripe and the yoke.
    s.Rect(cx + torsoW * 0.35f, shoulderY + 1.0f, cx + torsoW + 0.5f, hipY - 3.0f, c.p1);
    s.Rect(cx - torsoW - 0.5f, hipY - 6.0f, cx + torsoW + 0.5f, hipY - 4.5f, c.s0);
    s.Rect(cx - torsoW - 0.5f, hipY - 4.5f, cx + torsoW + 0.5f, hipY - 3.0f, c.p2);
    s.Rect(cx - torsoW + 0.5f, shoulderY, cx + torsoW - 0.5f, shoulderY + 1.5f, c.p1);
    if (back) {
        // The number on the back, in the trim colour.
        s.Rect(cx - 2.5f, shoulderY + 4.0f, cx - 0.5f, shoulderY + 10.0f, c.s0);
        s.Rect(cx + 0.8f, shoulderY + 4.0f, cx + 3.0f, shoulderY + 10.0f, c.s0);
        s.Rect(cx + 1.4f, shoulderY + 5.0f, cx + 2.4f, shoulderY + 9.0f, c.p0);
    } else if (side < 0.5f) {
        s.Rect(cx - 1.0f, shoulderY + 5.0f, cx + 1.0f, shoulderY + 9.0f, c.p2);  // crest on the chest
    }
    // Arms, gloves and the stick, held toward the heading.
    const float hand = p.hx >= 0 ? 1.0f : -1.0f;
    const float armSwing = -sw * 0.5f;
    const float gx = cx + hand * (3.0f + 5.0f * side) + (1.0f - side) * 3.0f;
    const float gy = hipY - 4.0f + armSwing * 0.4f + (p.hy > 0 ? 2.0f : 0.0f);
    if (p.stickUp) {
        s.Line(cx - torsoW, shoulderY + 1.0f, cx - torsoW - 2.0f, shoulderY - 9.0f, 3.2f, c.p0);
        s.Line(cx + torsoW, shoulderY + 1.0f, cx + torsoW + 2.0f, shoulderY - 9.0f, 3.2f, c.p0);
        s.Ellipse(cx - torsoW - 2.0f, shoulderY - 10.0f, 2.0f, 2.0f, c.s1);
        s.Ellipse(cx + torsoW + 2.0f, shoulderY - 10.0f, 2.0f, 2.0f, c.s1);
        s.Line(cx + torsoW + 2.0f, shoulderY - 10.0f, cx + torsoW + 6.0f + p.phase, 1.0f, 1.6f, kWood);
        s.Rect(cx + torsoW + 4.0f + p.phase, 0.0f, cx + torsoW + 9.0f + p.phase, 2.0f, kTape);
    } else {
        const float bladeX = cx + p.hx * 14.0f + hand * (1.0f - side) * 5.0f;
        const float bladeY = kFeetY + 1.0f + p.hy * 6.0f;
        s.Line(gx, gy, bladeX, bladeY - 1.0f, 1.6f, kWood);
        s.Rect(bladeX - 2.5f, bladeY - 1.2f, bladeX + 2.5f, bladeY + 0.6f, kTape);
        s.Line(cx - hand * torsoW * 0.8f, shoulderY + 1.5f, gx - hand * 1.5f, gy - 1.0f, 3.0f, c.p0);
        s.Line(cx + hand * torsoW * 0.6f, shoulderY + 1.5f, gx, gy, 3.0f, c.p1);
        s.Ellipse(gx, gy, 2.0f, 1.8f, c.s1);
        s.Ellipse(gx - hand * 1.5f, gy - 1.0f, 1.8f, 1.6f, c.s1);
    }
    // Head: helmet, face toward the heading, visor.
    const float headY = shoulderY - 4.5f;
    const float headX = cx + p.hx * 1.2f;
    s.Ellipse(headX, headY, 4.4f, 4.6f, c.s0);
    if (!back) {
        const float fx = headX + p.hx * 1.6f;
        s.Ellipse(fx, headY + 1.2f, 3.0f - side * 0.8f, 2.8f, c.skin);
        s.Rect(fx - 2.6f + side * 1.0f, headY - 1.2f, fx + 2.6f - side * 0.4f, headY, kVisor);
    }
    s.Rect(headX - 4.0f, headY - 4.0f, headX + 4.0f, headY - 2.8f, c.s1);
    s.Outline(kInk);
}

// Headings of the skating strips.
struct StripHeading {
    const char* animId;
    float hx, hy;
};
constexpr StripHeading kHeadings[9] = {{"idle", 0.35f, 0.94f},    {"up", 0.0f, -1.0f},      {"up_right", 0.707f, -0.707f},
                                       {"right", 1.0f, 0.0f},      {"dn_right", 0.707f, 0.707f}, {"down", 0.0f, 1.0f},
                                       {"dn_left", -0.707f, 0.707f}, {"left", -1.0f, 0.0f},    {"up_left", -0.707f, -0.707f}};

void WriteSkaterStrip(GenContext& ctx, const rink::SkaterStrip& strip, float hx, float hy, bool idle) {
    Canvas canvas(kCellW * strip.cells, kCellH);
    for (int cell = 0; cell < strip.cells; ++cell) {
        PixelSprite s(kCellW, kCellH);
        Pose p{hx, hy, 2.0f * kPi * static_cast<float>(cell) / static_cast<float>(strip.cells), idle ? 0.0f : 6.0f};
        if (idle) p.bob = (cell % 4 < 2) ? 0.0f : 1.0f;  // breathing
        if (idle) p.phase = 0.0f;
        if (idle) p.hx = hx + 0.05f * static_cast<float>(cell % 3);
        DrawSkaterFigure(s, p, kBase);
        s.BlitTo(canvas, cell * kCellW, 0);
    }
    canvas.SavePng(ctx, "gfx/skaters/base/" + std::string(strip.file));
}

// Goalie: the "goalie" scheme, light to dark, and its trim.
constexpr Rgba kG0{61, 98, 165, 255}, kG1{32, 55, 107, 255}, kG2{1, 10, 45, 255};
constexpr Rgba kW0{230, 240, 242, 255}, kW1{196, 204, 216, 255}, kW2{168, 176, 188, 255};
constexpr int kGoalieW = 44, kGoalieH = 44;

void DrawGoalie(PixelSprite& s, bool front, int pose, bool save) {
    const float cx = kGoalieW / 2.0f, feet = kGoalieH - 4.0f;
    s.Ellipse(cx, feet + 1.0f, 14.0f, 3.0f, kShadow);
    const float spread = save ? (pose % 2 == 0 ? 9.0f : 7.0f) + static_cast<float>(pose) : 4.5f + 0.5f * static_cast<float>(pose % 2);
    const float padTop = save ? feet - 8.0f : feet - 15.0f;
    // Pads.
    for (int leg = 0; leg < 2; ++leg) {
        const float sgn = leg == 0 ? -1.0f : 1.0f;
        const float px = cx + sgn * spread;
        s.Rect(px - 3.5f, padTop, px + 3.5f, feet, kW0);
        s.Rect(px - 3.5f, padTop + 4.0f, px + 3.5f, padTop + 5.0f, kW2);
        s.Rect(px - 3.5f, padTop + 9.0f, px + 3.5f, padTop + 10.0f, kG0);
        s.Rect(px + sgn * 1.5f - 1.0f, padTop, px + sgn * 1.5f + 1.0f, feet, kW1);
    }
    // Pants, chest and arms.
    const float hip = save ? feet - 9.0f : feet - 15.0f;
    const float chestTop = hip - 13.0f;
    s.Rect(cx - 7.0f, hip - 3.0f, cx + 7.0f, hip + 2.0f, kG2);
    s.Rect(cx - 8.5f, chestTop, cx + 8.5f, hip - 2.0f, kG0);
    s.Rect(cx + 3.0f, chestTop + 1.0f, cx + 8.5f, hip - 2.0f, kG1);
    s.Rect(cx - 8.5f, chestTop + 7.0f, cx + 8.5f, chestTop + 9.0f, kW0);  // the chest stripe
    const float gloveLift = save ? (pose == 1 ? -8.0f : (pose == 2 ? -4.0f : 0.0f)) : 0.0f;
    // Blocker (right) and catching glove (left), the stick across the pads.
    s.Rect(cx + 8.0f, chestTop + 5.0f + gloveLift * 0.3f, cx + 13.0f, chestTop + 12.0f + gloveLift * 0.3f, kW1);
    s.Ellipse(cx - 11.0f - (save ? 2.0f : 0.0f), chestTop + 8.0f + gloveLift, 4.0f, 4.0f, kW0);
    s.Ellipse(cx - 11.0f - (save ? 2.0f : 0.0f), chestTop + 8.0f + gloveLift, 2.0f, 2.0f, kW2);
    s.Line(cx + 10.0f, chestTop + 12.0f, cx - 2.0f, feet - 1.0f, 1.6f, kWood);
    s.Rect(cx - 8.0f, feet - 2.0f, cx - 1.0f, feet, kWood);
    // Mask.
    const float headY = chestTop - 4.0f;
    s.Ellipse(cx, headY, 5.0f, 5.0f, kW0);
    if (front) {
        s.Rect(cx - 3.0f, headY - 1.0f, cx + 3.0f, headY + 3.5f, kW2);
        for (int i = -2; i <= 2; i += 2) s.Rect(cx + static_cast<float>(i) - 0.5f, headY - 1.0f, cx + static_cast<float>(i) + 0.5f, headY + 3.5f, kG2);
    } else {
        s.Rect(cx - 4.0f, headY - 1.0f, cx + 4.0f, headY + 1.0f, kG1);
    }
    s.Outline(kInk);
}

void WriteGoalieStrip(GenContext& ctx, const char* file, int cells, bool front, bool save) {
    Canvas canvas(kGoalieW * cells, kGoalieH);
    for (int cell = 0; cell < cells; ++cell) {
        PixelSprite s(kGoalieW, kGoalieH);
        DrawGoalie(s, front, cell, save);
        s.BlitTo(canvas, cell * kGoalieW, 0);
    }
    canvas.SavePng(ctx, std::string("gfx/goalies/") + file);
}

// A seated player seen from above, facing the ice to his left: the "bench"
// scheme (jersey light and dark, trim light and dark) with the skin key.
void WriteBench(GenContext& ctx) {
    constexpr Rgba kJ0{238, 238, 238, 255}, kJ1{176, 176, 176, 255}, kT0{61, 80, 140, 255}, kT1{32, 55, 107, 255};
    PixelSprite s(12, 11);
    s.Rect(0, 0, 12, 11, Rgba{40, 42, 50, 255});  // the bench seat
    s.Rect(0, 9, 12, 11, Rgba{70, 52, 36, 255});
    s.Ellipse(6.5f, 5.5f, 4.5f, 4.0f, kJ0);       // shoulders
    s.Rect(8.0f, 2.0f, 11.0f, 9.0f, kJ1);
    s.Rect(2.0f, 4.0f, 11.0f, 5.0f, kT1);          // the shoulder yoke
    s.Ellipse(5.5f, 5.5f, 2.6f, 2.6f, kT0);       // helmet
    s.Rect(2.5f, 4.5f, 4.5f, 6.5f, kSkin);         // face toward the ice
    s.Rect(1.0f, 8.0f, 4.0f, 9.0f, kWood);         // a stick resting
    Canvas canvas(12, 11);
    s.BlitTo(canvas, 0, 0);
    canvas.SavePng(ctx, "gfx/skaters/bench.png");
}

void WriteFallDown(GenContext& ctx) {
    Canvas canvas(kCellW * 3, kCellH);
    for (int cell = 0; cell < 3; ++cell) {
        PixelSprite s(kCellW, kCellH);
        const float cx = kCellW / 2.0f;
        s.Ellipse(cx, kFeetY, 14.0f, 4.0f, kShadow);
        const float tilt = static_cast<float>(cell) * 0.45f;  // toppling, then down
        const float headX = cx - 4.0f - 12.0f * tilt, headY = kFeetY - 22.0f + 16.0f * tilt;
        s.Line(cx + 2.0f, kFeetY - 2.0f, cx + 8.0f, kFeetY - 1.0f, 3.6f, kFallen.s0);
        s.Line(cx - 1.0f, kFeetY - 3.0f, cx + 5.0f + 4.0f * tilt, kFeetY - 4.0f + 2.0f * tilt, 3.6f, kFallen.s0);
        s.Line(cx + 1.0f, kFeetY - 6.0f, headX + 3.0f, headY + 3.0f, 9.0f, kFallen.p0);
        s.Line(cx + 2.0f, kFeetY - 6.0f, headX + 4.0f, headY + 5.0f, 3.0f, kFallen.p1);
        s.Ellipse(headX, headY, 4.2f, 4.2f, kFallen.s0);
        s.Ellipse(headX - 0.8f, headY + 1.0f, 2.4f, 2.2f, kFallen.skin);
        s.Line(cx + 4.0f, kFeetY - 10.0f + 4.0f * tilt, cx + 16.0f, kFeetY - 2.0f, 1.6f, kWood);
        s.Outline(kInk);
        s.BlitTo(canvas, cell * kCellW, 0);
    }
    canvas.SavePng(ctx, "gfx/actions/fall_down.png");
}

void WriteStars(GenContext& ctx) {
    constexpr int kW = 48, kH = 20;
    Canvas canvas(kW * 2, kH);
    const Rgba tint[2] = {{255, 204, 40, 255}, {210, 220, 236, 255}};  // cell 0 gold, cell 1 silver
    for (int cell = 0; cell < 2; ++cell) {
        const float cx = static_cast<float>(cell * kW) + kW / 2.0f, cy = kH / 2.0f;
        for (int ring = 0; ring < 4; ++ring) {
            const Rgba c{tint[cell].r, tint[cell].g, tint[cell].b, static_cast<uint8_t>(40 + ring * 30)};
            canvas.FillEllipse(cx, cy, 23.0f - static_cast<float>(ring) * 4.0f, 9.5f - static_cast<float>(ring) * 1.6f, c);
        }
        std::vector<SDL_FPoint> star;
        for (int i = 0; i < 10; ++i) {
            const float a = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f, r = i % 2 == 0 ? 7.0f : 3.0f;
            star.push_back({cx + std::cos(a) * r * 1.4f, cy + std::sin(a) * r * 0.8f});
        }
        canvas.FillPolygon(star, Rgba{255, 255, 255, 230});
    }
    canvas.SavePng(ctx, "gfx/skaters/stars.png");
}

void WriteHat(GenContext& ctx) {
    Canvas canvas(32, 32);
    canvas.FillEllipse(16, 18, 14, 10, Rgba{24, 26, 34, 255});    // brim
    canvas.FillEllipse(16, 14, 10, 9, Rgba{196, 30, 40, 255});    // crown
    canvas.FillEllipse(14, 12, 4, 3, Rgba{236, 96, 100, 255});    // shine
    canvas.FillCircle(16, 13, 1.6f, Rgba{250, 250, 250, 255});    // button
    canvas.SavePng(ctx, "gfx/ceremony/hat.png");
}

}  // namespace

VELMORA_ASSET_GENERATOR(GenerateMatchSprites) {
    for (const rink::SkaterStrip& strip : rink::kSkaterStrips) {
        for (const StripHeading& h : kHeadings) {
            if (strip.animId == h.animId) WriteSkaterStrip(ctx, strip, h.hx, h.hy, strip.animId == "idle");
        }
    }
    {
        Canvas canvas(kCellW * rink::kStickUpStrip.cells, kCellH);
        for (int cell = 0; cell < rink::kStickUpStrip.cells; ++cell) {
            PixelSprite s(kCellW, kCellH);
            Pose p{0.2f, 0.98f, static_cast<float>(cell) * 2.0f, 0.0f, true, static_cast<float>(cell) * -1.0f};
            DrawSkaterFigure(s, p, kBase);
            s.BlitTo(canvas, cell * kCellW, 0);
        }
        canvas.SavePng(ctx, "gfx/skaters/base/" + std::string(rink::kStickUpStrip.file));
    }
    {
        // The shooting poses, facing right: the stick drawn back over the
        // shoulder, then swung through to the blade on the ice. Square
        // cells, the figure centred, so a preview finds its frames by the
        // strip's width over its height.
        constexpr int kShootCells = 4;
        Canvas canvas(kCellH * kShootCells, kCellH);
        const Pose poses[kShootCells] = {{0.9f, 0.3f, 0.0f, 0.0f, true, 0.0f},
                                         {0.9f, 0.3f, 2.0f, 0.0f, true, 0.0f},
                                         {1.0f, 0.2f, 0.5f * kPi, 3.0f, false, 0.0f},
                                         {1.0f, 0.0f, 1.5f * kPi, 5.0f, false, 1.0f}};
        for (int cell = 0; cell < kShootCells; ++cell) {
            PixelSprite s(kCellW, kCellH);
            DrawSkaterFigure(s, poses[cell], kBase);
            s.BlitTo(canvas, cell * kCellH + (kCellH - kCellW) / 2, 0);
        }
        canvas.SavePng(ctx, "gfx/skaters/base/shooting.png");
    }
    WriteGoalieStrip(ctx, "idle_front.png", 3, true, false);
    WriteGoalieStrip(ctx, "idle_back.png", 3, false, false);
    WriteGoalieStrip(ctx, "save_front.png", 4, true, true);
    WriteGoalieStrip(ctx, "save_back.png", 3, false, true);
    WriteBench(ctx);
    WriteFallDown(ctx);
    WriteStars(ctx);
    WriteHat(ctx);
}

}  // namespace assetgen
