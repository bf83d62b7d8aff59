// The injuries report: construction, keys and drawing.
#include "screens/reports/injuriesState.h"

#include "engine/gameStateMachine.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Shows the injuries model in a window: the constructor prepares its seasons and rows,
// processInput acts on the outcome of the polled keys, and render draws the count, the season line
// and the visible part of the table. Cursor, scroll, sort and filter live in the model alone, so
// the drawing reads them back each time. The row under the cursor also decides the club passed to
// the background.
InjuriesState::InjuriesState(const ScreenContext& context, const Franchise& franchise,
                             const SeasonCalendar& calendar)
    : ReportState(context, "InjuriesState"), model_(franchise, calendar) {
    LoadBackground();
    // A missing run id is logged but does not stop the screen, since the held events can still be
    // listed.
    if (const std::string problem = model_.RunIdProblem(); !problem.empty()) logger_.Err(problem);
    // Selects the season that BuildRows reads, so the two calls cannot be swapped.
    BuildSeasons();
    BuildRows();
    LoadFonts(22, 52);
}

bool InjuriesState::onEnter() {
    DropHeldButtons();
    return true;
}

void InjuriesState::resume() { DropHeldButtons(); }

void InjuriesState::OpenCardForCursor() {
    CardFacts facts;
    if (model_.CardFactsForCursor(facts)) cardOpener_.Open(*this, facts, &model_.franchise());
}

void InjuriesState::processInput() {
    const InjuriesOutcome out = model_.Handle(PollKeys());
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.openCard) OpenCardForCursor();
    if (out.leave) machine_.popState();
}

void InjuriesState::DrawBackground() {
    const ui::InjuryRow* row = model_.CursorRow();
    // An empty list has no row under the cursor, so the background gets an empty club id.
    DrawReportBackground(180, row != nullptr ? row->club : std::string());
}

void InjuriesState::render() {
    BeginFrame();
    if (smallFont_ == nullptr) {
        // Without the small font no text is drawn, but the frame is still presented.
        SDL_RenderPresent(renderer_);
        return;
    }
    const ui::ReportLayout layout = ui::StandardReportLayout(width_, height_);
    DrawTitle("INJURIES", layout.titleY);
    DrawCentred(model_.CountLine(), layout.subtitleY, ui::kSlate160);
    const std::string seasonLine = model_.SeasonLine();
    if (!seasonLine.empty()) DrawCentred(seasonLine, layout.thirdLineY, ui::kSeasonSelector);

    const auto& columns = InjuriesModel::kColumns;
    const std::vector<ui::InjuryRow>& rows = model_.rows();
    if (rows.empty()) {
        DrawCentred("NO INJURIES RECORDED", layout.emptyY, ui::kSlate160);
        // The footer is drawn before the early return because season and filter keys still work on
        // an empty list, and may bring rows back.
        DrawFooter(model_.Hints(), layout);
        SDL_RenderPresent(renderer_);
        return;
    }
    const float first = columns[0].x;
    DrawHeaders({columns.begin(), columns.end()}, model_.sortColumn(), model_.sortFlag(), layout.headerY);
    DrawSeparator(first, layout.rowTop);
    // Must precede the loop, which starts from the scroll this call adjusts to the visible row
    // count.
    model_.FollowCursor(layout.visibleRows);
    const int count = static_cast<int>(rows.size());
    for (int i = model_.scroll(), shown = 0; i < count && shown < layout.visibleRows; ++i, ++shown) {
        const int y = layout.rowTop + shown * layout.rowHeight;
        const ui::InjuryRow& row = rows[static_cast<size_t>(i)];
        if (i == model_.cursor()) DrawRowBar(first, y, layout.rowHeight, ui::kCursorBar);
        const auto cells = InjuriesModel::Cells(row);
        // Colours stand in column order; DAYS OUT is toned down at 0, where the cell reads
        // RETURNED.
        const SDL_Color colours[InjuriesModel::kColumnCount] = {
            ui::kGrey225, ui::kSlate160, ui::kGrey225, row.daysOut == 0 ? ui::kSlate160 : ui::kGrey225,
            row.illness ? ui::kIllness : ui::kGrey225, ui::kGrey225, ui::kSlate160};
        for (size_t c = 0; c < cells.size(); ++c) DrawCell(cells[c], ColumnX(columns[c].x), y, colours[c]);
    }
    DrawFooter(model_.Hints(), layout);
    SDL_RenderPresent(renderer_);
}
