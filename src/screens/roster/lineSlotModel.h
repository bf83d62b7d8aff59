// What one cell of the line editor's grid shows, worked out over a text
// measure so it needs no window: the name line with its suffixes cut to the
// room, its tone, the rating line, the captain's letter, the portrait box and
// the badges with their size and the room test. The screen only draws it.
#pragma once

#include <cstdint>
#include <string>

#include "league/portraitRequest.h"
#include "screens/roster/lineCombinationsModel.h"
#include "ui/teamBoardLayout.h"

// The colour a cell's name line takes.
enum class SlotTone { Vacant, Unresolved, Normal, Bench, OffSide, Injured };

// A cell's box on the screen and the screen's logical height (the scale).
struct SlotBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int screenHeight = 0;
};

struct LineSlotView {
    bool vacant = false;  // no player: the name line only
    bool found = false;   // the key is a main-roster player
    std::string nameLine;  // cut to the room
    SlotTone tone = SlotTone::Vacant;
    int textX = 0;       // the left edge of both lines
    int nameY = 0;
    int nameRight = 0;   // the right limit of the name line
    std::string ratingLine;  // empty: none
    int ratingY = 0;
    std::string captain;  // "C", "A" or empty
    int captainX = 0;
    int captainY = 0;
    int portraitSize = 0;  // the square's side; 0: no portrait box
    int portraitX = 0;
    int portraitY = 0;
    bool portrait = false;  // a found player: ask the cache
    PortraitRequest request;
    char hand = 'L';  // a generated portrait of a right-hander is mirrored
    int star = 0;     // 0 none, 1 silver, 2 gold
    int form = 0;     // 0 none, 1 hot, 2 cold
    int badgeSize = 0;
    bool badgesShown = false;
    int badgeX = 0;
    int badgeY = 0;
};

// The 22-character text the portrait box leaves room for: a slot label, two
// blanks and a long name in capitals.
inline constexpr const char* kSlotSampleText = "LW  ALEXANDER JOHANSON";

// The cell of `cell` in `box`; measure gives the width of a text in the UI
// font at a design point size (the cells use 18 and 15 points).
LineSlotView LineSlotViewFor(const LineCombinationsModel& model, const LineCombinationsModel::SlotRef& cell,
                             const SlotBox& box, const ui::PointMeasure& measure);
