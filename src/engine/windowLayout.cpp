/*
 * Picks a window size from a settings index and the display, and caps a layout's height at 16:9.
 */
#include "engine/windowLayout.h"

namespace norvik {

WindowChoice ChooseWindow(int sizeIndex, int displayWidth, int displayHeight) {
    WindowChoice choice;
    if (sizeIndex >= 1 && sizeIndex <= 3) {
        const WindowSizeRow& row = kWindowSizes[static_cast<std::size_t>(sizeIndex)];
        if (displayWidth >= row.width && displayHeight >= row.height) {
            choice.width = row.width;
            choice.height = row.height;
            return choice;
        }
    }
    choice.width = displayWidth;
    choice.height = displayHeight;
    choice.fullscreen = true;
    return choice;
}

void LogicalSize(int& width, int& height) {
    // Widened to 64 bits so the products cannot overflow. 1280 x 1024 compares 16384 with 11520
    // and becomes 1280 x 720.
    if (width > 0 && height > 0 && 16LL * height > 9LL * width) height = static_cast<int>((9LL * width) / 16);
}

}  // namespace norvik
