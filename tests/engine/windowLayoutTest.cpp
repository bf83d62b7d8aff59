/*
 * Checks how the window and the logical drawing size are chosen. ChooseWindow takes a row index
 * and the display's size, and returns that row as a window or falls back to fullscreen at the
 * display's own size. LogicalSize works in place on its two arguments, lowering a height that
 * exceeds 9/16 of the width and leaving the width alone.
 */
#include "engine/windowLayout.h"

#include <gtest/gtest.h>

TEST(WindowLayout, ChoosesRowWhenTheDisplayHoldsIt) {
    struct Case {
        int index, dw, dh, w, h;
        bool full;
    } cases[] = {
        {1, 1920, 1080, 1280, 720, false},
        {2, 1920, 1080, 1600, 900, false},
        {3, 1600, 900, 1600, 900, true},   // too small for 1920 x 1080
        {3, 1920, 1080, 1920, 1080, false},
        {0, 2560, 1440, 2560, 1440, true},
        {7, 1920, 1080, 1920, 1080, true},  // unknown index
        {1, 1024, 600, 1024, 600, true},    // LAN launch on a small display
    };
    for (const auto& c : cases) {
        auto w = norvik::ChooseWindow(c.index, c.dw, c.dh);
        EXPECT_EQ(w.width, c.w) << c.index;
        EXPECT_EQ(w.height, c.h) << c.index;
        EXPECT_EQ(w.fullscreen, c.full) << c.index;
    }
    EXPECT_STREQ(norvik::kWindowSizes[2].label, "1600 x 900");
}

TEST(WindowLayout, LogicalSizeIsAtMostSixteenByNine) {
    int w = 1920, h = 1200;
    norvik::LogicalSize(w, h);
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    w = 1280;
    h = 720;
    norvik::LogicalSize(w, h);
    EXPECT_EQ(h, 720);
    w = 2560;
    h = 1080;  // wider than 16:9 stays
    norvik::LogicalSize(w, h);
    EXPECT_EQ(h, 1080);
    w = 0;
    h = 0;
    norvik::LogicalSize(w, h);
    EXPECT_EQ(h, 0);
    // 9 x 300000000 = 2700000000 is past the signed 32-bit limit of 2147483647, so the product
    // needs a wider type. Divided by 16 it gives 168750000.
    w = 300000000;  // 9 x width no longer fits 32 bits
    h = 300000000;
    norvik::LogicalSize(w, h);
    EXPECT_EQ(h, 168750000);
}
