// The status line drawn onto a surface: a message too wide for its width
// wraps into lines that stack upwards from the given last line, each line
// centred, green for news and red for a failure.
#include "ui/panelText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/canvasFixture.h"

namespace {

struct Ink {
    int top = -1;     // first row with ink
    int bottom = -1;  // last row with ink
    int left = -1;
    int right = -1;
};

// Where pixels of exactly this colour's hue lie (anti-aliased edges are
// darker, so only the strong channel is compared).
Ink InkOf(SDL_Surface* s, bool red) {
    Ink ink;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b;
            const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
            SDL_GetRGB(p, s->format, &r, &g, &b);
            const bool hit = red ? (r > 150 && g < 120) : (g > 150 && r < 180 && r > 0);
            if (!hit) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
        }
    }
    return ink;
}

class StatusLine : public testsupport::CanvasTest {
protected:
    void SetUp() override {
        const std::filesystem::path path =
            std::filesystem::path(VELMORA_BUILD_DIR) / "assets/gfx/fonts/GF-VarkoNarrow.TTF";
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "no generated font";
        if (TTF_WasInit() == 0) {
            ASSERT_EQ(TTF_Init(), 0);
        }
        font_ = TTF_OpenFont(path.c_str(), 22);
        ASSERT_NE(font_, nullptr);
        MakeCanvas(400, 200, SDL_PIXELFORMAT_ARGB8888);
        ClearCanvas(SDL_Color{0, 0, 0, 255});
    }
    void TearDown() override {
        CanvasTest::TearDown();
        if (font_ != nullptr) TTF_CloseFont(font_);
    }

    TTF_Font* font_ = nullptr;
};

}  // namespace

TEST_F(StatusLine, OneLineSitsAtTheLastLineAndIsCentred) {
    ui::DrawStatusLine(renderer_, font_, "SAVED", false, 200, 120, 380, 30);
    const Ink green = InkOf(surface_, false);
    ASSERT_GE(green.top, 0);
    EXPECT_GE(green.top, 120);
    EXPECT_LT(green.bottom, 120 + TTF_FontHeight(font_));
    EXPECT_NEAR((green.left + green.right) / 2, 200, 3);
    EXPECT_LT(InkOf(surface_, true).top, 0);  // no red for news
}

TEST_F(StatusLine, AWideFailureWrapsUpwardsInRed) {
    const std::string text = "THAT NAME IS TAKEN - RENAME IT OR DELETE THE OTHER PLAY";
    int width = 0;
    TTF_SizeUTF8(font_, text.c_str(), &width, nullptr);
    ASSERT_GT(width, 300);  // one line would not fit the width below
    ui::DrawStatusLine(renderer_, font_, text, true, 200, 150, 300, 40);
    const Ink red = InkOf(surface_, true);
    ASSERT_GE(red.top, 0);
    EXPECT_LT(red.bottom, 150 + TTF_FontHeight(font_));  // nothing below the last line
    EXPECT_LT(red.top, 150);                             // earlier lines above it
    EXPECT_GE(red.top, 150 - 40 * 2);
    EXPECT_GE(red.left, 50);  // within the width around the centre
    EXPECT_LE(red.right, 350);
    EXPECT_LT(InkOf(surface_, false).top, 0);
}

TEST_F(StatusLine, NoTextOrNoFontDrawsNothing) {
    ui::DrawStatusLine(renderer_, font_, "", true, 200, 100, 300, 30);
    ui::DrawStatusLine(renderer_, nullptr, "SAVED", true, 200, 100, 300, 30);
    EXPECT_LT(InkOf(surface_, true).top, 0);
}
