// The game pad of the controls help.
#include "ui/xboxPad.h"

#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace ui {

// Paints from back to front: grips and shoulders, then the body over their inner parts, then
// sticks, D-pad and buttons, so moving a call changes what covers what. Shapes go through the
// canvas and labels straight to the renderer, so the canvas is first pointed at that renderer, and
// it stays so after the call.
void DrawXboxPad(SdlCanvas& canvas, SDL_Renderer* renderer, TTF_Font* font, int cx, int cy, int height) {
    canvas.renderer = renderer;
    const auto R = [height](int v) { return Scaled(v, height); };
    // The body's top-left corner, from half of its 316 by 112 design size.
    const int L = cx - R(158), T = cy - R(56);

    FillRoundedRect(canvas, SDL_Rect{L - R(10), cy - R(10), R(62), R(122)}, R(28), kPadGrip);
    FillRoundedRect(canvas, SDL_Rect{L + R(264), cy - R(10), R(62), R(122)}, R(28), kPadGrip);
    FillRoundedRect(canvas, SDL_Rect{cx - R(146), T - R(20), R(76), R(26)}, R(10), kPadShell);
    FillRoundedRect(canvas, SDL_Rect{cx + R(70), T - R(20), R(76), R(26)}, R(10), kPadShell);
    FillRoundedRect(canvas, SDL_Rect{L, T, R(316), R(112)}, R(34), kPadShell);
    // The plate starts 4 lower and is 4 shorter than the shell, so their bottoms meet and a strip
    // of shell shows along the top.
    FillRoundedRect(canvas, SDL_Rect{L, T + R(4), R(316), R(108)}, R(32), kPadPlate);
    DrawTextCentered(renderer, font, "LB", cx - R(108), T - R(20), kPadInk);
    DrawTextCentered(renderer, font, "RB", cx + R(108), T - R(20), kPadInk);

    // Three discs, each over the last: a radius of 23 gives 23, 20 and 16 before scaling.
    const auto stick = [&](int x, int y, int r) {
        FillCanvasDisc(canvas, x, y, R(r), kPadDark);
        FillCanvasDisc(canvas, x, y, R(r - 3), kPadGrip);
        FillCanvasDisc(canvas, x, y, R(r - 7), kPadCap);
    };
    stick(cx - R(92), cy - R(18), 23);
    stick(cx + R(26), cy + R(26), 21);

    // The D-pad is two crossed bars sharing this centre; halving after scaling keeps each centred
    // to within a pixel.
    const int dx = cx - R(48), dy = cy + R(26);
    FillRoundedRect(canvas, SDL_Rect{dx - R(15) / 2, dy - R(44) / 2, R(15), R(44)}, R(4), kPadDark);
    FillRoundedRect(canvas, SDL_Rect{dx - R(44) / 2, dy - R(15) / 2, R(44), R(15)}, R(4), kPadDark);
    FillCanvasDisc(canvas, cx - R(18), cy - R(22), R(6), kPadDark);
    FillCanvasDisc(canvas, cx + R(18), cy - R(22), R(6), kPadDark);

    struct Face {
        const char* letter;
        int ox, oy;
        SDL_Color colour;
    };
    // off is already scaled, so the table below uses it without R.
    const int fx = cx + R(82), fy = cy + R(2), off = R(26);
    const Face faces[] = {{"Y", 0, -off, kPadFaceY},
                          {"X", -off, 0, kPadFaceX},
                          {"B", off, 0, kPadFaceB},
                          {"A", 0, off, kPadFaceA}};
    for (const Face& f : faces) {
        FillCanvasDisc(canvas, fx + f.ox, fy + f.oy, R(16), kPadDark);
        FillCanvasDisc(canvas, fx + f.ox, fy + f.oy, R(13), f.colour);
        // The y passed is the top of the letter, hence the lift above the disc's centre.
        DrawTextCentered(renderer, font, f.letter, fx + f.ox, fy + f.oy - R(10), kPadInk);
    }
}

}  // namespace ui
