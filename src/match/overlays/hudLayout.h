// Where the heads-up layer's chips land, without a renderer: a chip's box for
// its text, tall enough to hold the text; the banners stacked below the line
// chips so that no banner covers them; and how far down the top of the
// screen and up its bottom the layer reaches, which the camera keeps the
// ends of the ice clear of.
#pragma once

#include <cstdint>

#include "engine/hudTheme.h"
#include "match/overlays/hudResolve.h"

namespace hud {

// A chip's height in pixels: the panel's, or its text's offset above and
// below a text of fontHeight pixels when that is taller.
std::int32_t ChipHeight(const HudPanel& panel, int fontHeight, int height);

// The box of a chip whose text is textWidth pixels wide: its reference
// point from the bar (barRelative) or the window, grown to the text as the
// panel's growth switches say.
Box ChipBox(const HudPanel& panel, const Box& bar, int textWidth, int fontHeight, int height, int width);

// The status banners of a frame: where the first one's top lies (never over
// a line chip that the window shows) and how far each next one lies below.
struct BannerStack {
    std::int32_t firstTop = 0;  // window pixels
    std::int32_t step = 0;
};
BannerStack BannerStackFor(const HudTheme& theme, int lineFontHeight, int bannerFontHeight, int width, int height);

// The most rows a flank panel holds: its header, five skaters, the goalie.
inline constexpr int kFlankRowsMost = 7;
// A flank panel's plate: the skin's box, grown downwards to hold its rows of
// lineHeight pixels between two paddings.
Box FlankPlate(const HudPanel& panel, int lineHeight, int rows, int width, int height);

// Window pixels of the rows the heads-up layer covers at the top of the
// screen: the bar, the line chips and the fullest flank panels (withBar off
// in a drill, which shows only the flank panels).
std::int32_t HudBottom(const HudTheme& theme, bool withBar, int lineFontHeight, int flankLineHeight, int width,
                       int height);

// Window pixels of the rows the heads-up layer covers at the bottom of the
// screen: from the top of the higher penalty chip (a text of
// penaltyFontHeight pixels) that the skin lays in the lower half of the
// window down to the window's bottom; 0 in a drill (withBar off), which
// shows no penalty chip.
std::int32_t HudFloorRows(const HudTheme& theme, bool withBar, int penaltyFontHeight, int width, int height);

}  // namespace hud
