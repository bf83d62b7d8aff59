// The retired players: construction, keys and drawing.
#include "screens/reports/retiredPlayersState.h"

#include "engine/gameStateMachine.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Shows the retired players as a scrolling table and passes each frame's buttons to the model. The
// constructor has the model build its rows, processInput acts on the outcome of Handle, and render
// reads the rows, sort, cursor and scroll back from the model. Positions come from the standard
// report layout, so the state itself keeps nothing about the table.
constexpr int kTextPt = 24;

}  // namespace

RetiredPlayersState::RetiredPlayersState(const ScreenContext& context, const Franchise& franchise, bool pushed)
    : ReportState(context, "RetiredPlayersState"), model_(franchise, pushed) {
    LoadBackground();
    if (const std::string problem = model_.RunIdProblem(); !problem.empty()) logger_.Err(problem);
    // The model's constructor reads nothing, so without this call the table would stay empty.
    BuildRows();
    LoadFonts(kTextPt, 52);
}

bool RetiredPlayersState::onEnter() {
    DropHeldButtons();
    return true;
}

void RetiredPlayersState::processInput() {
    const RetiredPlayersOutcome out = model_.Handle(PollKeys());
    // Quit is handled first and returns, so a leave in the same frame is dropped.
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.leave) Leave(model_.pushed());
}

void RetiredPlayersState::DrawBackground() { DrawReportBackground(180, std::string()); }

void RetiredPlayersState::render() {
    BeginFrame();
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const ui::ReportLayout layout = ui::StandardReportLayout(width_, height_);
    DrawTitle("RETIRED PLAYERS", layout.titleY);
    DrawCentred(model_.Subtitle(), layout.subtitleY, ui::kSlate160);
    const auto& columns = RetiredPlayersModel::kColumns;
    const float first = columns[0].x;
    DrawHeaders({columns.begin(), columns.end()}, model_.sortColumn(), model_.sortFlag(), layout.headerY);
    DrawSeparator(first, layout.rowTop);
    const std::vector<RetiredRow>& rows = model_.rows();
    if (rows.empty()) {
        DrawCentred(RetiredPlayersModel::kNoRetirees, layout.emptyY, ui::kSlate160);
    } else {
        // Must come before model_.scroll() is read below, since this call moves the scroll to the
        // cursor.
        model_.FollowCursor(layout.visibleRows);
        const int count = static_cast<int>(rows.size());
        // i walks the list and shown the screen lines: with scroll 12, 20 visible lines and 25
        // rows, rows 12 to 24 fill 13 lines.
        for (int i = model_.scroll(), shown = 0; i < count && shown < layout.visibleRows; ++i, ++shown) {
            const int y = layout.rowTop + shown * layout.rowHeight;
            const RetiredRow& row = rows[static_cast<size_t>(i)];
            if (i == model_.cursor()) DrawRowBar(first, y, layout.rowHeight, ui::kCursorBar);
            const auto cells = RetiredPlayersModel::Cells(row);
            for (size_t c = 0; c < cells.size(); ++c) {
                const int x = ColumnX(columns[c].x);
                // Name and club are texts of any length, so each is fitted to the space before the
                // next column; the other cells are drawn as they are.
                const std::string text = c < 2 ? FitColumn(cells[c], x, ColumnX(columns[c + 1].x), kTextPt) : cells[c];
                DrawCell(text, x, y, c == 4 ? ui::kPanelGold : (c == 1 ? ui::kSlate160 : ui::kGrey225));
            }
        }
    }
    DrawFooter(model_.Hints(), layout);
    SDL_RenderPresent(renderer_);
}
