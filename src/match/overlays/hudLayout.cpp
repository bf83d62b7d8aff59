// Placing the heads-up layer's chips, banners and panels on the window.
#include "match/overlays/hudLayout.h"

#include <algorithm>

#include "match/overlays/hudPanels.h"

namespace hud {

namespace {

// Callers add up in 64 bits and narrow only here. The bound of 2^30 leaves room to add two clamped
// values in 32 bits without overflow.
std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -(1LL << 30), 1LL << 30));
}

// Pixels kept between a chip and the banner under it.
constexpr std::int32_t kBannerGap = 4;

}  // namespace

std::int32_t ChipHeight(const HudPanel& panel, int fontHeight, int height) {
    const std::int64_t skin = Scale(panel.rect.h, height);
    // The text sits text.y below the chip's top; as much room is left under it.
    const std::int64_t text = fontHeight > 0 ? 2LL * Scale(panel.text.y, height) + fontHeight : 0;
    // With a scaled text offset of 6 and a 20 pixel font the text needs 32 pixels, so a 24 pixel
    // skin panel grows to 32 and a 40 pixel one stays. A font height of zero or less leaves the
    // skin's height alone.
    return Clamp32(std::max(skin, text));
}

Box ChipBox(const HudPanel& panel, const Box& bar, int textWidth, int fontHeight, int height, int width) {
    // The text gets 24 reference units of side room in total; a negative text width counts as
    // zero.
    const std::int64_t minW = static_cast<std::int64_t>(Scale(24, height)) + std::max(0, textWidth);
    const std::int64_t g = Scale(panel.rect.w, height);
    std::int64_t left = 0, right = 0, top = 0;
    if (panel.barRelative) {
        // A bar-relative chip hangs from a single point, so left and right coincide and the
        // panel's width acts only as a minimum. A window-placed chip has two distinct edges to
        // grow from.
        left = right = static_cast<std::int64_t>(bar.x) + Scale(panel.rect.x, height);
        top = static_cast<std::int64_t>(bar.y) + Scale(panel.rect.y, height);
    } else {
        const Box b = Resolve(panel.rect, width, height);
        left = b.x;
        top = b.y;
        right = left + g;
    }
    const std::int64_t chipW = std::max(minW, g);
    std::int64_t chipX = left;
    // With left 100, right 180 and a chip 120 wide, plain growth puts x at 100, growLeft at 60,
    // growCentered at 40, and both switches together at 120, centred on the right edge.
    if (panel.growCentered) chipX = (panel.growLeft ? right : left) - chipW / 2;
    else if (panel.growLeft) chipX = right - chipW;
    return Box{Clamp32(chipX), Clamp32(top), Clamp32(chipW), ChipHeight(panel, fontHeight, height)};
}

BannerStack BannerStackFor(const HudTheme& theme, int lineFontHeight, int bannerFontHeight, int width, int height) {
    const Box bar = Resolve(theme.bar.rect, width, height);
    // Only the top and height are used here, and neither depends on the text, so a text width of 0
    // will do. The same holds for the chips measured below.
    const Box first = ChipBox(theme.banner, bar, 0, bannerFontHeight, height, width);
    std::int64_t top = first.y;
    // A banner never covers a line chip: the stack starts under the lower one.
    for (const HudPanel* line : {&theme.lineAway, &theme.lineHome}) {
        if (!PanelShown(*line, width)) continue;
        const Box chip = ChipBox(*line, bar, 0, lineFontHeight, height, width);
        // Taking the maximum keeps the skin's own banner position whenever it already lies below
        // the chips.
        top = std::max<std::int64_t>(top, static_cast<std::int64_t>(chip.y) + chip.h + Scale(kBannerGap, height));
    }
    // A skin step smaller than a banner plus the gap is widened, so that consecutive banners do
    // not overlap when the font makes them taller.
    const std::int64_t step = std::max<std::int64_t>(Scale(theme.bannerStep, height),
                                                     static_cast<std::int64_t>(first.h) + Scale(kBannerGap, height));
    return BannerStack{Clamp32(top), Clamp32(step)};
}

Box FlankPlate(const HudPanel& panel, int lineHeight, int rows, int width, int height) {
    Box b = Resolve(panel.rect, width, height);
    // Seven rows of 20 pixels with a scaled padding of 8 need 156 pixels. The plate keeps its top
    // edge and never gets shorter than the skin's box.
    const std::int64_t full = 2LL * Scale(8, height) + static_cast<std::int64_t>(std::max(0, lineHeight)) * rows;
    b.h = Clamp32(std::max<std::int64_t>(b.h, full));
    return b;
}

std::int32_t HudBottom(const HudTheme& theme, bool withBar, int lineFontHeight, int flankLineHeight, int width,
                       int height) {
    std::int64_t bottom = 0;
    const Box bar = Resolve(theme.bar.rect, width, height);
    // A hidden bar adds no rows itself, but its box is still needed below as the reference point
    // of bar-relative chips.
    if (withBar && theme.bar.visible) bottom = std::max<std::int64_t>(bottom, static_cast<std::int64_t>(bar.y) + bar.h);
    if (withBar) {
        for (const HudPanel* line : {&theme.lineAway, &theme.lineHome}) {
            if (!PanelShown(*line, width)) continue;
            const Box chip = ChipBox(*line, bar, 0, lineFontHeight, height, width);
            bottom = std::max<std::int64_t>(bottom, static_cast<std::int64_t>(chip.y) + chip.h);
        }
    }
    for (const HudPanel* flank : {&theme.flankAway, &theme.flankHome}) {
        if (!PanelShown(*flank, width)) continue;
        // Measured with the fullest panel rather than the current number of rows, so the result
        // does not change as players come and go.
        const Box plate = FlankPlate(*flank, flankLineHeight, kFlankRowsMost, width, height);
        bottom = std::max<std::int64_t>(bottom, static_cast<std::int64_t>(plate.y) + plate.h);
    }
    return Clamp32(std::max<std::int64_t>(0, bottom));
}

std::int32_t HudFloorRows(const HudTheme& theme, bool withBar, int penaltyFontHeight, int width, int height) {
    if (!withBar || height <= 0) return 0;
    const Box bar = Resolve(theme.bar.rect, width, height);
    std::int64_t rows = 0;
    for (const HudPanel* chip : {&theme.penaltyAway, &theme.penaltyHome}) {
        if (!PanelShown(*chip, width)) continue;
        // The test below compares the chip's vertical centre with the window's middle, doubled to
        // stay in integers. At height 720 a chip at y 650, 40 high, gives 1340 and counts,
        // covering 70 rows.
        const Box b = ChipBox(*chip, bar, 0, penaltyFontHeight, height, width);
        // A chip the skin hangs from the top lies in the rows above.
        if (2LL * b.y + b.h < height) continue;
        rows = std::max<std::int64_t>(rows, static_cast<std::int64_t>(height) - b.y);
    }
    // A chip placed below the window would give a negative count and one starting above it more
    // than the height; both are cut to the window.
    return Clamp32(std::clamp<std::int64_t>(rows, 0, height));
}

}  // namespace hud
