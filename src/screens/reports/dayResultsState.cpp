// The day results: construction, keys and drawing.
#include "screens/reports/dayResultsState.h"

#include <utility>

#include "engine/gameStateMachine.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Shows the day results model as a table and feeds it the player's keys. The constructor resolves
// the day once, so rows are ready before the first frame; after that, processInput changes the
// sort and cursor and render reads them back. A day without games gets a message in place of the
// table. Quit stops the screen, while back pops it from the state machine.
DayResultsState::DayResultsState(const ScreenContext& context, Season season, SeasonDay day)
    : ReportState(context, "DayResultsState"), model_(std::move(season), day) {
    LoadBackground();
    model_.Resolve();
    LoadFonts(22, 52);
}

bool DayResultsState::onEnter() {
    entered_ = true;
    DropHeldButtons();
    return true;
}

bool DayResultsState::onExit() {
    exited_ = true;
    return true;
}

void DayResultsState::processInput() {
    const DayResultsOutcome out = model_.Handle(PollKeys());
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.leave) machine_.popState();
}

void DayResultsState::DrawBackground() { DrawReportBackground(225, std::string()); }

void DayResultsState::render() {
    BeginFrame();
    // With no body font the frame is presented without text.
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const ui::ReportLayout layout = ui::StandardReportLayout(width_, height_);
    DrawTitle(model_.DayTitle(), layout.titleY);
    DrawCentred(model_.Subtitle(), layout.subtitleY, ui::kPanelGold);
    const std::vector<Row>& rows = model_.rows();
    // The message prefers the large font but falls back to the body font, which the check above
    // has shown to exist. This path returns early, so no headers or sort hints appear over an
    // empty table.
    if (rows.empty()) {
        TTF_Font* font = largeFont_ != nullptr ? largeFont_ : smallFont_;
        DrawTextCentered(renderer_, font, model_.EmptyMessage(), width_ / 2, layout.emptyY, ui::kSlate160);
        DrawCentredHint(ui::kHintBack, height_ - S(34), ui::kSlate160);
        SDL_RenderPresent(renderer_);
        return;
    }
    const auto& columns = DayResultsModel::kColumns;
    const float first = columns[0].x;
    DrawHeaders({columns.begin(), columns.end()}, model_.sortColumn(), model_.sortFlag(), layout.headerY);
    DrawSeparator(first, layout.rowTop);
    // Updates the scroll before the loop reads it, so the cursor's row is in the window being
    // drawn.
    model_.FollowCursor(layout.visibleRows);
    const int count = static_cast<int>(rows.size());
    for (int i = model_.scroll(), shown = 0; i < count && shown < layout.visibleRows; ++i, ++shown) {
        const int y = layout.rowTop + shown * layout.rowHeight;
        const Row& row = rows[static_cast<size_t>(i)];
        // A row gets one bar at most: the cursor's bar replaces the faint gold one of the player's
        // club, whose names stay gold either way.
        if (i == model_.cursor()) {
            DrawRowBar(first, y, layout.rowHeight, ui::kCursorBar);
        } else if (row.userClub) {
            DrawRowBar(first, y, layout.rowHeight, ui::WithAlpha(ui::kPanelGold, 40));
        }
        const auto cells = DayResultsModel::Cells(row);
        // The player's club takes precedence over the played state, so its unplayed games are gold
        // too; only the score colour then tells them apart.
        const SDL_Color names = row.userClub ? ui::kPanelGold : (row.played ? ui::kGrey225 : ui::kSlate160);
        DrawCell(cells[0], ColumnX(columns[0].x), y, names);
        DrawCell(cells[1], ColumnX(columns[1].x), y, names);
        DrawCell(cells[2], ColumnX(columns[2].x), y, row.played ? ui::kGrey225 : ui::kColumnLabel);
        DrawCell(cells[3], ColumnX(columns[3].x), y, ui::kSlate160);
    }
    DrawCentred(DayResultsModel::Footer(ui::CurrentLegendBrand()), height_ - S(34), ui::kSlate160);
    SDL_RenderPresent(renderer_);
}
