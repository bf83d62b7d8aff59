// The season-by-season grid of a player card without a window: the season
// label, the statistic sets of a goalie and of a skater (offensive,
// defensive, special teams) in columns of characters, and the columns laid
// out as fractions of the width so that every set spans the same grid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/tableState.h"

namespace ui {

// 2024 gives "2024-2025"; empty for 0 or less.
std::string SeasonRangeLabel(int32_t seasonYear);

// A requested statistic column: its header (a constant text) and width in characters.
struct HistoryCell {
    const char* header = "";
    int32_t width = 0;
};

// The statistic set of a card: the goalie set, or the skater set of a split
// (0 offensive, 1 defensive, 2 special teams; any other value offensive).
const std::vector<HistoryCell>& HistoryCellsFor(bool goalie, int32_t split);

// YEAR, TOURNAMENT and TEAM, then one column per cell, placed in a frame 80
// characters wide for a grid of gridWidth characters, the slack spread
// evenly between the statistic columns; each x is a left edge / 80.
std::vector<TableColumn> HistoryLayout(const std::vector<HistoryCell>& cells, int32_t gridWidth);

// The width of the widest grid (the defensive set), 69: every set is laid
// out with it.
int32_t HistoryGridWidth();

}  // namespace ui
