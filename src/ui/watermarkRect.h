// Where a club's logo lies faintly behind a screen: scaled to a share of the
// screen's height, at most 92 % of its width, keeping its proportions,
// centred across and on a given height, and kept an eighteenth of the height
// clear of the top and the bottom. Worked out without a window.
#pragma once

#include "ui/cupRect.h"

namespace ui {

// The rectangle of a texW x texH logo on a width x height screen, `percent`
// of the height tall and centred on centreY (integer arithmetic throughout).
// An empty rectangle (w and h 0) when any size is 0 or less or the fitted
// logo comes out with no size.
CupRect WatermarkRect(int texW, int texH, int width, int height, int centreY, int percent);

// The screens' usual watermark: 78 % of the height, centred on half of it.
inline CupRect WatermarkRect(int texW, int texH, int width, int height) {
    return WatermarkRect(texW, texH, width, height, height / 2, 78);
}

}  // namespace ui
