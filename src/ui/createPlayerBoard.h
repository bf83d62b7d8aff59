// Where the create-a-player screen draws, worked out without a window: the
// board (rail, preview card, step panel and their inner rows), the rail's
// cells, the rating bar row, the window of the created-players list and the
// preview card's portrait and lines. Sizes are design values for a 1080-line
// screen, each scaled by height / 1080 and rounded on its own (unscaled for a
// height of 0 or less); fractions of the width are integer divisions.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/cupRect.h"

namespace ui {

struct CreatePlayerBoard {
    std::int32_t margin = 0;  // W / 40, left and right
    std::int32_t pad = 0;     // inner spacing of panels and rows
    std::int32_t railX = 0;
    std::int32_t railY = 0;
    std::int32_t railWidth = 0;
    std::int32_t railHeight = 0;
    CupRect card;   // all zero when no card is shown
    CupRect panel;  // the step's panel
    std::int32_t headerHeight = 0;  // the panel's title strip
    std::int32_t rowsTop = 0;       // panel top + header
    std::int32_t rowsHeight = 0;    // panel height - header - pad
    std::int32_t rowHeight = 0;     // preferred height of a row

    bool operator==(const CreatePlayerBoard&) const = default;
};

// cardShown: the rail and preview card are on (name entry, or any step but
// the list of created players); the panel then starts right of the card.
CreatePlayerBoard CreatePlayerBoardFor(int width, int height, bool cardShown);

// The top of the status message's last line: the panel area's bottom + 8.
int CreatePlayerMessageY(int height);

// The rail's cells side by side with gaps of 8; which of them is current for
// a step (1 identity .. 4 review; any other step 0).
std::vector<CupRect> CreatePlayerRailCells(const CreatePlayerBoard& board, int cellCount, int height);
int CreatePlayerRailCurrent(int step, bool goalie);

// One labelled rating bar across rect: the label column (58 % of a rect
// narrower than half the screen, else 45 %), the bar after it, a number
// column of 64 at the right.
struct BarRowLayout {
    int labelColumn = 0;
    int numberColumn = 0;
    int barX = 0;
    int barLength = 0;  // 0 when the columns leave no room
    int thickness = 0;  // 12, at least 4 pixels
    int barTop = 0;
};
BarRowLayout BarRowLayoutFor(const CupRect& rect, int pad, int y, int rowHeight, int width, int height);
// The filled part of a bar: all of it above 100, none at 0 or below.
int BarFillLength(int barLength, int value);

// Entries of the created-players list that fit under its header row, and the
// first one drawn: from 0 while all fit, else keeping the cursor near the
// middle of the window.
int ManageVisibleEntries(const CreatePlayerBoard& board);
int ManageFirstEntry(int entries, int cursor, int visible);

// The preview card: a square portrait at the top and five text lines under
// it (name; number, position and age; flag and nationality; height and
// weight; overall), each centred on centreX and fitted to lineWidth.
struct PreviewCardLayout {
    CupRect portrait;
    int lineY[5] = {};  // vertical centres
    int flagHeight = 0;
    int flagGap = 0;
    int centreX = 0;
    int lineWidth = 0;
};
PreviewCardLayout PreviewCardLayoutFor(const CupRect& card, int pad, int height);
// A flag's width at the flag height, keeping its aspect; 0 for an empty picture.
int FlagWidthFor(int textureWidth, int textureHeight, int flagHeight);

}  // namespace ui
