// The team ratings board: construction, keys and the board around the table.
#include "screens/teamRatingsState.h"

#include <algorithm>

#include "engine/assetStore.h"
#include "league/teamRepository.h"
#include "screens/teamPickerModel.h"
#include "ui/menuRows.h"
#include "ui/teamBoard.h"
#include "ui/teamRatingsGrid.h"
#include "ui/textDraw.h"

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
    if (out.quit) {
        running_ = false;
        return;
    }
    // From the title menu, back returns to its Team Ratings row.
    if (out.leave) Leave(model_.pushed(), static_cast<int>(ui::MenuAction::TeamRatings));
}

namespace {

// The backdrop, its veil and the board's panel as one picture.
constexpr const char* kComposedBackdropId = "team_ratings_backdrop";

}  // namespace

// On the software renderer, blending the screen-sized veil and the panel
// pixel by pixel cost most of a frame; they never change while the screen is
// up, so the first frame reads them back once and later frames copy that
// picture whole, without blending. The panel is part of it, so the board's
// header leaves it out (panelLaid).
void TeamRatingsState::DrawBackground() {
    if (SDL_Texture* composed = store_ != nullptr ? store_->GetTexture(kComposedBackdropId) : nullptr) {
        SDL_SetTextureBlendMode(composed, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, composed, nullptr, nullptr);
        return;
    }
    DrawReportBackground(175, std::string());
    ui::DrawTeamBoardPanel(renderer_, Board());
    if (!composeFailed_) composeFailed_ = !ComposeBackdrop();
}

bool TeamRatingsState::ComposeBackdrop() {
    if (renderer_ == nullptr || store_ == nullptr) return false;
    int w = 0, h = 0;
    // A window drawn at another size than the screen's would read back a
    // picture of the wrong size: such a screen keeps drawing the layers.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w != width_ || h != height_ || w < 1 || h < 1)
        return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    const Uint32 windowFormat = window != nullptr ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    const Uint32 format = windowFormat == SDL_PIXELFORMAT_RGB888 ? windowFormat : Uint32{SDL_PIXELFORMAT_ARGB8888};
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (picture == nullptr) return false;
    if (SDL_RenderReadPixels(renderer_, nullptr, format, picture->pixels, picture->pitch) != 0) {
        SDL_FreeSurface(picture);
        return false;
    }
    store_->AddTextureFromSurface(renderer_, kComposedBackdropId, picture);  // the store frees the surface
    return store_->GetTexture(kComposedBackdropId) != nullptr;
}

const ui::TeamBoardLayout& TeamRatingsState::Board() {
    if (!board_) {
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
    view.rows = &model_.rows();
    view.sortColumn = model_.table().sortColumn;
    view.sortMarker = model_.SortMarker();
    view.cursor = model_.table().cursor;
    view.firstRow = model_.table().scroll;
    ui::DrawTeamRatingsGrid(env, grid, view);
}

void TeamRatingsState::render() {
    BeginFrame();
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const ui::TeamBoardLayout& board = Board();
    const ui::TeamRatingsGridLayout grid = Grid();
    model_.FollowCursor(grid.visibleRows);
    ui::TeamBoardView view;
    view.title = "TEAM RATINGS";
    view.subtitle = model_.LeagueLine();
    const int leagues = static_cast<int>(model_.leagues().size());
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
