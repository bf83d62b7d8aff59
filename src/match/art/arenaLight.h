// The arena light's two layers as pixels: a warm key light brightest in the
// middle and a cool vignette darkest in the corners, at a quarter of the
// screen's resolution, for the renderer to stretch over the whole screen.
#pragma once

#include "match/art/spriteRecolor.h"

namespace rink {

// Both layers for a logical screen of width x height (nothing when either is
// below 1). keyStrength and vignette are percents. A grid one column (or
// one row) wide takes its pixels from the middle of the screen.
bool BuildArenaLightPixels(int width, int height, int keyStrength, int vignette, RgbaImage& key, RgbaImage& vignetteOut);

}  // namespace rink
