// The UI font at scaled sizes and the row highlight's rectangle.
#include "support/tempBase.h"
#include "ui/qelState.h"
#include "ui/textDraw.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>

TEST(TextDraw, FontPixelsFromDesignSize) {
    EXPECT_EQ(ScaledFontPixels(36, 720), 24);
    EXPECT_EQ(ScaledFontPixels(14, 720), 12);  // 9.33 raised to 12
    EXPECT_EQ(ScaledFontPixels(36, 1080), 36);
    EXPECT_EQ(ScaledFontPixels(10, 0), 10);    // no minimum without a height
    EXPECT_EQ(ScaledFontPixels(28, 1079), 27); // truncated
}

TEST(TextDraw, RowHighlightIsTheSameUnscaledAndAt1080) {
    const SDL_Rect a = RowHighlightRect(100, 200, 500, 40, 1080);
    const SDL_Rect b = RowHighlightRect(100, 200, 500, 40, 0);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.w, b.w);
    EXPECT_EQ(a.h, b.h);
    EXPECT_EQ(a.x, 94);
    EXPECT_EQ(a.y, 198);
    EXPECT_EQ(a.w, 384);
    EXPECT_EQ(a.h, 37);
    const SDL_Rect c = RowHighlightRect(100, 200, 500, 40, 540);
    EXPECT_EQ(c.x, 97);  // 6 x 0.5 = 3
    EXPECT_EQ(c.w, 392);
}

TEST(TextDraw, NullFontDrawsAndMeasuresNothing) {
    EXPECT_EQ(TextWidth(nullptr, "ABC"), 0);
    EXPECT_EQ(FontHeight(nullptr), 0);
    DrawTextA(nullptr, nullptr, "ABC", 0, 0, {255, 255, 255, 255});
    DrawTextCentered(nullptr, nullptr, "ABC", 0, 0, {255, 255, 255, 255});
    DrawRowHighlight(nullptr, 0, 0, 10, 10, 1080, {0, 0, 0, 0});
}

class ScaledFontTest : public testsupport::TempBase {};

TEST_F(ScaledFontTest, OneFontPerPointSizeEvenWhenMissing) {
    if (TTF_WasInit() == 0) {
        ASSERT_EQ(TTF_Init(), 0);
    }
    // A point size no screen uses, so no other test has opened it: with no
    // pack and no loose file it is null, and stays null for the run.
    EXPECT_EQ(ScaledFont(97, 1080, nullptr), nullptr);
    WriteFile("assets/gfx/fonts/GF-VarkoNarrow.TTF", "not a font");
    EXPECT_EQ(ScaledFont(97, 720, nullptr), nullptr);
}

TEST_F(ScaledFontTest, FirstHeightFixesThePixelSize) {
    if (TTF_WasInit() == 0) {
        ASSERT_EQ(TTF_Init(), 0);
    }
    const std::filesystem::path font = std::filesystem::path(VELMORA_BUILD_DIR) / "assets/gfx/fonts/GF-VarkoNarrow.TTF";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "no generated font";
    std::filesystem::create_directories(base() / "assets/gfx/fonts");
    std::filesystem::copy_file(font, base() / "assets/gfx/fonts/GF-VarkoNarrow.TTF");
    TTF_Font* scaled = ScaledFont(91, 720, nullptr);
    ASSERT_NE(scaled, nullptr);
    TTF_Font* direct = TTF_OpenFont(font.c_str(), 60);  // 91 x 720 / 1080 = 60.67
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(TTF_FontHeight(scaled), TTF_FontHeight(direct));
    TTF_CloseFont(direct);
    EXPECT_EQ(ScaledFont(91, 1080, nullptr), scaled);
}
