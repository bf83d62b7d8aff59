// The season leaders screen: construction, keys and drawing the tab on show.
#include "screens/reports/seasonLeadersState.h"

#include <algorithm>
#include <utility>

#include "engine/gameStateMachine.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Runs the season leaders screen as a thin shell around model_, which takes over the season and
// its statistics. Each frame, processInput hands the polled keys to the model and acts on the
// outcome: clear running_, open a player card or pop the screen. render then asks the model for
// the text, rows and table state of the current tab, and also has it update the scroll position,
// so drawing changes the model too. The franchise is passed on as a pointer and must outlive the
// screen.
SeasonLeadersState::SeasonLeadersState(const ScreenContext& context, Season season, SeasonStatTable table,
                                       bool playoffs, const Franchise* franchise, bool cup)
    : ReportState(context, "SeasonLeadersState"),
      model_(std::move(season), std::move(table), playoffs, franchise, cup) {
    LoadBackground();
    LoadFonts(22, 52);
}

SeasonLeadersState::~SeasonLeadersState() { exited_ = true; }

bool SeasonLeadersState::onEnter() {
    entered_ = true;
    DropHeldButtons();
    return true;
}

bool SeasonLeadersState::onExit() {
    exited_ = true;
    return true;
}

void SeasonLeadersState::resume() { DropHeldButtons(); }

void SeasonLeadersState::OpenCardForCursor() {
    CardFacts facts;
    // facts is used only when the model reports success; otherwise no card opens.
    if (model_.CardFactsForCursor(facts))
        cardOpener_.Open(*this, facts, GameCardRecords(model_.franchise(), &model_.season()));
}

void SeasonLeadersState::processInput() {
    const SeasonLeadersOutcome out = model_.Handle(PollKeys());
    // Quit is handled first and returns, so the same frame neither opens a card nor pops the
    // state.
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.openCard) OpenCardForCursor();
    if (out.leave) machine_.popState();
}

void SeasonLeadersState::DrawBackground() { DrawReportBackground(225, CursorClubId()); }

void SeasonLeadersState::render() {
    BeginFrame();
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const ui::ReportLayout frame = ui::StandardReportLayout(width_, height_);
    if (largeFont_ != nullptr) DrawTitle(model_.Title(), frame.titleY);
    DrawCentred(model_.Subtitle(), height_ / 20 + S(50), ui::kPanelGold);
    const int tabY = height_ / 20 + S(78);
    DrawCentred(model_.TabLine(), tabY, ui::kSkyBlue);
    const std::string club = model_.ChosenClub();
    if (!club.empty()) DrawCentred("TEAM: " + club, height_ / 20 + S(104), ui::kPanelGold);

    const int count = SkaterRowCount();
    if (count == 0) {
        DrawCentred(model_.EmptyText(), height_ / 2 - S(20), ui::kGrey225);
        DrawFooter(model_.Hints(), frame);
        SDL_RenderPresent(renderer_);
        return;
    }
    // The text height shrinks with the window but stops at 12: a height of 1080 gives 22, while
    // 500 would give 10 and is raised to 12.
    const int textHeight = std::max(12, static_cast<int>(22.0 * height_ / 1080.0));
    const int headerY = std::max(tabY + textHeight + S(8), height_ / 7 + S(34));
    const int rowTop = headerY + S(30);
    const int rowHeight = S(26);
    const int visible = ui::VisibleRows(height_, rowTop, rowHeight);
    const ui::TableState& table = TableForTab();
    const std::vector<ui::TableColumn>& columns = table.columns;
    const float first = columns.front().x;
    DrawHeaders(columns, table.sortColumn, table.ascending, headerY);
    DrawSeparator(first, rowTop);

    // This must come before the loop reads table.scroll. table is a reference into the model, so
    // the loop sees the updated value.
    model_.FollowCursor(visible);
    const int gold = model_.GoldColumn();
    for (int i = table.scroll, shown = 0; i < count && shown < visible; ++i, ++shown) {
        const int y = rowTop + shown * rowHeight;
        const bool user = model_.RowIsUserClub(i);
        if (i == table.cursor) {
            DrawRowBar(first, y, rowHeight, ui::kCursorBar);
        } else if (user) {
            DrawRowBar(first, y, rowHeight, ui::WithAlpha(ui::kUserClubBar, 30));
        }
        const std::vector<std::string> cells = model_.Cells(i);
        for (size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
            const int x = ColumnX(columns[c].x);
            if (c == 0) {
                DrawCell(cells[c], x, y, ui::kColumnLabel);
            } else if (c == 1 || c == 2) {
                // A text cell may run only as far as the next column, or to the window's edge when
                // it is the last one, so a long name cannot cover its neighbour.
                const int next = c + 1 < columns.size() ? ColumnX(columns[c + 1].x) : width_;
                const SDL_Color colour = c == 1 ? ui::kGrey225 : (user ? ui::kPanelGold : ui::kSlate160);
                DrawCell(FitColumn(cells[c], x, next, 22), x, y, colour);
            } else {
                DrawCell(cells[c], x, y, static_cast<int>(c) == gold ? ui::kPanelGold : ui::kGrey225);
            }
        }
    }
    DrawFooter(model_.Hints(), frame);
    SDL_RenderPresent(renderer_);
}
