// The all-time records: construction, keys and drawing.
#include "screens/reports/recordsState.h"

#include "engine/gameStateMachine.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// Passes each frame's buttons to the records model and draws whatever the model then holds.
// processInput turns the model's outcome into a stopped loop or a Leave, while render draws title,
// tabs and headers and hands the visible indices to DrawRow. Rows, filters, sort, cursor and
// scroll live in the model; this class keeps the fonts and the enter and exit flags. The
// constructor fills the rows, so the first frame already has a table to draw.
constexpr int kTextPt = 20;

}  // namespace

RecordsState::RecordsState(const ScreenContext& context, bool pushed, int32_t runId)
    : ReportState(context, "RecordsState"), model_(pushed, runId) {
    LoadBackground();
    // A bad run id is logged and construction goes on, so the screen still opens.
    if (const std::string problem = model_.RunIdProblem(); !problem.empty()) logger_.Err(problem);
    BuildRows();
    smallFont_ = ScaledFont(kTextPt, height_, store_);
    largeFont_ = ScaledFont(52, height_, store_);
    hintFont_ = ScaledFont(16, height_, store_);
    if (smallFont_ == nullptr || largeFont_ == nullptr || hintFont_ == nullptr)
        logger_.Err(className_ + ": failed to load font - " + SDL_GetError());
}

bool RecordsState::onEnter() {
    entered_ = true;
    DropHeldButtons();
    return true;
}

bool RecordsState::onExit() {
    exited_ = true;
    return true;
}

void RecordsState::processInput() {
    const RecordsOutcome out = model_.Handle(PollKeys());
    // Quit wins over leave: a frame that reports both stops the loop and never reaches Leave.
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.leave) Leave(model_.pushed());
}

// The club under the cursor is asked for at each draw, so the backdrop can change as the cursor
// moves.
void RecordsState::DrawBackground() { DrawReportBackground(180, model_.CursorClubId()); }

void RecordsState::DrawTabs(int y) {
    const int gap = S(30);
    std::array<int, RecordsModel::kTabCount> widths{};
    int total = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        // Each tab is measured with its brackets, active or not, so the row of tabs keeps its
        // place when another tab is chosen.
        widths[i] = TextWidth(smallFont_, std::string("[ ") + RecordsModel::kTabs[i] + " ]");
        total += widths[i] + (i > 0 ? gap : 0);
    }
    // The total must be known before the first tab is drawn. Four tabs of 100 with a gap of 30
    // make 490, so on a width of 1280 the first starts at 640 - 245 = 395 and the next at 525.
    int x = width_ / 2 - total / 2;
    for (size_t i = 0; i < widths.size(); ++i) {
        const bool active = static_cast<int>(i) == model_.tab();
        const std::string name = RecordsModel::kTabs[i];
        DrawCell(active ? "[ " + name + " ]" : "  " + name + "  ", x, y, active ? ui::kGrey225 : ui::kSkyBlue);
        x += widths[i] + gap;
    }
}

// The index counts within the active tab's list and is not range-checked here; render keeps it
// below activeCount().
void RecordsState::DrawRow(int index, int y) {
    const std::vector<ui::TableColumn>& columns = model_.activeColumns();
    const int tab = model_.tab();
    std::string name, club;
    std::vector<std::string> cells;
    bool qualified = true;
    if (model_.goalieTab()) {
        const GRow& row = model_.goalieRows()[static_cast<size_t>(index)];
        name = row.name;
        club = row.club;
        cells = RecordsModel::GoalieCells(row);
        qualified = row.qualified;
    } else {
        const Row& row = model_.rows()[static_cast<size_t>(index)];
        name = row.name;
        club = row.club;
        cells = RecordsModel::SkaterCells(row, tab);
    }
    const int x0 = ColumnX(columns[0].x), x1 = ColumnX(columns[1].x), x2 = ColumnX(columns[2].x);
    DrawCell(FitColumn(name, x0, x1, kTextPt), x0, y, ui::kGrey225);
    DrawCell(FitColumn(club, x1, x2, kTextPt), x1, y, ui::kSlate160);
    // The tab's own figure (its default sort column) stands out in gold.
    const size_t gold = static_cast<size_t>(RecordsModel::kDefaultColumns[static_cast<size_t>(tab)] - 2);
    // Cells begin at the third column, after name and club, so cell c belongs to columns[c + 2]. A
    // tab whose default sort column is 5 gets its gold on cell 3. The loop ends at the shorter of
    // the two lists.
    for (size_t c = 0; c < cells.size() && c + 2 < columns.size(); ++c) {
        SDL_Color colour = c == gold ? ui::kPanelGold : ui::kGrey225;
        if (tab == 0 && c == 0) colour = ui::kSlate160;
        // The later tests override the gold: a goalie who is not qualified has his cells from the
        // sixth on in the label colour, even the tab's own figure.
        if (model_.goalieTab() && c >= 5 && !qualified) colour = ui::kColumnLabel;
        DrawCell(cells[c], ColumnX(columns[c + 2].x), y, colour);
    }
}

void RecordsState::render() {
    BeginFrame();
    // Without the small font no text can be drawn, but the begun frame is still presented.
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    DrawTitle("ALL-TIME RECORDS", height_ / 20);
    DrawCentred(model_.Subtitle(), height_ / 20 + S(50), ui::kPanelGold);
    DrawTabs(height_ / 20 + S(84));

    const std::vector<ui::TableColumn>& columns = model_.activeColumns();
    const int headerY = height_ / 7 + S(50);
    const int rowTop = headerY + S(30);
    const int rowHeight = S(26);
    DrawHeaders(columns, model_.activeSortColumn(), model_.activeFlag(), headerY);
    DrawSeparator(columns[0].x, rowTop);

    const int count = model_.activeCount();
    if (count == 0) {
        DrawCentred(model_.EmptyMessage(), height_ / 2, ui::kSlate160);
    } else {
        const int visible = ui::VisibleRows(height_, rowTop, rowHeight);
        // The scroll must follow the cursor before the loop reads activeScroll(), or the cursor's
        // row could lie outside the view.
        model_.FollowCursor(visible);
        for (int i = model_.activeScroll(), shown = 0; i < count && shown < visible; ++i, ++shown) {
            const int y = rowTop + shown * rowHeight;
            // The bar goes down before the row so that the text lies on top of it.
            if (i == model_.activeCursor()) DrawRowBar(columns[0].x, y, rowHeight, ui::kCursorBar);
            DrawRow(i, y);
        }
    }
    const ui::ReportLayout layout = ui::StandardReportLayout(width_, height_);
    DrawHintFooter(renderer_, hintFont_, model_.Hints(), width_ / 2, layout.footerY, layout.footerStep,
                   layout.footerWidth, ui::kSlate160);
    SDL_RenderPresent(renderer_);
}
