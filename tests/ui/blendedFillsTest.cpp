// The blended fill by hand: over every channel value its pixels are those
// of SDL's own blended fill, for every colour and rectangle, in the window's
// layout and in one with alpha; and a frame it cannot reach unchanged (a
// clip, a render target, a logical size, a viewport) is filled by SDL.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/canvasFixture.h"
#include "ui/blendedFills.h"

namespace {

// The width passes 256, so x & 255 in Pattern runs through a whole byte range along each row and
// starts again at x = 256.
constexpr int kW = 300;
constexpr int kH = 200;

// A picture in which each channel takes every value somewhere.
Uint32 Pattern(int x, int y) {
    // Pattern(10, 4), for example, has alpha 74, red 10, green (255 - 10 + 12) & 255 = 1 and blue
    // 4, so 0x4A0A0104. Past x = 255 the green term can go below zero, and the mask brings it back
    // into a byte: at (299, 0) it is -44, stored as 212.
    return (static_cast<Uint32>((x * 7 + y) & 255) << 24) | (static_cast<Uint32>(x & 255) << 16) |
           (static_cast<Uint32>((255 - x + y * 3) & 255) << 8) | static_cast<Uint32>(y & 255);
}

// Both ways of filling run on one software renderer over the same ground texture, so the two
// frames read back can be compared whole, pixel for pixel.
class BlendedFillsTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still runs.
    // The pointers start as null for that reason, and TearDown checks them.
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("fill", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        std::vector<Uint32> px(static_cast<std::size_t>(kW) * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) px[static_cast<std::size_t>(y) * kW + x] = Pattern(x, y);
        // ARGB8888 matches the way Pattern packs its word, alpha in the top byte and blue in the
        // lowest, so the vector uploads as it is with a pitch of kW * 4 bytes.
        ground_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
        ASSERT_NE(ground_, nullptr);
        SDL_UpdateTexture(ground_, nullptr, px.data(), kW * 4);
        // The ground has to replace the old frame. Its alpha differs from pixel to pixel, so a
        // blended copy would let the previous fill show through and the two frames would start
        // from different pictures.
        SDL_SetTextureBlendMode(ground_, SDL_BLENDMODE_NONE);
    }
    void TearDown() override {
        fills_.Clear();  // before the renderer that made its texture
        if (ground_ != nullptr) SDL_DestroyTexture(ground_);
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // The pattern under the fill, then the frame read back.
    std::vector<Uint32> Filled(const std::function<void()>& fill) {
        // The copy comes before the fill, so a fill starts from the pattern and not from the
        // result of the one before.
        SDL_RenderCopy(renderer_, ground_, nullptr, nullptr);
        fill();
        std::vector<Uint32> px(static_cast<std::size_t>(kW) * kH);
        // An EXPECT and not an ASSERT, because a fatal assertion needs a function returning void
        // and this one returns the pixels.
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4), 0);
        return px;
    }
    // The reference frame: SDL blends the rectangle itself, with the draw colour and blend mode
    // set first because SDL_RenderFillRect takes both from the renderer.
    std::vector<Uint32> BySdl(const SDL_Rect& rect, SDL_Color c) {
        // Capturing by reference is sound here because Filled calls the function before it
        // returns, while rect and c are still alive.
        return Filled([&] {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &rect);
        });
    }
    // The same rectangle and colour through fills_, which lives as long as the test. What one call
    // prepares is there for the next unless Clear() is called between them.
    std::vector<Uint32> ByFills(const SDL_Rect& rect, SDL_Color c) {
        return Filled([&] { fills_.Fill(renderer_, rect, c); });
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* ground_ = nullptr;
    BlendedFills fills_;
};

// byHand is what Prepared() must answer once the case has been filled from a cleared state.
struct FillCase {
    const char* what;
    SDL_Rect rect;
    SDL_Color colour;
    bool byHand;  // large enough, and with something to blend
};

// Whole frames are compared, so a pixel touched outside the rectangle fails as well as a wrong
// blend inside it. Two rectangles hang over the edges: {-40, -30, 200, 100} leaves 160 x 70 on
// screen and {210, 120, 200, 200} leaves 90 x 80.
TEST_F(BlendedFillsTest, FillsAsSdlsOwnBlendPixelForPixel) {
    const FillCase cases[] = {
        {"the scoreboard's plate", {20, 10, 260, 120}, {14, 16, 22, 235}, true},
        {"half off the top left", {-40, -30, 200, 100}, {0, 0, 0, 150}, true},
        {"off the bottom right", {210, 120, 200, 200}, {255, 220, 0, 190}, true},
        {"an odd width", {3, 50, 61, 37}, {17, 240, 129, 128}, true},
        {"all but clear", {0, 0, kW, kH}, {200, 100, 50, 1}, true},
        {"all but opaque", {0, 0, kW, kH}, {255, 255, 255, 254}, true},
        {"opaque", {40, 40, 120, 90}, {30, 200, 90, 255}, false},
        {"clear", {40, 40, 120, 90}, {30, 200, 90, 0}, false},
        {"small", {5, 5, 9, 9}, {90, 90, 250, 120}, false},
        {"empty", {5, 5, 0, 40}, {90, 90, 250, 120}, false},
        {"of negative width", {100, 5, -60, 40}, {90, 90, 250, 120}, false},
        {"outside the window", {kW + 5, 0, 200, 100}, {90, 90, 250, 120}, false},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case so that Prepared() below speaks for this case and not for an
        // earlier one.
        fills_.Clear();
        EXPECT_EQ(ByFills(c.rect, c.colour), BySdl(c.rect, c.colour));
        // Equal pixels cannot tell which path drew them, since SDL's own fill would match itself.
        // This checks that the fill was done by hand where it should be, and left to SDL for the
        // opaque, clear, small, empty and outside cases.
        EXPECT_EQ(fills_.Prepared(), c.byHand);
        // Left as SDL's fill leaves the renderer.
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_Color now{};
        SDL_GetRenderDrawBlendMode(renderer_, &mode);
        SDL_GetRenderDrawColor(renderer_, &now.r, &now.g, &now.b, &now.a);
        EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
        // SDL_Color has no comparison of its own, so the channels are compared as ints, which also
        // print as numbers and not as characters when they differ.
        EXPECT_EQ(std::vector<int>({now.r, now.g, now.b, now.a}),
                  std::vector<int>({c.colour.r, c.colour.g, c.colour.b, c.colour.a}));
    }
}

// There is no Clear() between the three sizes. The 300 x 200 fill follows a 60 x 40 one, and the
// 100 x 70 fill then runs after a larger one, so leftovers of another size must not show in the
// result.
TEST_F(BlendedFillsTest, TheScratchGrowsToEachLargerRectangleAndOffLeavesAllToSdl) {
    const SDL_Color veil{0, 0, 0, 150};
    for (const SDL_Rect& r : {SDL_Rect{10, 10, 60, 40}, SDL_Rect{0, 0, kW, kH}, SDL_Rect{30, 20, 100, 70}}) {
        SCOPED_TRACE(r.w);
        EXPECT_EQ(ByFills(r, veil), BySdl(r, veil));
    }
    fills_.SetEnabled(false);
    EXPECT_FALSE(fills_.Prepared());
    const SDL_Rect r{10, 10, 200, 100};
    // The size and colour equal those of the case half off the top left, which is filled by hand,
    // so being switched off is the one reason left for SDL to fill here. The pixels must still
    // come out.
    EXPECT_EQ(ByFills(r, veil), BySdl(r, veil));
    EXPECT_FALSE(fills_.Prepared()) << "off, SDL fills";
}

TEST_F(BlendedFillsTest, FramesItCannotReachUnchangedAreFilledBySdl) {
    // Each situation carries its own undo, so that one does not stay in force during the next.
    struct Situation {
        const char* what;
        std::function<void()> set;
        std::function<void()> reset;
    };
    // The target is as large as the window, so the same kW x kH readback fits it.
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    ASSERT_NE(target, nullptr);
    const SDL_Rect clip{30, 20, 100, 80};
    const SDL_Rect view{15, 10, kW - 40, kH - 30};
    const Situation situations[] = {
        {"a clip rectangle", [&] { SDL_RenderSetClipRect(renderer_, &clip); },
         [&] { SDL_RenderSetClipRect(renderer_, nullptr); }},
        {"a render target", [&] { SDL_SetRenderTarget(renderer_, target); },
         [&] { SDL_SetRenderTarget(renderer_, nullptr); }},
        {"a logical size", [&] { SDL_RenderSetLogicalSize(renderer_, kW / 2, kH / 2); },
         [&] { SDL_RenderSetLogicalSize(renderer_, 0, 0); }},
        {"a viewport", [&] { SDL_RenderSetViewport(renderer_, &view); },
         [&] { SDL_RenderSetViewport(renderer_, nullptr); }},
    };
    // This covers x from -10 to 169 and y from 5 to 124, so the clip (30 to 129, 20 to 99) cuts it
    // on all four sides. It is large and half transparent, so size and colour give no reason to
    // leave it to SDL.
    const SDL_Rect r{-10, 5, 180, 120};
    const SDL_Color c{255, 220, 0, 190};
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.what);
        fills_.Clear();
        s.set();
        // Both frames are taken while the situation holds and kept in variables, so that reset()
        // can run before anything is compared.
        const std::vector<Uint32> mine = ByFills(r, c);
        const std::vector<Uint32> sdl = BySdl(r, c);
        s.reset();
        EXPECT_EQ(mine, sdl);
        EXPECT_FALSE(fills_.Prepared());
    }
    // The last reset has already put drawing back on the window, so the texture is no longer the
    // target when it goes.
    SDL_DestroyTexture(target);
}

// The window's layout has no alpha; a layout with one blends it as SDL
// does too, with the colour's alpha as that channel's colour.
class BlendPixelsTest : public testsupport::CanvasTest {};

TEST_F(BlendPixelsTest, ALayoutWithAlphaBlendsItAsSdlDoes) {
    constexpr int w = 259, h = 64;  // not a whole number of four-pixel steps
    MakeCanvas(w, h, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(surface_->pixels);
    // The pitch is in bytes and may include padding after each row. The surface is therefore
    // indexed by stride and the tightly packed copy by w.
    const int stride = surface_->pitch / 4;
    for (const SDL_Color c : {SDL_Color{14, 16, 22, 235}, SDL_Color{255, 220, 0, 190}, SDL_Color{3, 250, 77, 9}}) {
        SCOPED_TRACE(static_cast<int>(c.a));
        std::vector<std::uint32_t> mine(static_cast<std::size_t>(w) * h);
        // The same pattern goes into the surface and the copy. With y * 4 the 64 rows spread blue
        // from 0 to 252 and not just from 0 to 63.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * stride + x] = mine[static_cast<std::size_t>(y) * w + x] = Pattern(x, y * 4);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, nullptr);
        // SDL may queue drawing. The pixels are read straight from the surface below, so the fill
        // has to be carried out first.
        SDL_RenderFlush(renderer_);
        const unsigned a = c.a;
        // The colour is handed over already multiplied by its alpha, rounded down, with the alpha
        // itself kept whole. {14, 16, 22, 235} gives 12, 14 and 20 under alpha 235, so 0xEB0C0E14.
        const std::uint32_t colour = a << 24 | (c.r * a / 255u) << 16 | (c.g * a / 255u) << 8 | c.b * a / 255u;
        // One call per row, so each row ends in the three pixels left over from 259 = 64 * 4 + 3.
        for (int y = 0; y < h; ++y) ui::BlendPixelsUnder(mine.data() + static_cast<std::size_t>(y) * w, w, colour, a, 0xffffffffu);
        // Counting gives one failure with a number in it, where a check per pixel could print up
        // to 16576.
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) differing += px[y * stride + x] != mine[static_cast<std::size_t>(y) * w + x] ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
