// What the shell shows before any screen: the window icon, the splash
// background and logo, and the UI font.
#include "assetgen/assetGen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {

// An ice surface seen from above: blue-white gradient, boards, centre line,
// blue lines and the centre circle. Shared by the splash background.
void DrawIceBackdrop(Canvas& c) {
    c.VerticalGradient({18, 34, 62, 255}, {6, 12, 26, 255});
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The rink, slightly inset, with rounded corners.
    const float inset = w * 0.06f, top = h * 0.16f, bottom = h * 0.84f, r = h * 0.14f;
    Rgba ice{214, 228, 240, 255};
    c.FillRect(static_cast<int>(inset + r), static_cast<int>(top), static_cast<int>(w - 2 * inset - 2 * r),
               static_cast<int>(bottom - top), ice);
    c.FillRect(static_cast<int>(inset), static_cast<int>(top + r), static_cast<int>(w - 2 * inset),
               static_cast<int>(bottom - top - 2 * r), ice);
    for (float cx : {inset + r, w - inset - r})
        for (float cy : {top + r, bottom - r}) c.FillCircle(cx, cy, r, ice);
    const int lineW = std::max(4, static_cast<int>(w / 320));
    c.FillRect(static_cast<int>(w / 2) - lineW, static_cast<int>(top), lineW * 2, static_cast<int>(bottom - top),
               {200, 30, 40, 230});
    for (float x : {w * 0.36f, w * 0.64f})
        c.FillRect(static_cast<int>(x) - lineW, static_cast<int>(top), lineW * 2, static_cast<int>(bottom - top),
                   {30, 70, 190, 230});
    const float cr = h * 0.11f;
    c.FillCircle(w / 2, h / 2, cr, {30, 70, 190, 220});
    c.FillCircle(w / 2, h / 2, cr - lineW, ice);
    c.FillCircle(w / 2, h / 2, static_cast<float>(lineW) * 2.0f, {30, 70, 190, 255});
    // A dark veil so the logo and menus read well on top.
    c.FillRect(0, 0, c.width(), c.height(), {0, 0, 0, 110});
}

}  // namespace

VELMORA_ASSET_GENERATOR(GenerateShellAssets) {
    {
        Canvas icon(64, 64);
        icon.FillCircle(32, 32, 30, {20, 40, 80, 255});
        icon.FillCircle(32, 32, 26, {230, 238, 246, 255});
        icon.FillEllipse(32, 40, 14, 6, {20, 20, 24, 255});  // the puck
        icon.Line(14, 12, 38, 34, 5, {200, 30, 40, 255});     // the stick
        icon.Line(38, 34, 50, 34, 5, {200, 30, 40, 255});
        icon.SavePng(ctx, "gfx/icon.png");
    }
    {
        Canvas bkg(1920, 1080);
        DrawIceBackdrop(bkg);
        bkg.SaveJpg(ctx, "gfx/default-bkg.jpg");
    }
    {
        Canvas logo(1200, 360);
        logo.FillEllipse(600, 180, 590, 170, {12, 22, 44, 235});
        logo.FillEllipse(600, 180, 574, 156, {200, 30, 40, 255});
        logo.FillEllipse(600, 180, 560, 142, {12, 22, 44, 255});
        logo.TextFit("VELMORA", 150, 70, 900, 190, {245, 248, 252, 255});
        logo.TextFit("ICE HOCKEY", 400, 262, 400, 50, {255, 220, 0, 255});
        logo.SavePng(ctx, "gfx/pellwick-logo.png");
    }
    const std::filesystem::path font = SystemFontPath();
    if (font.empty()) {
        std::fprintf(stderr, "assetgen: no DejaVu font found (install fonts-dejavu-core)\n");
        ++ctx.failures;
    } else {
        CopyFileIfChanged(ctx, font, "gfx/fonts/GF-VarkoNarrow.TTF");
        const std::filesystem::path licence = "/usr/share/doc/fonts-dejavu-core/copyright";
        std::error_code ec;
        if (std::filesystem::exists(licence, ec)) CopyFileIfChanged(ctx, licence, "gfx/fonts/LICENSE-DejaVu.txt");
    }
}

}  // namespace assetgen
