// The software frame's layout and its one-to-one test.
#include "ui/frameLayout.h"

namespace ui {

// Reads the window's pixel format and the renderer's scale, viewport and output size from SDL; a
// renderer without a window falls through to ARGB8888.
Uint32 FrameFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 f = window != nullptr ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    return f == SDL_PIXELFORMAT_RGB888 ? f : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

bool DrawsOneToOne(SDL_Renderer* renderer, int w, int h) {
    int outW = 0, outH = 0;
    float sx = 0.0f, sy = 0.0f;
    SDL_Rect view{};
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_RenderGetViewport(renderer, &view);
    // The size query stands first because it fills outW and outH, which the next terms compare; 0
    // is SDL's success value.
    return SDL_GetRendererOutputSize(renderer, &outW, &outH) == 0 && outW == w && outH == h && sx == 1.0f &&
           sy == 1.0f && view.x == 0 && view.y == 0 && view.w == w && view.h == h;
}

}  // namespace ui
