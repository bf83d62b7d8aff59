// Rounded rectangles and discs on the software renderer: corners cut by the
// corner discs, a radius too large for the rectangle cut down to fit, none
// at all giving the plain rectangle, and the canvas left at the fill colour.
#include <gtest/gtest.h>

#include <vector>

#include "support/screenFixture.h"
#include "ui/canvas.h"

namespace {

class CanvasTest : public testsupport::ScreenTest {
protected:
    void Clear() {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // Whether the pixel holds the fill colour (pure red).
    bool Filled(int x, int y) {
        Uint32 v = 0;
        const SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA8888, &v, 4), 0);
        return v == 0xFF0000FFu;
    }
    static constexpr SDL_Color kRed{255, 0, 0, 255};
};

TEST_F(CanvasTest, RoundedRectCutsItsCorners) {
    Clear();
    ui::SdlCanvas canvas{renderer_};
    ui::FillRoundedRect(canvas, SDL_Rect{10, 10, 40, 20}, 6, kRed);
    EXPECT_EQ(canvas.colour.r, 255);
    EXPECT_EQ(canvas.colour.g, 0);
    EXPECT_FALSE(Filled(10, 10));
    EXPECT_FALSE(Filled(49, 10));
    EXPECT_FALSE(Filled(10, 29));
    EXPECT_FALSE(Filled(49, 29));
    EXPECT_FALSE(Filled(11, 12));
    EXPECT_TRUE(Filled(16, 10));  // the middle band's top edge
    EXPECT_TRUE(Filled(10, 16));  // the left band
    EXPECT_TRUE(Filled(49, 16));  // the right band
    EXPECT_TRUE(Filled(30, 20));
    EXPECT_TRUE(Filled(12, 12));  // inside the top-left corner disc
    EXPECT_FALSE(Filled(50, 20));
    EXPECT_FALSE(Filled(30, 30));
}

TEST_F(CanvasTest, OversizedRadiusShrinksToHalfTheShorterSide) {
    Clear();
    ui::SdlCanvas canvas{renderer_};
    ui::FillRoundedRect(canvas, SDL_Rect{10, 10, 40, 20}, 50, kRed);
    EXPECT_FALSE(Filled(10, 10));
    EXPECT_FALSE(Filled(11, 12));
    EXPECT_TRUE(Filled(10, 20));  // the corner discs meet at mid-height
    EXPECT_TRUE(Filled(49, 20));
    EXPECT_TRUE(Filled(30, 10));
    EXPECT_TRUE(Filled(30, 29));
}

TEST_F(CanvasTest, NoRadiusFillsThePlainRectangle) {
    Clear();
    ui::SdlCanvas canvas{renderer_};
    ui::FillRoundedRect(canvas, SDL_Rect{10, 10, 40, 20}, 0, kRed);
    EXPECT_TRUE(Filled(10, 10));
    EXPECT_TRUE(Filled(49, 29));
    EXPECT_FALSE(Filled(50, 29));
    EXPECT_FALSE(Filled(49, 30));
}

TEST_F(CanvasTest, DiscIsDrawnAsHorizontalLines) {
    Clear();
    ui::SdlCanvas canvas{renderer_};
    ui::FillCanvasDisc(canvas, 100, 100, 5, kRed);
    EXPECT_TRUE(Filled(95, 100));
    EXPECT_TRUE(Filled(105, 100));
    EXPECT_TRUE(Filled(100, 95));
    EXPECT_TRUE(Filled(100, 105));
    EXPECT_TRUE(Filled(103, 104));   // half-width 3 at dy 4
    EXPECT_FALSE(Filled(104, 104));
    EXPECT_FALSE(Filled(106, 100));
}

}  // namespace
