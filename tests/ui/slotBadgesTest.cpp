// The star, flame and snowflake marks on a software renderer: their colours
// at the points the shapes must cover, the form mark's place after a star,
// and nothing drawn at size 0.
#include <gtest/gtest.h>

#include <SDL.h>

#include "support/canvasFixture.h"
#include "ui/slotBadges.h"

namespace {

class SlotBadgesDraw : public testsupport::CanvasTest {
protected:
    void SetUp() override {
        MakeCanvas(120, 60);
        ClearCanvas(SDL_Color{0, 0, 0, 255});
    }
    int Lit() const {
        int n = 0;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) n += At(x, y).r != 0 || At(x, y).g != 0 || At(x, y).b != 0;
        return n;
    }
};

bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST_F(SlotBadgesDraw, GoldStarThenFlameOneThirdOfASquareAfterIt) {
    ui::DrawSlotBadges(renderer_, ui::SlotBadges{2, 1}, 10, 10, 20);
    // The star's centre and its upper spike; the box corners stay dark.
    EXPECT_TRUE(Same(At(20, 21), SDL_Color{255, 200, 40, 255}));
    EXPECT_TRUE(Same(At(20, 14), SDL_Color{255, 200, 40, 255}));
    EXPECT_TRUE(Same(At(10, 10), SDL_Color{0, 0, 0, 255}));
    EXPECT_TRUE(Same(At(29, 29), SDL_Color{0, 0, 0, 255}));
    // The flame starts at x + 20 + 6; its centre column is x' + 10, the
    // inner line below the top third, the outer colour at the widest rows.
    const int cx = 10 + 20 + 6 + 10;
    EXPECT_TRUE(Same(At(cx, 10 + 14), SDL_Color{255, 215, 80, 255}));
    EXPECT_TRUE(Same(At(cx - 6, 10 + 14), SDL_Color{255, 120, 30, 255}));
    EXPECT_TRUE(Same(At(cx, 10), SDL_Color{0, 0, 0, 255}));  // sin(0) is no width
}

TEST_F(SlotBadgesDraw, SilverStarAloneAndSnowflakeAloneAtX) {
    ui::DrawSlotBadges(renderer_, ui::SlotBadges{1, 0}, 0, 0, 20);
    EXPECT_TRUE(Same(At(10, 11), SDL_Color{235, 235, 235, 255}));
    EXPECT_TRUE(Same(At(36, 10), SDL_Color{0, 0, 0, 255}));  // no form mark

    ui::DrawSlotBadges(renderer_, ui::SlotBadges{0, 2}, 60, 20, 20);
    // Centre (70, 30), the vertical stroke and its one-pixel shadow to the right.
    EXPECT_TRUE(Same(At(70, 30), SDL_Color{150, 210, 255, 255}));
    EXPECT_TRUE(Same(At(71, 22), SDL_Color{150, 210, 255, 255}));
    EXPECT_TRUE(Same(At(70, 21), SDL_Color{150, 210, 255, 255}));
}

TEST_F(SlotBadgesDraw, NothingBelowSizeOneOrWithoutMarks) {
    ui::DrawSlotBadges(renderer_, ui::SlotBadges{2, 1}, 10, 10, 0);
    ui::DrawSlotBadges(renderer_, ui::SlotBadges{0, 0}, 10, 10, 20);
    ui::DrawSlotBadges(nullptr, ui::SlotBadges{2, 2}, 10, 10, 20);
    ui::DrawSlotBadges(renderer_, ui::SlotBadges{0, 1}, 10, 10, 1);  // a flame needs two rows
    EXPECT_EQ(Lit(), 0);
}

}  // namespace
