// The season-by-season grid's label, statistic sets and column layout.
#include "ui/historyGrid.h"

#include <algorithm>
#include <iterator>

namespace ui {

namespace {

// The fixed columns and the blank after each.
struct FixedColumn {
    const char* header;
    int32_t width;
};
constexpr FixedColumn kFixed[] = {{"YEAR", 9}, {"TOURNAMENT", 10}, {"TEAM", 4}};
constexpr int32_t kFrameWidth = 80;

const std::vector<HistoryCell> kGoalie = {{"GP", 2},  {"W", 3},   {"L", 3},   {"T", 3},
                                          {"SO", 2},  {"SV%", 6}, {"GAA", 5}, {"MIN", 8}};
const std::vector<HistoryCell> kOffensive = {{"GP", 2},  {"G", 2},   {"A", 2},     {"PTS", 3},
                                             {"PIM", 3}, {"+/-", 3}, {"SHOTS", 5}, {"TOI", 7}};
const std::vector<HistoryCell> kDefensive = {{"GP", 2},    {"FO W-L", 9}, {"FO PCT", 6}, {"GIVES", 5},
                                             {"TAKES", 5}, {"HITS", 4},   {"BLOCKS", 6}};
const std::vector<HistoryCell> kSpecialTeams = {{"PPG", 3}, {"PPP", 3}, {"PP TOI", 6},
                                                {"SHG", 3}, {"SHP", 3}, {"SH TOI", 6}};

// Counts the blank after the last fixed column too: 10 + 11 + 5 = 26.
int32_t FixedWidth() {
    int32_t width = 0;
    for (const FixedColumn& c : kFixed) width += c.width + 1;
    return width;
}

// Blanks count only between cells, and the max keeps an empty set at 0 instead of -1. The
// defensive set has 37 characters of cells and 6 blanks, so 43.
int32_t CellsWidth(const std::vector<HistoryCell>& cells) {
    int32_t width = 0;
    for (const HistoryCell& c : cells) width += c.width;
    return width + std::max<int32_t>(0, static_cast<int32_t>(cells.size()) - 1);
}

}  // namespace

std::string SeasonRangeLabel(int32_t seasonYear) {
    if (seasonYear < 1) return std::string();
    // Widened to 64 bits before the addition, so the largest int32_t year does not overflow.
    return std::to_string(seasonYear) + "-" + std::to_string(int64_t{seasonYear} + 1);
}

const std::vector<HistoryCell>& HistoryCellsFor(bool goalie, int32_t split) {
    if (goalie) return kGoalie;
    if (split == 1) return kDefensive;
    if (split == 2) return kSpecialTeams;
    return kOffensive;
}

std::vector<TableColumn> HistoryLayout(const std::vector<HistoryCell>& cells, int32_t gridWidth) {
    std::vector<TableColumn> columns;
    columns.reserve(std::size(kFixed) + cells.size());
    const int32_t n = static_cast<int32_t>(cells.size());
    // In a 69-character grid the goalie set needs 26 + 39, which leaves 4 characters to share
    // among its 7 gaps; the defensive set leaves 0. A gridWidth too small for the set makes this
    // negative and pulls the columns together.
    const float slack = static_cast<float>(gridWidth - FixedWidth() - CellsWidth(cells));
    // At least 1, so that a single cell or none does not lead to a division by zero.
    const float gaps = static_cast<float>(n > 1 ? n - 1 : 1);
    // Centres the grid in the frame: a width of 69 starts at 5.5 characters, so YEAR gets x = 5.5
    // / 80.
    float x = static_cast<float>(kFrameWidth - gridWidth) * 0.5f;
    for (const FixedColumn& c : kFixed) {
        columns.push_back({c.header, x / kFrameWidth});
        x += static_cast<float>(c.width + 1);
    }
    if (n == 0) return columns;
    // One more character before the statistics, which FixedWidth does not count: in a 69-character
    // grid they start at 5.5 + 26 + 1 = 32.5.
    x += 1.0f;
    for (int32_t i = 0; i < n; ++i) {
        columns.push_back({cells[static_cast<size_t>(i)].header, x / kFrameWidth});
        if (i + 1 < n) x += static_cast<float>(cells[static_cast<size_t>(i)].width + 1) + slack / gaps;
    }
    return columns;
}

int32_t HistoryGridWidth() {
    int32_t widest = 0;
    for (const auto* set : {&kGoalie, &kOffensive, &kDefensive, &kSpecialTeams})
        widest = std::max(widest, CellsWidth(*set));
    return FixedWidth() + widest;
}

}  // namespace ui
