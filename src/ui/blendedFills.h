// Translucent rectangles of one colour, blended by hand on the software
// renderer. SDL's software fill blends each pixel on its own with a division
// a channel, so a scoreboard plate or a panel a quarter of the screen wide
// costs more than every sprite on the ice. Read back, blended four pixels at
// a time and copied back unblended, the same rectangle costs a fraction of
// that, and its pixels are exactly the ones SDL's fill gives: the same
// truncated products, channel by channel. Everywhere else (an accelerated
// renderer, a render target, a scaled or clipped frame, another window
// layout) SDL fills the rectangle itself. Like the text cache, a screen keeps
// the fills, never their scratch texture, which goes with them.
#pragma once

#include <SDL.h>

#include <cstdint>

class BlendedFills {
public:
    BlendedFills() = default;
    ~BlendedFills();
    BlendedFills(const BlendedFills&) = delete;
    BlendedFills& operator=(const BlendedFills&) = delete;

    // rect filled with colour as SDL_RenderFillRect fills it under
    // SDL_BLENDMODE_BLEND, pixel for pixel; the renderer is left blending,
    // with colour as its draw colour. One renderer at a time, which must
    // outlive the fills or see Clear first.
    void Fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour);

    // Frees the scratch texture; the next fill makes another (and tries
    // again after a texture that could not be made).
    void Clear();
    // Off: SDL fills every rectangle (the tests draw a frame both ways).
    void SetEnabled(bool enabled);
    // A scratch texture is kept: some rectangle was blended by hand.
    bool Prepared() const { return scratch_ != nullptr; }

private:
    // The blend by hand; false when SDL must fill.
    bool FillByHand(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color colour);
    bool Scratch(SDL_Renderer* renderer, Uint32 format, int w, int h);

    SDL_Texture* scratch_ = nullptr;  // owned; streaming, in the window's layout
    SDL_Renderer* renderer_ = nullptr;
    Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
    int w_ = 0;
    int h_ = 0;
    bool enabled_ = true;
    bool unusable_ = false;  // no scratch texture could be made
};

namespace ui {

// n pixels of a 32-bit layout with 8-bit channels under a colour of alpha
// a: each channel c becomes c * (255 - a) / 255 + the colour's (truncated),
// where colour holds each channel already multiplied by a / 255 (and a in
// the alpha channel, if any); the bits outside keep come out 0.
void BlendPixelsUnder(std::uint32_t* pixels, int n, std::uint32_t colour, unsigned a, std::uint32_t keep);

}  // namespace ui
