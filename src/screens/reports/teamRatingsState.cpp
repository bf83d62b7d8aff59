// The team ratings board: construction, keys and the board around the table.
#include "screens/reports/teamRatingsState.h"

#include <algorithm>

#include "league/teamRepository.h"
#include "screens/setup/teamPickerModel.h"
#include "ui/menuRows.h"
#include "ui/teamBoard.h"
#include "ui/teamRatingsGrid.h"
#include "ui/textDraw.h"

// Runs the board on a window-free model: the clubs load once at construction, keys go through the
// model, and the outcome stops the loop or leaves the screen. Drawing reads the model back into
// plain view structs. Backdrop, table, header and footer all take their places from one layout
// made on first use, so they cannot drift apart.
TeamRatingsState::TeamRatingsState(const ScreenContext& context, bool pushed, const Franchise* franchise)
    : ReportState(context, "TeamRatingsState"), model_(pushed, franchise, LoadTeams()) {
    LoadBackground();
    LoadFonts(24, 52);
}

TeamRatingsState::~TeamRatingsState() { exited_ = true; }

bool TeamRatingsState::onEnter() {
    entered_ = true;
    DropHeldButtons();
    return true;
}

bool TeamRatingsState::onExit() {
    exited_ = true;
    return true;
}

void TeamRatingsState::processInput() {
    const TeamRatingsOutcome out = model_.Handle(PollKeys());
    // Quit is looked at first and ends the step, so a leave in the same frame has no effect.
    if (out.quit) {
        running_ = false;
        return;
    }
    // From the title menu, back returns to its Team Ratings row.
    if (out.leave) Leave(model_.pushed(), static_cast<int>(ui::MenuAction::TeamRatings));
}

// The board's panel never changes while the screen is up either, so it is
// part of the kept backdrop, and the board's header leaves it out (panelLaid).
void TeamRatingsState::DrawBackground() {
    DrawKeptBackdrop("team_ratings", [this] {
        PaintReportBackground(175, std::string());
        ui::DrawTeamBoardPanel(renderer_, Board());
    });
}

const ui::TeamBoardLayout& TeamRatingsState::Board() {
    if (!board_) {
        // Measured over every league on offer, not just the selected one, so the one stored frame
        // still fits after the league changes.
        int widest = 0;
        for (const std::string& code : model_.leagues())
            widest = std::max(widest, TextWidth(ScaledFont(30, height_, store_), LeagueBrowseLabel(code)));
        board_ = model_.BoardFrame(width_, height_, widest);
    }
    return *board_;
}

ui::TeamRatingsGridLayout TeamRatingsState::Grid() { return TeamRatingsModel::Grid(Board(), width_, height_); }

void TeamRatingsState::DrawGrid(const ui::TeamBoardEnv& env) {
    const ui::TeamRatingsGridLayout grid = Grid();
    model_.FollowCursor(grid.visibleRows);
    ui::TeamRatingsView view;
    // The view only borrows the model's rows; they must not be rebuilt or sorted before the draw
    // call returns.
    view.rows = &model_.rows();
    view.sortColumn = model_.table().sortColumn;
    view.sortMarker = model_.SortMarker();
    view.cursor = model_.table().cursor;
    view.firstRow = model_.table().scroll;
    ui::DrawTeamRatingsGrid(env, grid, view);
}

void TeamRatingsState::render() {
    BeginFrame();
    // Without the small font no text can be laid out, yet the begun frame is still presented.
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const ui::TeamBoardLayout& board = Board();
    const ui::TeamRatingsGridLayout grid = Grid();
    // The scroll has to settle before the page text below is made, as that text names the rows
    // shown.
    model_.FollowCursor(grid.visibleRows);
    ui::TeamBoardView view;
    view.title = "TEAM RATINGS";
    view.subtitle = model_.LeagueLine();
    const int leagues = static_cast<int>(model_.leagues().size());
    // Counted from 1 for display: the first of three leagues gives 1, while a lone league gives 0.
    view.leagueNumber = leagues > 1 ? model_.selected() + 1 : 0;
    view.leagueCount = leagues;
    view.clubCount = static_cast<int>(model_.rows().size());
    view.countLabel = model_.PageText(grid.visibleRows);
    view.railChips = model_.RailChips();
    view.hints = TeamRatingsModel::Hints();
    view.panelLaid = true;  // by DrawBackground
    const ui::TeamBoardEnv env = TeamBoardEnvFor(nullptr);
    ui::DrawTeamBoardHeader(env, board, view);
    DrawGrid(env);
    ui::DrawTeamBoardFooter(env, board, view);
    SDL_RenderPresent(renderer_);
}
