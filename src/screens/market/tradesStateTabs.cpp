// The trades screen's other tabs: the opponent's trade block, and the
// incoming, history and loans tables on one shared layout.
#include "screens/market/tradesState.h"

#include <algorithm>

#include "engine/clubLogos.h"
#include "screens/logoWatermark.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Draws the trade block as plain text rows and the incoming, history and loans tabs as tables with
// columns. The three tables start with DrawTableFrame, which paints the watermark and headers,
// settles the scroll in the model and returns the geometry; each tab then draws its rows from
// that. Column positions come from the model's table through ColumnX, and the start of the next
// column is the limit for the text of the one before. Watermarks go down first so that the text
// lies on top.
constexpr int kSmallPoints = 15;
constexpr int kBodyPoints = 22;
constexpr int kWatermarkPercent = 78;

// Returns a reference to the argument itself or to the static dashes, so the argument must live as
// long as the result is used.
const std::string& OrDashes(const std::string& text) {
    static const std::string dashes = "--";
    return text.empty() ? dashes : text;
}

}  // namespace

void TradesState::DrawTableWatermark(const std::string& club) {
    if (club.empty()) return;
    DrawClubLogoWatermark(renderer_, ClubLogoTexture(store_, renderer_, club), width_, height_, height_ / 2,
                          kWatermarkPercent);
}

int TradesState::ColumnX(const ui::TableState& table, size_t column) const {
    // A column past the last one gives the right edge of the window, which makes column + 1 usable
    // as a limit for the last column too.
    if (column >= table.columns.size()) return width_;
    // A column's x is a fraction of the window width: 0.25 at 1280 wide gives 320.
    return static_cast<int>(static_cast<double>(width_) * static_cast<double>(table.columns[column].x));
}

void TradesState::RenderBlock() {
    const int w = width_;
    const TradesModel& m = *model_;
    DrawTableWatermark(m.opponent());
    const int r = TradesModel::PaneRowHeight(height_);
    DrawTextA(m.BlockTitle(), w / 40, ContentTop(), ui::kPanelGold, kBodyPoints);
    const int listTop = ContentTop() + r + r / 2;
    // Whole rows that fit between the title and the bottom of the content, and at least one, so
    // the scroll never works with zero rows.
    const int visible = std::max(1, (ContentBottom() - listTop) / r);
    // Settles the scroll for this number of rows before the loop below reads table.scroll.
    model_->KeepTableScroll(TradesModel::kBlock, visible);
    const auto& rows = m.blockRows();
    const ui::TableState& table = m.blockTable();
    for (int i = table.scroll; i < static_cast<int>(rows.size()) && i < table.scroll + visible; ++i) {
        const int y = listTop + r * (i - table.scroll);
        // The table cursor is an index into all the rows, not into the visible ones, so it is
        // compared with i before the scroll is taken off.
        const bool selected = i == table.cursor;
        if (selected) FillRectBlended(renderer_, SDL_Rect{w / 40 - 4, y - 2, w - w / 20, r - 2}, ui::kCursorBar);
        DrawTextA(TradesModel::BlockRowText(rows[static_cast<size_t>(i)]), w / 40, y,
                  selected ? ui::kPanelGold : ui::kGrey225, kSmallPoints);
    }
    if (rows.empty()) DrawTextA("NO MOVABLE PLAYERS", w / 40, listTop, ui::kSlate140, kSmallPoints);
}

// The table passed in must be the model's own one for this tab: KeepTableScroll finds the table by
// tab number, and the new scroll is read back through this reference.
TradesState::TableFrame TradesState::DrawTableFrame(const ui::TableState& table, int tab, size_t rows) {
    const int a = S(24);
    const int b = S(30);
    TableFrame f;
    // At least 1, since the visible count below divides by it.
    f.rowHeight = std::max(1, S(26));
    const int y0 = ContentTop();
    f.rowTop = y0 + a + b;
    // An empty table gets no logo, which leaves its message on a plain background.
    if (rows > 0) DrawTableWatermark(model_->TableClub());
    for (size_t c = 0; c < table.columns.size(); ++c)
        DrawTextA(table.columns[c].header, ColumnX(table, c), y0 + a, ui::kSlate140, kBodyPoints);
    DrawTableRule(renderer_, ColumnX(table, 0), f.rowTop, width_, height_);
    // A strip of S(60) is kept free at the bottom. With a height of 720, rowTop at 200 and rows of
    // 26, (720 - 200 - 60) / 26 gives 17 rows.
    f.visible = std::max(1, (height_ - f.rowTop - S(60)) / f.rowHeight);
    model_->KeepTableScroll(tab, f.visible);
    // Read after KeepTableScroll; taken earlier it would be the scroll from before the cursor
    // moved.
    f.first = table.scroll;
    return f;
}

void TradesState::RenderIncoming() {
    const TradesModel& m = *model_;
    const ui::TableState& table = m.incomingTable();
    const auto& rows = m.incomingRows();
    // Has to come before the rows: it fixes their top, height and count, and paints the logo they
    // lie on.
    const TableFrame f = DrawTableFrame(table, TradesModel::kIncoming, rows.size());
    for (int i = f.first; i < static_cast<int>(rows.size()) && i < f.first + f.visible; ++i) {
        const IncomingRow& row = rows[static_cast<size_t>(i)];
        const int y = f.rowTop + f.rowHeight * (i - f.first);
        if (i == table.cursor)
            DrawRowHighlight(renderer_, ColumnX(table, 0), y, width_, f.rowHeight, height_, ui::kCursorBar);
        DrawTextA(row.clubLabel, ColumnX(table, 0), y, ui::kGrey225, kBodyPoints);
        // An empty side of the offer shows as dashes, and a long one is fitted to the space before
        // the next column so that the two sides do not overlap.
        DrawTextA(FitColumn(OrDashes(row.gives), ColumnX(table, 1), ColumnX(table, 2), kBodyPoints), ColumnX(table, 1),
                  y, ui::kPanelGold, kBodyPoints);
        DrawTextA(FitColumn(OrDashes(row.wants), ColumnX(table, 2), ColumnX(table, 3), kBodyPoints), ColumnX(table, 2),
                  y, ui::kPanelGold, kBodyPoints);
        DrawTextA(std::to_string(row.daysOpen) + "D", ColumnX(table, 3), y, ui::kSlate160, kBodyPoints);
    }
    // The message stands three row heights below the top of the table, under the headers, which
    // are drawn even without rows.
    if (rows.empty())
        DrawTextCentered(renderer_, body_, "NO OFFERS RIGHT NOW", width_ / 2, f.rowTop + 3 * f.rowHeight,
                         ui::kSlate160);
    if (!m.WindowOpen()) DrawClosedWindowNotice();
}

void TradesState::RenderHistory() {
    const TradesModel& m = *model_;
    const ui::TableState& table = m.historyTable();
    const auto& rows = m.historyRows();
    const TableFrame f = DrawTableFrame(table, TradesModel::kHistory, rows.size());
    for (int i = f.first; i < static_cast<int>(rows.size()) && i < f.first + f.visible; ++i) {
        const HistoryRow& row = rows[static_cast<size_t>(i)];
        const int y = f.rowTop + f.rowHeight * (i - f.first);
        if (i == table.cursor)
            DrawRowHighlight(renderer_, ColumnX(table, 0), y, width_, f.rowHeight, height_, ui::kCursorBar);
        DrawTextA(row.date, ColumnX(table, 0), y, ui::kSlate160, kBodyPoints);
        // An empty club label is left blank, unlike the two asset columns, which show dashes.
        if (!row.clubLabel.empty())
            DrawTextA(FitColumn(row.clubLabel, ColumnX(table, 1), ColumnX(table, 2), kBodyPoints), ColumnX(table, 1),
                      y, ui::kGrey225, kBodyPoints);
        DrawTextA(FitColumn(OrDashes(row.youGet), ColumnX(table, 2), ColumnX(table, 3), kBodyPoints),
                  ColumnX(table, 2), y, ui::kPanelGold, kBodyPoints);
        // The last column has no neighbour, so its text may run to the window's edge.
        DrawTextA(FitColumn(OrDashes(row.youGave), ColumnX(table, 3), width_, kBodyPoints), ColumnX(table, 3), y,
                  ui::kPanelGold, kBodyPoints);
    }
    if (rows.empty())
        DrawTextCentered(renderer_, body_, "NO TRADE HISTORY", width_ / 2, f.rowTop + 3 * f.rowHeight, ui::kSlate160);
}

void TradesState::RenderLoans() {
    const TradesModel& m = *model_;
    const ui::TableState& table = m.loanTable();
    const auto& rows = m.loanRows();
    const TableFrame f = DrawTableFrame(table, TradesModel::kLoans, rows.size());
    // Fetched once before the loop: the text does not depend on the loan, and each row shows the
    // same one.
    const std::string returns = m.ReturnsText();
    for (int i = f.first; i < static_cast<int>(rows.size()) && i < f.first + f.visible; ++i) {
        const LoanRow& row = rows[static_cast<size_t>(i)];
        const int y = f.rowTop + f.rowHeight * (i - f.first);
        if (i == table.cursor)
            DrawRowHighlight(renderer_, ColumnX(table, 0), y, width_, f.rowHeight, height_, ui::kCursorBar);
        if (!row.name.empty())
            DrawTextA(FitColumn(row.name, ColumnX(table, 0), ColumnX(table, 1), kBodyPoints), ColumnX(table, 0), y,
                      ui::kGrey225, kBodyPoints);
        // The direction is put in front before fitting, so it counts towards the column's width. A
        // player lent to the user's club reads FROM, one lent out reads TO.
        DrawTextA(FitColumn((row.incoming ? "FROM " : "TO ") + row.clubLabel, ColumnX(table, 1), ColumnX(table, 2),
                            kBodyPoints),
                  ColumnX(table, 1), y, ui::kPanelGold, kBodyPoints);
        DrawTextA(returns, ColumnX(table, 2), y, ui::kSlate160, kBodyPoints);
    }
    if (rows.empty())
        DrawTextCentered(renderer_, body_, "NO PLAYERS ON LOAN, IN OR OUT", width_ / 2, f.rowTop + 3 * f.rowHeight,
                         ui::kSlate160);
}
