// The schedule screen: construction, keys and drawing.
#include "screens/reports/scheduleState.h"

#include <utility>

#include "engine/gameStateMachine.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Draws a season's fixtures as a scrolling table and passes the buttons to the schedule model.
// processInput turns the model's outcome into a stopped loop or a Leave, and render reads rows,
// sort, cursor and scroll from the model. What a fixture looks like follows from its flags played,
// mine and next.
constexpr int kSmallPoints = 22;
constexpr int kLargePoints = 52;
// The last column has no neighbour to bound it, so its right edge is set here as a share of the
// screen width.
constexpr float kResultRight = 0.95f;

}  // namespace

// The season is moved into the model, whose constructor builds the rows, so no separate build call
// is needed.
ScheduleState::ScheduleState(const ScreenContext& context, Season season, bool returnByPop)
    : ReportState(context, "ScheduleState"), model_(std::move(season)), returnByPop_(returnByPop) {
    LoadBackground();
    LoadFonts(kSmallPoints, kLargePoints);
}

bool ScheduleState::onEnter() {
    entered_ = true;
    DropHeldButtons();
    return true;
}

bool ScheduleState::onExit() {
    exited_ = true;
    return true;
}

void ScheduleState::processInput() {
    const ScheduleOutcome out = model_.Handle(PollKeys());
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.leave) Leave(returnByPop_);
}

void ScheduleState::DrawBackground() { DrawReportBackground(225, std::string()); }

void ScheduleState::render() {
    BeginFrame();
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const ui::ReportLayout layout = ui::StandardReportLayout(width_, height_);
    DrawTitle("SCHEDULE", layout.titleY);
    DrawCentred(model_.Subtitle(), layout.subtitleY, ui::kPanelGold);
    const auto& columns = ScheduleModel::kColumns;
    const float first = columns[0].x;
    DrawHeaders({columns.begin(), columns.end()}, model_.sortColumn(), model_.ascending(), layout.headerY);
    DrawSeparator(first, layout.rowTop);
    // Called for an empty schedule too; the loop below then draws no rows under the headers.
    model_.FollowCursor(layout.visibleRows);
    const std::vector<Row>& rows = model_.rows();
    const int count = static_cast<int>(rows.size());
    // With RESULT at 0.7367 and a width of 1280 this gives 0.2133 * 1280, cut to 273 pixels.
    const int resultWidth = static_cast<int>((kResultRight - columns[4].x) * static_cast<float>(width_));
    for (int i = model_.scroll(), shown = 0; i < count && shown < layout.visibleRows; ++i, ++shown) {
        const int y = layout.rowTop + shown * layout.rowHeight;
        const Row& row = rows[static_cast<size_t>(i)];
        // A row gets one bar at most, the cursor's before the next game's before the user's. Under
        // the cursor the next game is still known by its blue date and NEXT.
        if (i == model_.cursor()) {
            DrawRowBar(first, y, layout.rowHeight, ui::kCursorBar);
        } else if (row.next) {
            DrawRowBar(first, y, layout.rowHeight, ui::WithAlpha(ui::kSkyBlue, 50));
        } else if (row.mine) {
            DrawRowBar(first, y, layout.rowHeight, ui::WithAlpha(ui::kUserClubBar, 30));
        }
        DrawCell(row.date, ColumnX(columns[0].x), y, row.next ? ui::kSkyBlue : ui::kColumnLabel);
        // The user's games are gold whether played or not; the others are brighter once played.
        const SDL_Color names = row.mine ? ui::kPanelGold : (row.played ? ui::kGrey225 : ui::kSlate160);
        DrawCell(row.home, ColumnX(columns[1].x), y, names);
        DrawCell(row.away, ColumnX(columns[2].x), y, names);
        if (row.played) {
            DrawCell(std::to_string(row.homeScore) + " - " + std::to_string(row.awayScore), ColumnX(columns[3].x), y,
                     ui::kGrey225);
            DrawCell(FitCell(row.result, resultWidth, kSmallPoints), ColumnX(columns[4].x), y, ui::kSlate160);
        } else {
            // An unplayed row holds 0 for both scores, so a dash is drawn to keep it from looking
            // like a 0 - 0 result.
            DrawCell("-", ColumnX(columns[3].x), y, ui::kColumnLabel);
            if (row.next) DrawCell("NEXT", ColumnX(columns[4].x), y, ui::kSkyBlue);
        }
    }
    DrawCentred(ScheduleModel::Footer(ui::CurrentLegendBrand()), height_ - S(34), ui::kSlate160);
    SDL_RenderPresent(renderer_);
}
