// The on-screen letter wheel for typing a name with a game controller: the
// typed text and the selected character of a fixed 38-character set.
#pragma once

#include <string>

// Declared here rather than included, so that a screen's SDL-free model can
// hold a wheel by value.
struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace ui {

class LetterWheel {
public:
    // "A".."Z", "0".."9", "-" and a space, in that order.
    static const std::string& letters();

    std::string text;
    int selected = 0;  // index into letters()
    int maxLength = 32;  // characters the text may hold; the owner enforces it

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
