// What the main menu and the shell read besides the splash: the menu emblem
// (4:3, drawn over the menu background, which the shell generator already
// makes as gfx/default-bkg.jpg) and a small controller mapping file of ours.
#include "assetgen/assetGen.h"

#include <cmath>
#include <vector>

namespace assetgen {

namespace {

// A shield outline: flat top with rounded shoulders, sides curving to a point.
std::vector<SDL_FPoint> Shield(float cx, float top, float halfWidth, float height) {
    std::vector<SDL_FPoint> p;
    const float shoulder = height * 0.08f;
    p.push_back({cx - halfWidth + shoulder, top});
    p.push_back({cx + halfWidth - shoulder, top});
    p.push_back({cx + halfWidth, top + shoulder});
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // The side bows outward a little, then closes to the point.
        const float x = cx + halfWidth * (1.0f - t * t) * (1.0f + 0.06f * std::sin(t * 3.14159f));
        p.push_back({x, top + shoulder + (height - shoulder) * t});
    }
    for (int i = steps; i >= 0; --i) {
        const float t = static_cast<float>(i) / steps;
        const float x = cx - halfWidth * (1.0f - t * t) * (1.0f + 0.06f * std::sin(t * 3.14159f));
        p.push_back({x, top + shoulder + (height - shoulder) * t});
    }
    p.push_back({cx - halfWidth, top + shoulder});
    return p;
}

void DrawEmblem(Canvas& c) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, top = h * 0.04f, height = h * 0.92f, half = h * 0.36f;
    c.FillPolygon(Shield(cx, top, half + 14, height + 20), {245, 248, 252, 255});  // white rim
    c.FillPolygon(Shield(cx, top + 10, half, height), {16, 30, 62, 255});          // navy field
    // A red band across the upper third, with a gold rule under it.
    c.FillPolygon({{cx - half, top + height * 0.22f}, {cx + half, top + height * 0.22f},
                   {cx + half * 0.97f, top + height * 0.36f}, {cx - half * 0.97f, top + height * 0.36f}},
                  {200, 30, 40, 255});
    c.FillRect(static_cast<int>(cx - half * 0.96f), static_cast<int>(top + height * 0.36f),
               static_cast<int>(half * 1.92f), static_cast<int>(h * 0.012f), {255, 220, 0, 255});
    c.TextFit("VELMORA", static_cast<int>(cx - half * 0.85f), static_cast<int>(top + height * 0.225f),
              static_cast<int>(half * 1.7f), static_cast<int>(height * 0.13f), {245, 248, 252, 255});
    // Crossed sticks over a puck.
    const float sy = top + height * 0.46f, ey = top + height * 0.76f, spread = half * 0.55f;
    c.Line(cx - spread, sy, cx + spread * 0.7f, ey, h * 0.03f, {230, 214, 170, 255});
    c.Line(cx + spread, sy, cx - spread * 0.7f, ey, h * 0.03f, {230, 214, 170, 255});
    c.Line(cx + spread * 0.7f, ey, cx + spread * 1.05f, ey, h * 0.035f, {230, 214, 170, 255});
    c.Line(cx - spread * 0.7f, ey, cx - spread * 1.05f, ey, h * 0.035f, {230, 214, 170, 255});
    c.FillEllipse(cx, top + height * 0.70f, half * 0.22f, half * 0.09f, {8, 8, 12, 255});
    c.FillEllipse(cx, top + height * 0.685f, half * 0.22f, half * 0.09f, {40, 40, 48, 255});
    // Three gold stars near the point.
    for (int i = -1; i <= 1; ++i) {
        c.FillCircle(cx + static_cast<float>(i) * half * 0.18f, top + height * 0.86f - (i == 0 ? h * 0.015f : 0.0f),
                     h * 0.014f, {255, 220, 0, 255});
    }
}

// One mapping line per pad layout we test with. The GUIDs are our own, so
// these never shadow SDL's built-in mappings for real devices.
const char* const kControllerDb =
    "# Velmora controller mappings (SDL game-controller format).\n"
    "# SDL's built-in mappings cover common pads; a user copy in\n"
    "# data/custom/gamecontrollerdb.txt replaces this file.\n"
    "0300000056454c4d4f52415041440000,Velmora Reference Pad,a:b0,b:b1,x:b2,y:b3,back:b6,guide:b8,start:b7,"
    "leftstick:b9,rightstick:b10,leftshoulder:b4,rightshoulder:b5,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,"
    "dpright:h0.2,leftx:a0,lefty:a1,rightx:a3,righty:a4,lefttrigger:a2,righttrigger:a5,platform:Linux,\n";

}  // namespace

VELMORA_ASSET_GENERATOR(GenerateMenuData) {
    {
        Canvas emblem(960, 720);
        DrawEmblem(emblem);
        emblem.SavePng(ctx, "gfx/qel-emblem.png");
    }
    WriteTextIfChanged(ctx, "gamecontrollerdb.txt", kControllerDb);
}

}  // namespace assetgen
