// The kept backdrop: a frame that copies the kept picture looks exactly as
// one that paints the layers, it paints again only for another key, and it
// paints straight onto a frame it cannot copy unchanged.
#include <gtest/gtest.h>

#include <vector>

#include "support/canvasFixture.h"
#include "ui/backdropCache.h"

namespace {

constexpr int kW = 160;
constexpr int kH = 90;

class BackdropCacheTest : public testsupport::CanvasTest {
protected:
    void SetUp() override {
        MakeCanvas(kW, kH);
        // A background of every shade and a logo of soft edges, as the
        // report frames lay them: the blends then touch every channel value.
        SDL_Surface* bg = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* logo = SDL_CreateRGBSurfaceWithFormat(0, 37, 29, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(bg, nullptr);
        ASSERT_NE(logo, nullptr);
        Fill(bg, [](int x, int y) { return SDL_Color{Uint8(x * 7), Uint8(y * 11), Uint8((x + y) * 3), 255}; });
        Fill(logo, [](int x, int y) { return SDL_Color{Uint8(200 + x), 40, Uint8(y * 8), Uint8((x * y * 5) % 256)}; });
        background_ = SDL_CreateTextureFromSurface(renderer_, bg);
        logo_ = SDL_CreateTextureFromSurface(renderer_, logo);
        SDL_FreeSurface(bg);
        SDL_FreeSurface(logo);
        ASSERT_NE(background_, nullptr);
        ASSERT_NE(logo_, nullptr);
        SDL_SetTextureBlendMode(logo_, SDL_BLENDMODE_BLEND);
    }
    void TearDown() override {
        if (background_ != nullptr) SDL_DestroyTexture(background_);
        if (logo_ != nullptr) SDL_DestroyTexture(logo_);
        CanvasTest::TearDown();
    }

    template <class F>
    static void Fill(SDL_Surface* s, F colourAt) {
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const SDL_Color c = colourAt(x, y);
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
            }
    }

    // The layers: frame colour, background, veil, a scaled faint logo at
    // logoX. They leave a blended draw state behind, as the real ones do.
    void Paint(int logoX) {
        ++paints_;
        SDL_SetRenderDrawColor(renderer_, 10, 20, 60, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 180);
        SDL_RenderFillRect(renderer_, nullptr);
        const SDL_Rect at{logoX, 9, 71, 70};
        SDL_SetTextureAlphaMod(logo_, 46);
        SDL_RenderCopy(renderer_, logo_, nullptr, &at);
        SDL_SetTextureAlphaMod(logo_, 255);
        SDL_SetRenderDrawColor(renderer_, 90, 200, 250, 60);
    }

    // The rest of a frame, drawn over the backdrop with the state it left.
    void Overlay() {
        const SDL_Rect bar{12, 40, 130, 11};
        SDL_RenderFillRect(renderer_, &bar);
    }

    std::vector<Uint32> Pixels() const {
        const Uint32* p = static_cast<const Uint32*>(surface_->pixels);
        return std::vector<Uint32>(p, p + static_cast<size_t>(surface_->pitch / 4) * kH);
    }

    // A frame drawn by the cache (or, off, painted), then the overlay.
    std::vector<Uint32> Frame(BackdropCache& cache, const char* key, int logoX, int w = kW, int h = kH) {
        ClearCanvas(SDL_Color{255, 0, 255, 255});  // whatever the last frame left
        cache.Draw(renderer_, w, h, key, [this, logoX] { Paint(logoX); });
        Overlay();
        return Pixels();
    }

    SDL_Texture* background_ = nullptr;
    SDL_Texture* logo_ = nullptr;
    int paints_ = 0;
};

TEST_F(BackdropCacheTest, CopiedFramesMatchThePaintedOnePixelForPixel) {
    BackdropCache off;
    off.SetEnabled(false);
    const std::vector<Uint32> painted = Frame(off, "a", 40);
    ASSERT_EQ(paints_, 1);

    BackdropCache cache;
    EXPECT_EQ(Frame(cache, "a", 40), painted) << "the frame that composes";
    EXPECT_TRUE(cache.Holds("a"));
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Frame(cache, "a", 40), painted) << "copy " << frame;
    EXPECT_EQ(paints_, 2) << "painted once by the cache";
}

TEST_F(BackdropCacheTest, AnotherKeyPaintsAgainAndClearForgets) {
    BackdropCache off;
    off.SetEnabled(false);
    const std::vector<Uint32> left = Frame(off, "x", 10);
    const std::vector<Uint32> right = Frame(off, "x", 80);
    ASSERT_NE(left, right);
    paints_ = 0;

    BackdropCache cache;
    EXPECT_EQ(Frame(cache, "left", 10), left);
    EXPECT_EQ(Frame(cache, "right", 80), right);
    EXPECT_EQ(Frame(cache, "right", 80), right);
    EXPECT_EQ(paints_, 2);
    EXPECT_FALSE(cache.Holds("left"));
    cache.Clear();
    EXPECT_TRUE(cache.Empty());
    EXPECT_EQ(Frame(cache, "right", 80), right);
    EXPECT_EQ(paints_, 3);
}

// A frame of another size than the window would be copied rescaled: it is
// painted every time, and looks as painted.
TEST_F(BackdropCacheTest, AFrameOfAnotherSizeThanTheWindowIsPaintedEachTime) {
    BackdropCache off;
    off.SetEnabled(false);
    const std::vector<Uint32> painted = Frame(off, "a", 40, kW / 2, kH / 2);
    BackdropCache cache;
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(cache, "a", 40, kW / 2, kH / 2), painted);
    EXPECT_EQ(paints_, 4);
    EXPECT_TRUE(cache.Empty());
}

TEST_F(BackdropCacheTest, NoRendererDrawsNothing) {
    BackdropCache cache;
    cache.Draw(nullptr, kW, kH, "a", [this] { Paint(0); });
    EXPECT_EQ(paints_, 0);
    EXPECT_TRUE(cache.Empty());
}

}  // namespace
