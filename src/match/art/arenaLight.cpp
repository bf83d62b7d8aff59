// The arena light's pixels; see arenaLight.h.
#include "match/art/arenaLight.h"

#include <algorithm>
#include <cmath>

namespace rink {

// One falloff g, 255 in the middle and 0 in the corners, drives both layers: the key's alpha
// follows g and the vignette's follows 255 - g, while their colours stay constant. When it returns
// false neither image has been touched.
bool BuildArenaLightPixels(int width, int height, int keyStrength, int vignette, RgbaImage& key, RgbaImage& vig) {
    if (width < 1 || height < 1) return false;
    const int w = width < 4 ? 1 : width >> 2;
    const int h = height <= 3 ? 1 : height >> 2;
    key.width = vig.width = w;
    key.height = vig.height = h;
    key.pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    vig.pixels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    const float keyScale = static_cast<float>(keyStrength) / 100.0f;
    const float vigScale = static_cast<float>(vignette) / 100.0f;
    for (int i = 0; i < h; ++i) {
        // A single row has no span to divide by; 0.5 puts it in the middle, where dv is 0.
        const float v = h > 1 ? static_cast<float>(i) / static_cast<float>(h - 1) : 0.5f;
        for (int j = 0; j < w; ++j) {
            const float u = w > 1 ? static_cast<float>(j) / static_cast<float>(w - 1) : 0.5f;
            const float du = 2.0f * u - 1.0f, dv = 2.0f * v - 1.0f;
            // Squared distance from the middle, halved so that a corner gives 1 and the middle of
            // an edge 0.5.
            const float d = (du * du + dv * dv) / 2.0f;
            int g = 0;
            if (d <= 0.0f) {
                g = 255;
            } else if (d < 1.0f) {
                const float t = 1.0f - d;
                // Smoothstep, flat at both ends: d = 0.5 gives s = 0.5 and g = 128, so a
                // keyStrength of 40 makes the key's alpha 51.
                const float s = (3.0f - 2.0f * t) * t * t;
                g = std::clamp(static_cast<int>(std::lround(s * 255.0f)), 0, 255);
            }
            std::uint8_t* k = key.pixels.data() + (static_cast<std::size_t>(i) * w + j) * 4;
            std::uint8_t* q = vig.pixels.data() + (static_cast<std::size_t>(i) * w + j) * 4;
            k[0] = 255, k[1] = 250, k[2] = 235;
            k[3] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(keyScale * static_cast<float>(g)), 0, 255));
            q[0] = 4, q[1] = 10, q[2] = 30;
            q[3] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(vigScale * static_cast<float>(255 - g)), 0, 255));
        }
    }
    return true;
}

}  // namespace rink
