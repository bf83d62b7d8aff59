// The star, flame and snowflake marks on a software renderer: their colours
// at the points the shapes must cover, the form mark's place after a star,
// and nothing drawn at size 0.
#include <gtest/gtest.h>

#include <SDL.h>

#include "ui/slotBadges.h"

namespace {

class SlotBadgesDraw : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 120, 60, 32, SDL_PIXELFORMAT_RGBA8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Color At(int x, int y) const {
        const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
        return SDL_Color{r, g, b, a};
    }
    int Lit() const {
        int n = 0;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) n += At(x, y).r != 0 || At(x, y).g != 0 || At(x, y).b != 0;
        return n;
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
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
