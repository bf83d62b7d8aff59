// Rink sizes and the layout derived from them.
#include "match/rinkGeometry.h"

#include <algorithm>

#include "match/rinkMarkings.h"

namespace mk = rink::markings;

// Splits the work in two: DescribeRink sets the size, image, boards and width scale of a rink
// type, and LayOutRink derives the lines, nets, dots and view from them. The layout reads the
// scale and image size, so it has to run again after the type changes. Only x positions are
// stretched for the wider rink; the y positions are the same for both types.
void DescribeRink(RinkGeometry& rink, RinkType type) {
    const bool intl = type == RinkType::International;
    rink.rinkType = intl ? RinkType::International : RinkType::NorthAmerican;
    rink.rinkWidthFeet = intl ? 100.0f : 85.0f;
    rink.rinkLengthFeet = 200.0f;
    rink.rinkTextureKey = "rink";
    rink.rinkImagePath = intl ? kIntlRinkImagePath : kRinkImagePath;
    rink.rinkImageWidth = intl ? 612.0f : 520.0f;
    rink.rinkImageHeight = 718.0f;
    const float s = intl ? kIntlWidthScale : 1.0f;
    rink.rinkWidthScale = s;
    rink.boxLineX = mk::kBoardsLeftX * s;
    rink.benchLineX = mk::kBoardsRightX * s;
    rink.iceTopY = mk::kIceTopY;
    rink.iceBottomY = 718.0f;
    rink.cornerRadius = mk::kCornerRadius;
}

void LayOutRink(RinkGeometry& rink, int width, int height) {
    const float s = rink.rinkWidthScale;
    const float cx = mk::kCenterX * s;
    rink.centerX = cx;
    rink.centerY = mk::kRedLineY;
    rink.blueLineY[0] = mk::kBlueLineY[0];
    rink.blueLineY[1] = mk::kBlueLineY[1];
    rink.netY[0] = mk::kGoalLineY[0];
    rink.netY[1] = mk::kGoalLineY[1];
    // Nets keep their size on the wider rink; only their centre moves.
    rink.nets[0] = {true, mk::kGoalLineY[0], cx - mk::kNetHalfWidth, cx + mk::kNetHalfWidth};
    rink.nets[1] = {false, mk::kGoalLineY[1], cx - mk::kNetHalfWidth, cx + mk::kNetHalfWidth};
    rink.centerDot.pos = {cx, mk::kRedLineY};
    // The offset widens with the rink, so the dots keep their share of its width on either side of
    // centre.
    const float dx = mk::kDotOffsetX * s;
    rink.endDots[0].pos = {cx - dx, mk::kEndDotY[0]};
    rink.endDots[1].pos = {cx + dx, mk::kEndDotY[0]};
    rink.endDots[2].pos = {cx - dx, mk::kEndDotY[1]};
    rink.endDots[3].pos = {cx + dx, mk::kEndDotY[1]};
    rink.neutralDots[0].pos = {cx - dx, mk::kNeutralDotY[0]};
    rink.neutralDots[1].pos = {cx + dx, mk::kNeutralDotY[0]};
    rink.neutralDots[2].pos = {cx - dx, mk::kNeutralDotY[1]};
    rink.neutralDots[3].pos = {cx + dx, mk::kNeutralDotY[1]};

    const float w = width > 0 ? static_cast<float>(width) : rink.rinkImageWidth;
    const float h = height > 0 ? static_cast<float>(height) : rink.rinkImageHeight;
    // The width alone sets the scale, for both axes: 1040 pixels over a 520 image give 2, and a
    // rink 1436 pixels tall.
    const float scale = w / rink.rinkImageWidth;
    rink.renderScale[0] = scale;
    rink.renderScale[1] = scale;
    // Sprites take half of the widening: a width scale of about 1.177 gives about 1.088.
    rink.spriteScale = (s - 1.0f) * 0.5f + 1.0f;
    rink.rinkPixelWidth = rink.rinkImageWidth * scale;
    rink.rinkPixelHeight = rink.rinkImageHeight * scale;
    rink.rinkOffsetX = std::max((w - rink.rinkPixelWidth) / 2.0f, 0.0f);
    // Starts centred: a 1436 pixel rink in an 800 pixel view scrolls 318. A view taller than the
    // rink makes both terms negative, and the outer max holds the scroll at 0.
    rink.cameraY = std::max(std::min(rink.rinkPixelHeight - h, rink.rinkImageHeight * scale / 2.0f - h / 2.0f), 0.0f);
}
