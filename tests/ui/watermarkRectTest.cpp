// Where a club logo lies behind a screen.
#include <gtest/gtest.h>

#include <array>

#include "ui/reportTable.h"

using ui::CupRect;

TEST(WatermarkRect, TheExamples) {
    struct Case {
        const char* why;
        int tw, th, w, h;
        CupRect expected;
    } cases[] = {
        {"a wide logo limited by the width", 400, 100, 1920, 1080, {77, 320, 1766, 441}},
        {"a tall logo", 100, 400, 1920, 1080, {855, 119, 210, 842}},
        {"a square logo on a screen 100 high", 64, 64, 200, 100, {61, 11, 78, 78}},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::WatermarkRect(c.w, c.h, c.tw, c.th, c.w / 2, c.h / 2, 78), c.expected) << c.why;
}

TEST(WatermarkRect, NoSizeGivesNoRectangle) {
    for (const auto& [tw, th, w, h] : {std::array<int, 4>{0, 10, 100, 100}, {10, 0, 100, 100}, {10, 10, 0, 100},
                                       {10, 10, 100, 0}, {-5, 10, 100, 100}, {1, 1000000, 100, 100}})
        EXPECT_EQ(ui::WatermarkRect(w, h, tw, th, w / 2, h / 2, 78), CupRect{}) << tw << "x" << th << " on " << w << "x" << h;
}

TEST(WatermarkRect, CentreAndShareAreParameters) {
    // Half the height centred on 270 would start at 0: it is kept a margin (60) below the top.
    EXPECT_EQ(ui::WatermarkRect(1920, 1080, 100, 100, 960, 270, 50), (CupRect{690, 60, 540, 540}));
    // Centred too near the bottom, the logo is cut to stay a margin clear.
    const CupRect low = ui::WatermarkRect(1920, 1080, 100, 100, 960, 1000, 50);
    EXPECT_EQ(low.y, 730);
    EXPECT_EQ(low.h, 1080 - 60 - 730);
    EXPECT_EQ(low.w, low.h);
    // Huge textures do not overflow.
    const CupRect huge = ui::WatermarkRect(1920, 1080, 2000000000, 2000000000, 960, 540, 78);
    EXPECT_EQ(huge, (CupRect{539, 119, 842, 842}));
}
