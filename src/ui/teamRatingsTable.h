// The team ratings table without a window: one club's row (its six ratings,
// style and colour), what a frame of the table shows, the geometry the
// screen lays it out in, its column heads, the order of two rows and where
// the scroll thumb goes. Drawing is in ui/teamRatingsGrid.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

inline constexpr int kTeamRatingsColumns = 8;
inline constexpr std::array<const char*, kTeamRatingsColumns> kTeamRatingsLabels = {
    "TEAM", "SCO", "POW", "PAS", "SPD", "DEF", "GTD", "STYLE"};

struct TeamRatingsRow {
    std::string clubId;
    std::string name;
    std::string styleText;  // "FORECHECK", "CYCLE", "TRAP" or "BALANCED"
    std::string abbreviation;
    int colour = -1;  // 0xRRGGBB; -1 for none
    std::array<int32_t, 6> ratings{};  // SCO, POW, PAS, SPD, DEF, GTD

    bool operator==(const TeamRatingsRow&) const = default;
};

// One frame of the table.
struct TeamRatingsView {
    const std::vector<TeamRatingsRow>* rows = nullptr;  // none: nothing is drawn
    int sortColumn = 0;
    std::string sortMarker;  // appended to the sorted column's head
    int cursor = 0;
    int firstRow = 0;
};

// Where the table lies, in logical pixels.
struct TeamRatingsGridLayout {
    int panelX = 0;
    int inset = 0;  // the header band and the selection bar start at panelX + inset
    std::array<int, kTeamRatingsColumns + 1> columnEdges{};  // column i runs from edge i to edge i + 1
    int headerTop = 0;
    int headerHeight = 0;
    int headerTextTop = 0;
    int firstRowTop = 0;
    int rowHeight = 1;
    int textOffset = 0;  // of a cell's text below its row's top
    int visibleRows = 0;
    int ruleSlots = 0;  // rows the column rules run down
    int cellPadding = 0;
    int swatchOffset = 0;  // from the table's left edge
    int swatchWidth = 0;
    int swatchHeight = 0;
    int nameIndent = 0;
    int trackX = 0, trackY = 0, trackW = 0, trackH = 0;
    int leastThumb = 0;
};

// Whether a goes before b when sorted by column (0 the name, 1 to 6 a
// rating, 7 the style; another column compares equal), the names breaking a
// tie; ascending puts the smaller first, otherwise the larger, the tie-break
// turned round too. Rows equal in both go in neither order.
bool TeamRatingsRowPrecedes(const TeamRatingsRow& a, const TeamRatingsRow& b, int column, bool ascending);

// The scroll thumb over the track; not shown unless some rows are hidden and
// the track has height.
struct ScrollThumb {
    bool shown = false;
    int y = 0;  // top, on the track
    int height = 0;
};
ScrollThumb TeamRatingsThumb(const TeamRatingsGridLayout& layout, int rowCount, int firstRow);

}  // namespace ui
