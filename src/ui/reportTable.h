// The report tables' shared rules, without a window: one frame's keys as the
// tables read them, the scroll window that keeps the cursor in sight, the
// cursor's wrap, the sort column's step, where a club's faded logo goes, the
// standard table layout and counted nouns ("1 INJURY").
#pragma once

#include <string>

#include "engine/frameButtons.h"
#include "ui/cupRect.h"

namespace ui {

// The first row shown after the cursor moved: the cursor itself when it is
// above scroll, the row that puts the cursor last in sight when it is at or
// past scroll + visible, else scroll.
int ScrollToCursor(int cursor, int scroll, int visible);

// The cursor after up and down (both may act) over count rows, wrapping at
// both ends; unchanged when there are no rows.
int WrapCursor(int cursor, int count, bool up, bool down);

struct SortStep {
    int column = 0;
    bool flag = false;
    bool acted = false;  // the order changed: re-sort and put cursor and scroll on 0
};

// Left moves the sort column one back and right one on, wrapping over count
// columns (both in one frame leave it where it was, yet act); X flips the
// direction flag. Without columns only X acts.
SortStep StepSort(int column, bool flag, int count, bool left, bool right, bool reverse);

// Where a club logo of textureWidth x textureHeight lies faded behind a
// width x height screen: heightPercent of the height tall (at most 92 % of
// the width wide, keeping its proportions), centred on centreX and centreY,
// and kept an eighteenth of the height clear of the top and the bottom. An
// empty rectangle (all 0) when any size is not positive or nothing is left
// to draw. Integer arithmetic throughout.
CupRect WatermarkRect(int width, int height, int textureWidth, int textureHeight, int centreX, int centreY,
                      int heightPercent);

// The standard report table of a width x height screen, design lengths
// scaled by height / 1080.
struct ReportLayout {
    int titleY = 0;
    int subtitleY = 0;
    int thirdLineY = 0;
    int headerY = 0;
    int rowTop = 0;
    int rowHeight = 0;
    int visibleRows = 1;
    int emptyY = 0;
    int footerY = 0;  // the footer's baseline
    int footerStep = 0;
    int footerWidth = 0;
};
ReportLayout StandardReportLayout(int width, int height);

// How many rows fit from rowTop down to 60 design pixels above the bottom;
// at least 1.
int VisibleRows(int height, int rowTop, int rowHeight);

// "1 INJURY", "0 INJURIES", "3 INJURIES".
std::string CountedNoun(int count, const char* singular, const char* plural);

}  // namespace ui
