// The ceremony images: a gold trophy for the league champion and the three
// cup medals on their ribbons, drawn from shapes on transparent ground.
#include "assetgen/assetGen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

constexpr int kSize = 256;

Rgba Shade(Rgba c, float f) {
    auto s = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

// A cup with two handles, a stem and a two-step plinth.
void DrawTrophy(Canvas& c) {
    const Rgba gold{232, 182, 40, 255};
    const Rgba dark = Shade(gold, 0.62f);
    const Rgba light{255, 236, 150, 255};
    // Handles: half rings left and right of the bowl, drawn before it so the
    // bowl covers their inner ends.
    for (float side : {-1.0f, 1.0f}) {
        const float cx = 128.0f + side * 62.0f, cy = 84.0f;
        std::vector<SDL_FPoint> ring;
        for (int i = 0; i <= 32; ++i) {
            const float a = -1.5707963f + static_cast<float>(i) * 0.0981748f;
            ring.push_back({cx + side * 31.0f * std::cos(a), cy + 35.0f * std::sin(a)});
        }
        for (int i = 32; i >= 0; --i) {
            const float a = -1.5707963f + static_cast<float>(i) * 0.0981748f;
            ring.push_back({cx + side * 20.0f * std::cos(a), cy + 24.0f * std::sin(a)});
        }
        c.FillPolygon(ring, dark);
    }
    c.FillPolygon({{58, 40}, {198, 40}, {186, 96}, {164, 136}, {140, 152}, {116, 152}, {92, 136}, {70, 96}}, gold);
    c.FillPolygon({{72, 46}, {96, 46}, {98, 100}, {116, 142}, {98, 132}, {80, 100}}, light);
    c.FillPolygon({{168, 46}, {186, 46}, {178, 96}, {160, 132}, {150, 136}, {166, 98}}, dark);
    c.FillEllipse(128.0f, 40.0f, 70.0f, 10.0f, light);
    c.FillEllipse(128.0f, 41.0f, 62.0f, 6.0f, dark);
    // Stem and knot.
    c.FillRect(118, 150, 20, 34, dark);
    c.FillEllipse(128.0f, 166.0f, 18.0f, 7.0f, gold);
    // Plinth.
    c.FillPolygon({{90, 184}, {166, 184}, {174, 204}, {82, 204}}, gold);
    c.FillRect(72, 204, 112, 30, Rgba{70, 42, 22, 255});
    c.FillRect(72, 204, 112, 4, Rgba{110, 70, 40, 255});
    c.FillRect(98, 212, 60, 14, light);
    // A star on the bowl.
    std::vector<SDL_FPoint> star;
    for (int i = 0; i < 10; ++i) {
        const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
        const float r = i % 2 == 0 ? 20.0f : 8.5f;
        star.push_back({128.0f + r * std::cos(a), 90.0f + r * std::sin(a)});
    }
    c.FillPolygon(star, light);
}

// A disc with a raised rim, a star and the place number, on a V of ribbon.
void DrawMedal(Canvas& c, Rgba metal, const char* place, Rgba ribbon) {
    const Rgba ribbonDark = Shade(ribbon, 0.7f);
    c.FillPolygon({{70, 0}, {112, 0}, {150, 130}, {116, 142}}, ribbon);
    c.FillPolygon({{186, 0}, {144, 0}, {106, 130}, {140, 142}}, ribbonDark);
    c.FillRect(108, 118, 40, 22, Shade(metal, 0.6f));
    c.FillCircle(128.0f, 172.0f, 74.0f, Shade(metal, 0.55f));
    c.FillCircle(128.0f, 172.0f, 68.0f, metal);
    c.FillCircle(128.0f, 172.0f, 54.0f, Shade(metal, 0.8f));
    c.FillCircle(128.0f, 172.0f, 50.0f, metal);
    c.FillEllipse(104.0f, 146.0f, 22.0f, 12.0f, Rgba{255, 255, 255, 70});
    c.TextFit(place, 100, 138, 56, 68, Shade(metal, 0.45f));
}

}  // namespace

VELMORA_ASSET_GENERATOR(GenerateCeremonyImages) {
    {
        Canvas trophy(kSize, kSize);
        DrawTrophy(trophy);
        trophy.SavePng(ctx, "gfx/ceremony/trophy.png");
    }
    struct MedalStyle {
        const char* file;
        Rgba metal;
        const char* place;
        Rgba ribbon;
    };
    const MedalStyle medals[] = {
        {"gfx/ceremony/medal_gold.png", {236, 188, 44, 255}, "1", {200, 30, 40, 255}},
        {"gfx/ceremony/medal_silver.png", {196, 202, 212, 255}, "2", {30, 70, 190, 255}},
        {"gfx/ceremony/medal_bronze.png", {196, 120, 62, 255}, "3", {30, 130, 70, 255}},
    };
    for (const MedalStyle& m : medals) {
        Canvas medal(kSize, kSize);
        DrawMedal(medal, m.metal, m.place, m.ribbon);
        medal.SavePng(ctx, m.file);
    }
}

}  // namespace assetgen
