// The on-screen letter wheel for typing a name with a game controller: the
// typed text and the selected character of a fixed 38-character set.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

namespace ui {

class LetterWheel {
public:
    // "A".."Z", "0".."9", "-" and a space, in that order.
    static const std::string& letters();

    std::string text;
    int selected = 0;  // index into letters()

    char selectedChar() const;

    struct Cell {
        int row = 0;
        int column = 0;
        int rowCount = 0;   // characters in this cell's row
        int centreX = 0;    // cx + (column - rowCount / 2) * cellSize
        int top = 0;        // y + scaled row offset
    };
    // Where character i of the grid sits (its drawn left edge is centreX
    // minus half its own width).
    static Cell CellFor(int i, int cx, int y, int width, int refHeight);
    static int CellSize(int refHeight);
    static int PerRow(int width, int refHeight);

    void draw(SDL_Renderer* renderer, TTF_Font* font, int cx, int y, int width, int refHeight) const;
};

}  // namespace ui
