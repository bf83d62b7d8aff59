// The league leaders preview: construction, keys and drawing the table on show.
#include "screens/reports/leagueLeadersState.h"

#include <utility>

#include "league/teamRepository.h"
#include "ui/menuRows.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Passes each poll of the keys to the model and draws the table the model has on show. The outcome
// the model returns decides whether the screen stops the game, opens a player card or leaves.
// Drawing reads texts, cells and cursor back from the same model and also moves its scroll,
// because the number of visible rows comes from the window height. The fonts are loaded at
// construction; without the small font a frame is presented with no table.
LeagueLeadersState::LeagueLeadersState(const ScreenContext& context, bool pushed, int cardValue)
    : ReportState(context, "LeagueLeadersState"), model_(pushed, cardValue, LoadTeams()) {
    LoadBackground();
    LoadFonts(22, 52);
}

LeagueLeadersState::~LeagueLeadersState() { exited_ = true; }

bool LeagueLeadersState::onEnter() {
    entered_ = true;
    DropHeldButtons();
    return true;
}

bool LeagueLeadersState::onExit() {
    exited_ = true;
    return true;
}

// Keys still held from the screen above are dropped here as on entering, so they do not act on
// this table.
void LeagueLeadersState::resume() { DropHeldButtons(); }

void LeagueLeadersState::processInput() {
    const LeagueLeadersOutcome out = model_.Handle(PollKeys());
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.openCard) {
        CardSubject subject;
        // The subject is filled only when the cursor is on a row, so an empty table opens no card.
        if (model_.CardSubjectForCursor(subject)) cardOpener_.Open(*this, std::move(subject), nullptr);
    }
    // From the title menu, back returns to its League Leaders row.
    if (out.leave) Leave(model_.pushed(), static_cast<int>(ui::MenuAction::LeagueLeaders));
}

void LeagueLeadersState::DrawBackground() { DrawReportBackground(180, std::string()); }

void LeagueLeadersState::render() {
    BeginFrame();
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const ui::ReportLayout layout = ui::StandardReportLayout(width_, height_);
    DrawTitle("LEAGUE LEADERS", layout.titleY);
    DrawCentred(model_.LeagueLine(), layout.subtitleY, ui::kPanelGold);
    const ui::TableState& table = model_.ShownTable();
    const float first = table.columns.front().x;
    DrawHeaders(table.columns, table.sortColumn, table.ascending, layout.headerY);
    DrawSeparator(first, layout.rowTop);
    // Has to run before the loop reads table.scroll; table refers to the model's own state, so it
    // sees the new value.
    model_.FollowCursor(layout.visibleRows);
    const int count = model_.RowCount();
    for (int i = table.scroll, shown = 0; i < count && shown < layout.visibleRows; ++i, ++shown) {
        const int y = layout.rowTop + shown * layout.rowHeight;
        if (i == table.cursor) DrawRowBar(first, y, layout.rowHeight, ui::kCursorBar);
        const std::vector<std::string> cells = model_.Cells(i);
        for (size_t c = 0; c < cells.size() && c < table.columns.size(); ++c) {
            const int x = ColumnX(table.columns[c].x);
            const int next = c + 1 < table.columns.size() ? ColumnX(table.columns[c + 1].x) : width_;
            DrawCell(c == 0 ? FitColumn(cells[c], x, next, 22) : cells[c], x, y, ui::kGrey225);
        }
    }
    DrawFooter(LeagueLeadersModel::kHints, layout);
    SDL_RenderPresent(renderer_);
}
