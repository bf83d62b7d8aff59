// The team ratings table's drawing.
#include "ui/teamRatingsGrid.h"

#include <algorithm>
#include <string>

#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace ui {

namespace {

constexpr int kCellPt = 24;

int Measure(const TeamBoardEnv& env, const std::string& text) {
    return env.textWidth ? env.textWidth(text, kCellPt) : 0;
}

void Line(SDL_Renderer* r, int x1, int y1, int x2, int y2, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLine(r, x1, y1, x2, y2);
}

SDL_Color RatingColour(int32_t rating) {
    if (rating >= 82) return kBoardStrong;
    if (rating >= 71) return kGrey225;
    return kColumnLabel;
}

// A cell's text fitted to its column and placed as the column's heads are:
// the name indented, the style after the padding, the ratings centred.
void Cell(const TeamBoardEnv& env, const TeamRatingsGridLayout& l, int column, const std::string& text, int y,
          SDL_Color colour) {
    const int left = l.columnEdges[static_cast<size_t>(column)];
    const int right = l.columnEdges[static_cast<size_t>(column) + 1];
    const int lead = column == 0 ? l.nameIndent : l.cellPadding;
    const std::string shown =
        FitWidth(text, right - left - lead - l.cellPadding, [&](const std::string& s) { return Measure(env, s); });
    if (shown.empty() || !env.drawText) return;
    int x = left + lead;
    if (column >= 1 && column <= 6) x = left + (right - left - Measure(env, shown)) / 2;
    env.drawText(shown, x, y, colour, kCellPt);
}

}  // namespace

void DrawTeamRatingsGrid(const TeamBoardEnv& env, const TeamRatingsGridLayout& l, const TeamRatingsView& v) {
    if (v.rows == nullptr) return;
    SDL_Renderer* r = env.renderer;
    const std::vector<TeamRatingsRow>& rows = *v.rows;
    const int left = l.panelX + l.inset;
    const int tableLeft = l.columnEdges[0];
    const int right = l.columnEdges[kTeamRatingsColumns];

    FillRectBlended(r, {left, l.headerTop, right - left, l.headerHeight}, kBoardHeaderBand);
    for (int c = 0; c < kTeamRatingsColumns; ++c) {
        const bool sorted = c == v.sortColumn;
        const std::string head = std::string(kTeamRatingsLabels[static_cast<size_t>(c)]) + (sorted ? v.sortMarker : "");
        Cell(env, l, c, head, l.headerTextTop, sorted ? kGold : kColumnLabel);
    }

    const int count = static_cast<int>(rows.size());
    for (int i = std::max(0, v.firstRow), shown = 0; i < count && shown < l.visibleRows; ++i, ++shown) {
        const TeamRatingsRow& row = rows[static_cast<size_t>(i)];
        const int top = l.firstRowTop + shown * l.rowHeight;
        const bool selected = i == v.cursor;
        if (selected) FillRectBlended(r, {left, top, right - left, l.rowHeight}, kGold);
        else if (shown > 0) Line(r, tableLeft, top, right - 1, top, kBoardRowRule);
        if (row.colour >= 0) {
            const SDL_Rect swatch{tableLeft + l.swatchOffset, top + (l.rowHeight - l.swatchHeight) / 2, l.swatchWidth,
                                  l.swatchHeight};
            FillRectBlended(r, swatch,
                            {static_cast<Uint8>((row.colour >> 16) & 0xFF), static_cast<Uint8>((row.colour >> 8) & 0xFF),
                             static_cast<Uint8>(row.colour & 0xFF), 255});
        }
        const int y = top + l.textOffset;
        Cell(env, l, 0, row.name, y, selected ? kBoardInk : kBoardText);
        for (int c = 1; c <= 6; ++c) {
            const int32_t rating = row.ratings[static_cast<size_t>(c - 1)];
            Cell(env, l, c, std::to_string(rating), y, selected ? kBoardInk : RatingColour(rating));
        }
        Cell(env, l, 7, row.styleText, y, selected ? kBoardInk : kColumnLabel);
    }

    Line(r, tableLeft, l.firstRowTop, right - 1, l.firstRowTop, kBoardLine);
    const int ruleBottom = l.firstRowTop + l.ruleSlots * l.rowHeight;
    for (int c = 1; c < kTeamRatingsColumns; ++c) {
        const int x = l.columnEdges[static_cast<size_t>(c)];
        Line(r, x, l.headerTop, x, ruleBottom, kBoardColumnRule);
    }

    const ScrollThumb thumb = TeamRatingsThumb(l, count, v.firstRow);
    if (thumb.shown) {
        FillRectBlended(r, {l.trackX, l.trackY, l.trackW, l.trackH}, kBoardTrack);
        FillRectBlended(r, {l.trackX, thumb.y, l.trackW, thumb.height}, kBoardArrow);
    }
}

}  // namespace ui
