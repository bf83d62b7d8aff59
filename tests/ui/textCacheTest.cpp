// The text cache: one texture per font, colour and text, kept while drawn,
// freed when left undrawn; the text drawer's pixels the same with and
// without a cache lent to it; widths as TTF measures them, one per font and
// text, kept while asked for and taken by the measure in an open frame.
#include "support/canvasFixture.h"
#include "ui/textCache.h"
#include "ui/textDraw.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// Lends each test a 240x60 canvas, one font at two sizes and a cache of its own. GoogleTest builds
// a new fixture object per test, so Size() and Measured() start from zero in each one.
class TextCacheTest : public testsupport::CanvasTest {
protected:
    void SetUp() override {
        MakeCanvas(240, 60);
        // SDL_ttf is set up once and stays up for later tests; nothing in this fixture shuts it
        // down.
        if (TTF_WasInit() == 0) {
            ASSERT_EQ(TTF_Init(), 0);
        }
        const std::string path = std::string(VELMORA_BUILD_DIR) + "/assets/gfx/fonts/GF-VarkoNarrow.TTF";
        // A skip here stops the test body but TearDown still runs, with both fonts null. That is
        // why the closes below test for null.
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "no generated font at " << path;
        font_ = TTF_OpenFont(path.c_str(), 20);
        bigFont_ = TTF_OpenFont(path.c_str(), 30);
        ASSERT_NE(font_, nullptr);
        ASSERT_NE(bigFont_, nullptr);
    }
    void TearDown() override {
        cache_.Clear();  // its textures go before the renderer
        if (font_ != nullptr) TTF_CloseFont(font_);
        if (bigFont_ != nullptr) TTF_CloseFont(bigFont_);
        CanvasTest::TearDown();
    }
    // Copies the canvas memory, row padding included, so a later draw cannot change an earlier
    // result. Queued draws must be flushed before the call.
    std::vector<Uint8> Pixels() const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels);
        return std::vector<Uint8>(p, p + static_cast<size_t>(surface_->pitch) * surface_->h);
    }

    TextCache cache_;
    TTF_Font* font_ = nullptr;
    TTF_Font* bigFont_ = nullptr;
};

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kGold{255, 200, 40, 255};

TEST_F(TextCacheTest, TheSameTextIsOneTextureAndEachKeyPartMakesAnother) {
    const TextCache::Drawn first = cache_.For(renderer_, font_, "SHOTS 12", kWhite);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_GT(first.w, 0);
    EXPECT_EQ(first.h, TTF_FontHeight(font_));
    EXPECT_EQ(cache_.For(renderer_, font_, "SHOTS 12", kWhite).texture, first.texture);
    EXPECT_EQ(cache_.Size(), 1u);

    // Each line changes one part of the key: text, colour, then font.
    const TextCache::Drawn others[] = {cache_.For(renderer_, font_, "SHOTS 13", kWhite),
                                       cache_.For(renderer_, font_, "SHOTS 12", kGold),
                                       cache_.For(renderer_, bigFont_, "SHOTS 12", kWhite)};
    for (const TextCache::Drawn& other : others) {
        EXPECT_NE(other.texture, nullptr);
        EXPECT_NE(other.texture, first.texture);
    }
    // The loop compares with the first texture only; four entries show that the other three also
    // differ from each other.
    EXPECT_EQ(cache_.Size(), 4u);
}

// Empty text, a null font and a null renderer each give a null texture and leave no entry behind.
TEST_F(TextCacheTest, NothingToDrawIsNotKept) {
    EXPECT_EQ(cache_.For(renderer_, font_, "", kWhite).texture, nullptr);
    EXPECT_EQ(cache_.For(renderer_, nullptr, "A", kWhite).texture, nullptr);
    EXPECT_EQ(cache_.For(nullptr, font_, "A", kWhite).texture, nullptr);
    EXPECT_EQ(cache_.Size(), 0u);
}

// "12:00" is asked for once, before the first frame ends, and "HOME" in every frame. With a window
// of 3, say, both are there after three frame ends and the fourth frees "12:00".
TEST_F(TextCacheTest, ATextLeftUndrawnIsFreedAndOneStillDrawnStays) {
    cache_.For(renderer_, font_, "12:00", kWhite);
    cache_.For(renderer_, font_, "HOME", kWhite);
    for (std::uint32_t frame = 0; frame < TextCache::kKeptFrames; ++frame) {
        cache_.For(renderer_, font_, "HOME", kWhite);
        cache_.EndFrame();
    }
    EXPECT_EQ(cache_.Size(), 2u);  // the clock's old text is just inside the window
    // The ask must come before EndFrame, so that "HOME" counts as drawn in the frame being closed.
    cache_.For(renderer_, font_, "HOME", kWhite);
    cache_.EndFrame();
    EXPECT_EQ(cache_.Size(), 1u);
    EXPECT_NE(cache_.For(renderer_, font_, "HOME", kWhite).texture, nullptr);
}

TEST_F(TextCacheTest, TheDrawerUsesTheOpenFrameAndLetsGoAfter) {
    EXPECT_EQ(CurrentTextCache(), nullptr);
    {
        TextCacheFrame frame(cache_);
        EXPECT_EQ(CurrentTextCache(), &cache_);
        // Declared outside the nested block, so the cache outlives the frame that lends it.
        TextCache inner;
        {
            TextCacheFrame nested(inner);
            EXPECT_EQ(CurrentTextCache(), &inner);
        }
        // Closing a nested frame brings back the cache of the frame around it, not null.
        EXPECT_EQ(CurrentTextCache(), &cache_);
        DrawTextA(renderer_, font_, "PERIOD 1", 4, 4, kWhite);
        EXPECT_EQ(cache_.Size(), 1u);
    }
    EXPECT_EQ(CurrentTextCache(), nullptr);
    // A text not drawn before: had it been kept without an open frame, the size would be 2.
    DrawTextA(renderer_, font_, "PERIOD 2", 4, 4, kWhite);
    EXPECT_EQ(cache_.Size(), 1u);
}

TEST_F(TextCacheTest, AWidthIsTtfsOnePerFontAndTextAndGoesWhenNoLongerAskedFor) {
    struct Ask {
        TTF_Font* font;
        const char* text;
    };
    // The same text in two fonts, one text that begins with another, and one with letters of more
    // than one byte: four separate widths.
    const Ask asks[] = {{font_, "SHOTS 12"}, {bigFont_, "SHOTS 12"}, {font_, "SHOTS 12.."}, {font_, "Å. ÖSTERBERG"}};
    for (int pass = 0; pass < 2; ++pass) {  // measured, then kept
        for (const Ask& a : asks) {
            SCOPED_TRACE(a.text);
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeUTF8(a.font, a.text, &w, &h), 0);
            EXPECT_EQ(cache_.Width(a.font, a.text), w);
        }
        EXPECT_EQ(cache_.Measured(), 4u);
    }
    EXPECT_EQ(cache_.Width(nullptr, "A"), 0);
    EXPECT_EQ(cache_.Width(font_, ""), 0);
    EXPECT_EQ(cache_.Measured(), 4u);
    EXPECT_EQ(cache_.Size(), 0u) << "measuring draws nothing";
    // Runs one round more than kKeptFrames, which is what it takes to drop the three widths no
    // longer asked for.
    for (std::uint32_t frame = 0; frame <= TextCache::kKeptFrames; ++frame) {
        cache_.Width(font_, "SHOTS 12");
        cache_.EndFrame();
    }
    EXPECT_EQ(cache_.Measured(), 1u);
}

TEST_F(TextCacheTest, TheMeasureUsesTheOpenFrameAndMeasuresAfreshAfter) {
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeUTF8(font_, "PERIOD 1", &w, &h), 0);
    {
        TextCacheFrame frame(cache_);
        EXPECT_EQ(TextWidth(font_, "PERIOD 1"), w);
        EXPECT_EQ(cache_.Measured(), 1u);
    }
    EXPECT_EQ(TextWidth(font_, "PERIOD 1"), w);
    // A new text, since "PERIOD 1" already has its width kept and could not raise the count.
    EXPECT_GT(TextWidth(font_, "PERIOD 2"), 0);
    EXPECT_EQ(cache_.Measured(), 1u) << "nothing kept outside a frame";
}

TEST_F(TextCacheTest, CachedTextDrawsTheSamePixelsAsTextDrawnFresh) {
    const SDL_Color back{20, 30, 60, 255};
    auto draw = [&] {
        // Text edges blend with what lies beneath, so each pass has to start from the same plain
        // background.
        ClearCanvas(back);
        DrawTextA(renderer_, font_, "TORONTO 3 - 2", 3, 5, kGold);
        DrawTextCentered(renderer_, bigFont_, "FINAL", 120, 24, kWhite);
        // SDL may hold draws back in a batch; without the flush Pixels() could read the canvas
        // before the text reaches it.
        SDL_RenderFlush(renderer_);
    };
    draw();
    // Taken with no frame open, so this is the uncached result that both cached passes must match.
    const std::vector<Uint8> fresh = Pixels();
    for (int frame = 0; frame < 2; ++frame) {  // made on the first, reused on the second
        TextCacheFrame open(cache_);
        draw();
        EXPECT_EQ(Pixels(), fresh) << "frame " << frame;
    }
    EXPECT_EQ(cache_.Size(), 2u);
}

}  // namespace
