// What a software frame's own pixels are: the layout the window keeps them
// in, and whether the renderer draws onto them one to one. The kept pictures
// and the fills by hand that write those pixels themselves ask both.
#pragma once

#include <SDL.h>

namespace ui {

// The window's layout when it is 32-bit red, green and blue from the top
// without alpha, else ARGB8888: a picture kept in it is copied to the window
// row by row instead of converting every pixel.
Uint32 FrameFormat(SDL_Renderer* renderer);

// The renderer's whole output is w x h, unscaled and not moved by a viewport:
// a picture of that size at (0, 0) lands on every pixel of it.
bool DrawsOneToOne(SDL_Renderer* renderer, int w, int h);

}  // namespace ui
