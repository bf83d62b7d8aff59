// The hat the crowd throws onto the ice after a hat trick: a dark ball cap
// seen from the side, drawn small and scaled by the match to 34 pixels.
#include "assetgen/assetGen.h"

#include <cmath>
#include <vector>

namespace assetgen {

VELMORA_ASSET_GENERATOR(GenerateMatchHat) {
    Canvas hat(64, 64);
    // The crown: the upper half of an ellipse.
    std::vector<SDL_FPoint> crown;
    for (int i = 0; i <= 24; ++i) {
        const float a = 3.14159265f + 3.14159265f * static_cast<float>(i) / 24.0f;
        crown.push_back({30.0f + 20.0f * std::cos(a), 36.0f + 18.0f * std::sin(a)});
    }
    hat.FillPolygon(crown, {28, 34, 52, 255});
    hat.FillRect(10, 32, 41, 5, {200, 30, 40, 255});                // the band
    hat.FillEllipse(46.0f, 37.5f, 15.0f, 3.5f, {16, 20, 32, 255});  // the peak, out to the right
    hat.FillCircle(30.0f, 18.5f, 2.5f, {230, 238, 246, 255});       // the button on top
    hat.SavePng(ctx, "gfx/ceremony/hat.png");
}

}  // namespace assetgen
