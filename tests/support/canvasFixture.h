// A test that draws into an off-screen picture and reads the pixels back: a
// 32-bit surface with a software renderer over it, no window needed.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

namespace testsupport {

class CanvasTest : public ::testing::Test {
protected:
    // Makes the surface and its renderer (a fatal failure when SDL cannot),
    // usually from SetUp; the surface starts transparent black.
    void MakeCanvas(int width, int height, Uint32 format = SDL_PIXELFORMAT_RGBA8888);
    // Fills the whole picture with one colour.
    void ClearCanvas(SDL_Color colour);
    // Frees the renderer and the surface.
    void TearDown() override;

    // The colour of one pixel of the surface.
    SDL_Color At(int x, int y) const;

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace testsupport
