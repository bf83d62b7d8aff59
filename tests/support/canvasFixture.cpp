// The off-screen picture of the drawing tests.
#include "support/canvasFixture.h"

namespace testsupport {

// Makes the pixels first and then a software renderer that draws straight into them, which is why
// At can read a result from the surface.
void CanvasTest::MakeCanvas(int width, int height, Uint32 format) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
}

void CanvasTest::ClearCanvas(SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer_);
}

void CanvasTest::TearDown() {
    // The renderer goes first because it still refers to the surface.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

SDL_Color CanvasTest::At(int x, int y) const {
    // The pitch is in bytes and a pixel takes 4: with a pitch of 40, pixel (3, 2) is at index 2 *
    // 10 + 3 = 23.
    const Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return SDL_Color{r, g, b, a};
}

}  // namespace testsupport
