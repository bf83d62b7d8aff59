// The two rinks and the layout and view derived from them.
#include <gtest/gtest.h>

#include "match/rinkGeometry.h"

namespace {

// DescribeRink goes first because the layout is scaled by the rink width it sets. The screen size
// matters to the view: the scale, the offset and the camera.
RinkGeometry Laid(RinkType type, int width, int height) {
    RinkGeometry g;
    DescribeRink(g, type);
    LayOutRink(g, width, height);
    return g;
}

// These numbers are in the image's own units, not screen pixels, so they hold for any screen size.
TEST(RinkGeometry, NorthAmericanRinkHasTheStockLines) {
    const RinkGeometry g = Laid(RinkType::NorthAmerican, 1920, 1080);
    EXPECT_FLOAT_EQ(g.rinkWidthFeet, 85.0f);
    EXPECT_EQ(g.rinkImagePath, "./assets/gfx/rinks/rink.png");
    EXPECT_STREQ(g.rinkTextureKey, "rink");
    // The centre is at 258, not at 260, half of the 520-wide image. Code that needs the middle of
    // the ice has to use centerX.
    EXPECT_FLOAT_EQ(g.centerX, 258.0f);
    EXPECT_FLOAT_EQ(g.centerY, 378.7f);
    EXPECT_FLOAT_EQ(g.nets[0].goalLineY, 95.0f);
    EXPECT_TRUE(g.nets[0].facesDown);
    EXPECT_FLOAT_EQ(g.nets[1].goalLineY, 663.6f);
    EXPECT_FALSE(g.nets[1].facesDown);
    // The posts stand 18 to each side of the centre: 258 - 18 = 240 and 258 + 18 = 276.
    EXPECT_FLOAT_EQ(g.nets[1].leftPostX, 240.0f);
    EXPECT_FLOAT_EQ(g.nets[1].rightPostX, 276.0f);
    EXPECT_FLOAT_EQ(g.endDots[0].pos.x, 140.0f);
    EXPECT_FLOAT_EQ(g.endDots[3].pos.x, 376.0f);
    EXPECT_FLOAT_EQ(g.endDots[3].pos.y, 596.45f);
    EXPECT_FLOAT_EQ(g.neutralDots[2].pos.y, 435.5f);
}

TEST(RinkGeometry, InternationalRinkScalesEveryXAndKeepsEveryY) {
    const RinkGeometry na = Laid(RinkType::NorthAmerican, 1920, 1080);
    const RinkGeometry in = Laid(RinkType::International, 1920, 1080);
    // About 1.177, the ratio of the two image widths. Only x is stretched by it, so the wider rink
    // keeps its length.
    const float s = 612.0f / 520.0f;
    EXPECT_FLOAT_EQ(in.rinkWidthScale, s);
    EXPECT_FLOAT_EQ(in.rinkImageWidth, 612.0f);
    EXPECT_FLOAT_EQ(in.rinkWidthFeet, 100.0f);
    EXPECT_EQ(in.rinkImagePath, "./assets/gfx/rinks/rink-intl.png");
    EXPECT_FLOAT_EQ(in.boxLineX, na.boxLineX * s);
    EXPECT_FLOAT_EQ(in.benchLineX, na.benchLineX * s);
    EXPECT_FLOAT_EQ(in.centerX, na.centerX * s);
    EXPECT_FLOAT_EQ(in.centerDot.pos.x, na.centerDot.pos.x * s);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(in.endDots[i].pos.x, na.endDots[i].pos.x * s) << i;
        EXPECT_FLOAT_EQ(in.neutralDots[i].pos.x, na.neutralDots[i].pos.x * s) << i;
        EXPECT_FLOAT_EQ(in.endDots[i].pos.y, na.endDots[i].pos.y) << i;
        EXPECT_FLOAT_EQ(in.neutralDots[i].pos.y, na.neutralDots[i].pos.y) << i;
    }
    EXPECT_FLOAT_EQ(in.iceTopY, na.iceTopY);
    EXPECT_FLOAT_EQ(in.iceBottomY, na.iceBottomY);
    EXPECT_FLOAT_EQ(in.centerY, na.centerY);
    EXPECT_FLOAT_EQ(in.blueLineY[0], na.blueLineY[0]);
    EXPECT_FLOAT_EQ(in.netY[1], na.netY[1]);
    // The nets move with the centre but keep their width.
    EXPECT_FLOAT_EQ(in.nets[0].leftPostX, in.centerX - 18.0f);
    // Scaled like the dots, the half width would be about 21.2 and the goal would be easier to hit
    // on the wide rink.
    EXPECT_FLOAT_EQ(in.nets[0].rightPostX, in.centerX + 18.0f);
    // Sprites grow by half of the rink's extra width, here to about 1.088.
    EXPECT_FLOAT_EQ(in.spriteScale, (s - 1.0f) * 0.5f + 1.0f);
}

TEST(RinkGeometry, ViewFitsTheImageToTheScreenWidth) {
    const RinkGeometry g = Laid(RinkType::NorthAmerican, 1920, 1080);
    // The width alone sets the scale, about 3.69, and both axes share it so the image is not
    // distorted. The 718 units of height become about 2651 pixels, more than the screen shows,
    // which is why there is a camera.
    const float scale = 1920.0f / 520.0f;
    EXPECT_FLOAT_EQ(g.renderScale[0], scale);
    EXPECT_FLOAT_EQ(g.renderScale[1], scale);
    EXPECT_FLOAT_EQ(g.rinkPixelWidth, 1920.0f);
    EXPECT_FLOAT_EQ(g.rinkPixelHeight, 718.0f * scale);
    EXPECT_FLOAT_EQ(g.rinkOffsetX, 0.0f);
    // Centred on the middle of the image, within the image.
    EXPECT_FLOAT_EQ(g.cameraY, 718.0f * scale / 2.0f - 540.0f);
}

TEST(RinkGeometry, AScreenTallerThanTheRinkDoesNotScroll) {
    // At a scale of 1 the rink is 718 high, and centring would put the camera at 359 - 1000 =
    // -641; it is held at 0 instead.
    const RinkGeometry g = Laid(RinkType::NorthAmerican, 520, 2000);
    EXPECT_FLOAT_EQ(g.cameraY, 0.0f);
    EXPECT_FLOAT_EQ(g.rinkOffsetX, 0.0f);
}

TEST(RinkGeometry, ANonPositiveScreenSizeStillGivesAPositiveScale) {
    const RinkGeometry g = Laid(RinkType::International, 0, -5);
    // A width of 0 would otherwise give a scale of 0, which breaks any division by it; the
    // fallback is 1.
    EXPECT_FLOAT_EQ(g.renderScale[0], 1.0f);
    EXPECT_GE(g.cameraY, 0.0f);
}

}  // namespace
