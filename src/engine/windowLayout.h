// Window size choice and the logical render size, kept apart from SDL so the
// rules can be tested without a display.
#pragma once

#include <array>
#include <cstddef>

namespace norvik {

struct WindowSizeRow {
    const char* label;
    int width;
    int height;
};

// Indexed by the displayMode setting.
inline constexpr std::array<WindowSizeRow, 4> kWindowSizes{{
    {"FULLSCREEN", 0, 0},
    {"1280 x 720", 1280, 720},
    {"1600 x 900", 1600, 900},
    {"1920 x 1080", 1920, 1080},
}};

struct WindowChoice {
    int width = 0;
    int height = 0;
    bool fullscreen = false;  // borderless at the display size, then desktop full screen
};

// sizeIndex is 1 for a LAN launch, else the displayMode setting. A window of a
// row's size opens only when the display holds it; otherwise full screen.
WindowChoice ChooseWindow(int sizeIndex, int displayWidth, int displayHeight);

// Screens are laid out at most 16:9 tall: a taller window keeps its width and
// takes the 16:9 height.
void LogicalSize(int& width, int& height);

}  // namespace norvik
