// The draft history: construction, keys and drawing.
#include "screens/reports/draftHistoryState.h"

#include "engine/gameStateMachine.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Joins the draft history model to a window. The constructor has the model build its years and
// rows, the polled keys go through Handle, and its outcome becomes quitting, opening a player card
// or leaving. The model owns the cursor and the scroll; this side tells it the window height for
// paging and the visible row count for scrolling, and render draws what it then holds.
constexpr int kCellPt = 22;

}  // namespace

DraftHistoryState::DraftHistoryState(const ScreenContext& context, const Franchise& franchise, bool pushed)
    : ReportState(context, "DraftHistoryState"), model_(franchise, pushed) {
    LoadBackground();
    // Years come first, since BuildRows lists the picks of the year that BuildYears selects.
    BuildYears();
    BuildRows();
    LoadFonts(24, 52);
}

bool DraftHistoryState::onEnter() {
    DropHeldButtons();
    return true;
}

void DraftHistoryState::resume() { DropHeldButtons(); }

void DraftHistoryState::OpenCardForCursor() {
    CardFacts facts;
    if (model_.CardFactsForCursor(facts)) cardOpener_.Open(*this, facts, &model_.franchise());
}

void DraftHistoryState::processInput() {
    const DraftHistoryOutcome out = model_.Handle(PollKeys(), height_);
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.openCard) {
        OpenCardForCursor();
        // Returning here keeps a back press of the same frame from leaving the screen whose card
        // was just opened.
        return;
    }
    if (out.leave) Leave(model_.pushed());
}

void DraftHistoryState::DrawBackground() { DrawReportBackground(180, model_.CursorClubId()); }

void DraftHistoryState::render() {
    BeginFrame();
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const ui::ReportLayout layout = ui::StandardReportLayout(width_, height_);
    DrawTitle("DRAFT HISTORY", layout.titleY);
    if (model_.years().empty()) {
        DrawCentred(DraftHistoryModel::kNoDraft, layout.emptyY, ui::kSlate160);
    } else {
        DrawCentred(model_.Subtitle(), layout.subtitleY, ui::kCountLine);
        const auto& columns = DraftHistoryModel::kColumns;
        for (const ui::TableColumn& column : columns)
            DrawTextA(column.header, ColumnX(column.x), layout.headerY, ui::kColumnLabel, kCellPt);
        DrawSeparator(columns[0].x, layout.rowTop);
        // The visible row count is known only from the layout, so the scroll is settled here,
        // before the loop below starts from it.
        model_.FollowCursor(layout.visibleRows);
        const std::vector<Row>& rows = model_.rows();
        const int count = static_cast<int>(rows.size());
        // Stops at the end of the rows or of the window: with 32 rows, scroll 20 and 15 visible,
        // it draws rows 20 to 31, twelve lines.
        for (int i = model_.scroll(), shown = 0; i < count && shown < layout.visibleRows; ++i, ++shown) {
            const int y = layout.rowTop + shown * layout.rowHeight;
            const Row& row = rows[static_cast<size_t>(i)];
            if (i == model_.cursor()) DrawRowBar(columns[0].x, y, layout.rowHeight, ui::kCursorBar);
            const auto cells = DraftHistoryModel::Cells(row);
            const bool nowhere = row.nowAbbr == "--";
            // One colour per column in the order of kColumns, so a new column needs an entry here
            // too. A player on no roster turns both NOW and LG to the label colour.
            const SDL_Color colours[DraftHistoryModel::kColumnCount] = {
                ui::kColumnLabel, ui::kPanelGold, ui::kGrey225,
                ui::kGrey225,     ui::kSlate160,  row.fromAbbr == "--" ? ui::kColumnLabel : ui::kSlate160,
                ui::kSlate160,    nowhere ? ui::kColumnLabel : ui::kCountLine,
                nowhere ? ui::kColumnLabel : ui::kCountLine};
            for (size_t c = 0; c < cells.size(); ++c)
                DrawTextA(cells[c], ColumnX(columns[c].x), y, colours[c], kCellPt);
        }
    }
    DrawHintFooter(renderer_, smallFont_, model_.Hints(), width_ / 2, layout.footerY, layout.footerStep,
                   layout.footerWidth, ui::kColumnLabel);
    SDL_RenderPresent(renderer_);
}
