// The cup board's geometry without a window: the banner, the two group
// tables and the bracket's body, the nation picker's grid with its pages and
// cursor steps, and names fitted into a width by a given measure. Every size
// follows the logical height, designed for 1080 pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/legendBrand.h"
#include "ui/cupRect.h"

namespace ui {

struct CupBoardLayout {
    std::int32_t margin = 0;
    CupRect bannerRect;
    CupRect groupARect;
    CupRect groupBRect;
    CupRect bodyRect;
    std::int32_t titleHeight = 0;
    std::int32_t headerHeight = 0;
    std::int32_t rowHeight = 0;
    std::int32_t flagWidth = 0;
    std::int32_t flagHeight = 0;
    std::int32_t bannerFlagWidth = 0;
    std::int32_t bannerFlagHeight = 0;
    std::int32_t statColumnWidth = 0;
    std::int32_t padding = 0;
    std::int32_t roundHeaderHeight = 0;
    std::int32_t cardGap = 0;
    std::int32_t cardHeight = 0;
};

// v design pixels on a screen `height` high, rounded half away from zero; v
// itself when the height is not positive.
std::int32_t CupScaled(std::int32_t v, std::int32_t height);

// The board for a group table of `rows` rows and stat columns at least
// `minStatColumnWidth` wide.
CupBoardLayout CupBoardLayoutFor(std::int32_t width, std::int32_t height, std::int32_t rows,
                                 std::int32_t minStatColumnWidth);

}  // namespace ui

struct CupPickerGridLayout {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t columns = 1;
    std::int32_t rows = 1;
    std::int32_t cellWidth = 0;
    std::int32_t cellHeight = 0;
    std::int32_t gap = 0;

    bool operator==(const CupPickerGridLayout&) const = default;
};

namespace ui {

// The picker grid under the banner; `longestNameWidth` is the width of the
// longest nation name the cells must hold ("GREAT BRITAIN" at size 20).
// Between 1 and 5 columns, at least one row.
CupPickerGridLayout CupPickerGridFor(std::int32_t width, std::int32_t height, std::int32_t longestNameWidth);

// The page of the picker that holds the cursor (clamped to the list).
struct CupPickerPage {
    std::int32_t page = 0;       // from 0
    std::int32_t pageCount = 1;  // at least 1
    std::int32_t first = 0;      // index of the page's first nation
    std::int32_t count = 0;      // nations on the page
};
CupPickerPage CupPickerPageFor(std::int32_t nations, std::int32_t cursor, std::int32_t perPage);

// The picker banner's status: "START TO BEGIN" (in the keys of the family)
// once the field is full, else the picked count over the field ("3 / 8").
std::string CupPickerStatus(std::int32_t picked, std::int32_t fieldSize, PadBrand brand);

// The picker's cursor steps over `nations` cells in `columns` columns and
// `rows` rows a page: up and down wrap within the column, left and right
// round the whole list, a page step stops at the first and the last nation.
enum class CupPickerStep { Up, Down, Left, Right, PageBack, PageForward };
std::int32_t CupPickerCursorAfter(CupPickerStep step, std::int32_t cursor, std::int32_t nations,
                                  std::int32_t columns, std::int32_t rows);

// The picked field's flag slots in the banner: where they start, their
// pitch and each flag's size. Nothing is drawn when a size is below 1.
struct CupPickerSlots {
    std::int32_t start = 0;
    std::int32_t pitch = 0;
    std::int32_t flagWidth = 0;
    std::int32_t flagHeight = 0;
};
// `left` is where the room begins (after the title), `right` where it ends
// (before the status), `fieldSize` the number of slots.
CupPickerSlots CupPickerSlotsFor(std::int32_t left, std::int32_t right, std::int32_t fieldSize,
                                 std::int32_t flagWidth, std::int32_t height);

// A name fitted into `width` pixels by `measure` (a null measure: no font,
// the name stays whole): whole when it fits, else its longest beginning
// followed by "..", or without dots when ".." alone does not fit. Cut only
// at code-point boundaries.
// The faint emblem behind the cup screens: four by three, 60 % of the height
// at most and 92 % of the width, centred across, its middle two thirds down,
// kept an eighteenth of the height clear of the top and bottom. Zero sizes
// when the screen has none.
CupRect CupEmblemRect(std::int32_t width, std::int32_t height);

using TextMeasure = std::function<std::int32_t(const std::string&)>;
std::string FitCupName(const std::string& name, std::int32_t width, const TextMeasure& measure);

}  // namespace ui
