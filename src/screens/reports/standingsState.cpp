// The standings screen: construction, keys, and drawing the table or the
// division view.
#include "screens/reports/standingsState.h"

#include <utility>

#include "league/teamRepository.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Shows a season's standings as one sortable table or grouped by division, with StandingsModel
// holding the data, cursor and sort. The constructor fills the model, processInput feeds it the
// keys and leaves or quits on its outcome, and render draws the lines that fit. Both views share
// one cursor and one scroll position, and render must update the scroll before it picks the first
// line.
StandingsState::StandingsState(const ScreenContext& context, Season season, bool pushed)
    : ReportState(context, "StandingsState"), model_(std::move(season), pushed) {
    LoadBackground();
    // The rows come first because the division lines are copied from them; in the reverse order no
    // club would be found and only headers would remain.
    BuildRows();
    BuildDivisionLines();
    LoadFonts(22, 52);
}

void StandingsState::BuildRows() { model_.BuildRows(LoadTeams()); }

bool StandingsState::onEnter() {
    entered_ = true;
    DropHeldButtons();
    return true;
}

bool StandingsState::onExit() {
    exited_ = true;
    return true;
}

void StandingsState::processInput() {
    const StandingsOutcome out = model_.Handle(PollKeys());
    if (out.quit) {
        running_ = false;
        return;
    }
    // The model knows whether the screen was pushed, and that decides how it is left.
    if (out.leave) Leave(model_.pushed());
}

void StandingsState::DrawBackground() { DrawReportBackground(225, model_.CursorClubId()); }

// The number is passed separately because it differs by view: the rank within a division, or the
// position in the league.
void StandingsState::DrawRowCells(const Row& row, int32_t number, int y) {
    const auto cells = StandingsModel::Cells(row, number);
    const auto& columns = StandingsModel::kColumns;
    for (size_t i = 0; i < cells.size(); ++i) {
        SDL_Color colour = ui::kGrey225;
        if (i == 0) colour = ui::kColumnLabel;
        if (i == 1 && row.user) colour = ui::kPanelGold;
        if (i == 2) colour = ui::kSlate160;
        if (i == 7) colour = ui::kPanelGold;
        // A difference of zero keeps the neutral grey; only gains and losses are coloured.
        if (i == 10 && row.difference != 0) colour = row.difference > 0 ? ui::kGainGreen : ui::kLossRed;
        DrawCell(cells[i], ColumnX(columns[i].x), y, colour);
    }
}

void StandingsState::render() {
    BeginFrame();
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const ui::ReportLayout layout = ui::StandardReportLayout(width_, height_);
    const auto& columns = StandingsModel::kColumns;
    const float first = columns[0].x;
    DrawTitle("STANDINGS", layout.titleY);
    DrawCentred(model_.Subtitle(), layout.subtitleY, ui::kPanelGold);
    DrawHeaders({columns.begin(), columns.end()}, model_.sortColumn(), model_.sortFlag(), layout.headerY);
    DrawSeparator(first, layout.rowTop);

    model_.FollowCursor(layout.visibleRows);
    const int count = model_.LineCount();
    for (int i = model_.scroll(), shown = 0; i < count && shown < layout.visibleRows; ++i, ++shown) {
        const int y = layout.rowTop + shown * layout.rowHeight;
        if (model_.divisionView()) {
            const DivisionLine& line = model_.divisionLines()[static_cast<size_t>(i)];
            if (i == model_.cursor()) DrawRowBar(first, y, layout.rowHeight, ui::kCursorBar);
            if (line.header) {
                DrawCell("DIVISION " + std::to_string(static_cast<int64_t>(line.division) + 1), ColumnX(columns[1].x),
                         y, ui::kPanelGold);
                // A header has an empty row, so its cells are skipped, but it still takes up one
                // slot.
                continue;
            }
            if (i != model_.cursor() && line.row.user) DrawRowBar(first, y, layout.rowHeight, ui::kUserClubBar);
            DrawRowCells(line.row, line.rank, y);
            continue;
        }
        const Row& row = model_.rows()[static_cast<size_t>(i)];
        if (i == model_.cursor()) {
            DrawRowBar(first, y, layout.rowHeight, ui::kCursorBar);
        } else if (row.user) {
            DrawRowBar(first, y, layout.rowHeight, ui::kUserClubBar);
        }
        // The "#" column shows the league position and not the line's place on screen, so it stays
        // with the club when the table is sorted by another column.
        DrawRowCells(row, row.position, y);
    }
    DrawCentred(StandingsModel::Footer(ui::CurrentLegendBrand()), height_ - S(34), ui::kSlate160);
    SDL_RenderPresent(renderer_);
}
