// The on-screen letter wheel for typing a name with a game controller: the
// typed text, the selected character of a fixed 38-character set, and where
// each character sits. Needs no window, so a screen's model holds one by
// value; ui/letterWheelDraw.h draws it.
#pragma once

#include <string>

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
};

}  // namespace ui
