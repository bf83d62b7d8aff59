// The read-only cup board over the season hub.
#include "screens/cup/cupViewState.h"

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/legendText.h"

namespace {

// Draws a cup run it reaches through a pointer and does not change. Each frame processInput()
// folds the table buttons into tableView_, and render() reads that value to choose between the
// group tables and the bracket. The look comes from the base class, so this code mostly sets the
// order of drawing: backdrop, title, banner, board, then the button hint.
constexpr int kBodyPoints = 22;
constexpr int kTitlePoints = 44;
constexpr int kHintPoints = 15;
constexpr const char* kViewHint = "LB/RB  GROUPS / KNOCKOUT      B  BACK";

}  // namespace

// With neither button pressed the current view is kept; with both pressed in one frame the result
// is 1.
int CupTableViewAfter(int tableView, bool lbPressed, bool rbPressed) {
    if (lbPressed) tableView = 0;
    if (rbPressed) tableView = 1;
    return tableView;
}

CupViewState::CupViewState(const ScreenContext& context, const season::CupRun& run)
    : CupBoardState(context), run_(&run), input_(std::make_unique<InputReader>()) {
    // The store is emptied before the backdrop is registered; the other way round, the
    // registration would be wiped.
    if (store_ != nullptr) store_->ClearAssets();
    RegisterCupBackdrop();
    // Asking for all three sizes here reports a font failure once, at construction. The screen is
    // still built, since the failure is only logged.
    if (ScaledFont(kBodyPoints, height_, store_) == nullptr || ScaledFont(kTitlePoints, height_, store_) == nullptr ||
        ScaledFont(kHintPoints, height_, store_) == nullptr)
        logger_.Err(std::string("CupViewState") + ": failed to load font - " + SDL_GetError());
}

CupViewState::~CupViewState() = default;

bool CupViewState::onEnter() {
    input_->poll();  // the button that opened the view does not act here
    return true;
}

bool CupViewState::onExit() { return true; }

void CupViewState::processInput() {
    const InputState in = input_->poll();
    if (in.quit) {
        running_ = false;
        return;
    }
    const FrameButtons buttons = FrameButtonsOf(in);
    tableView_ = CupTableViewAfter(tableView_, buttons.lb, buttons.rb);
    // The pop stays last, so no member of this screen is used after it.
    if (buttons.back) machine_.popState();
}

void CupViewState::DrawBackground() { DrawCupBackdrop(); }

void CupViewState::render() {
    if (renderer_ == nullptr) return;
    ClearForCupBoard();
    DrawBackground();
    ::DrawTextA(renderer_, ScaledFont(kTitlePoints, height_, store_), "INTERNATIONAL CUP", width_ / 40, height_ / 12,
                ui::kWhite);
    DrawCupBanner(*run_);
    // Any value other than 1 falls through to the group tables.
    if (tableView_ == 1) {
        DrawCupBracket(*run_);
    } else {
        DrawCupGroups(*run_);
    }
    TTF_Font* hint = ScaledFont(kHintPoints, height_, store_);
    // A missing hint size falls back to the body size.
    if (hint == nullptr) hint = ScaledFont(kBodyPoints, height_, store_);
    DrawTextCentered(renderer_, hint, ui::NameButtons(kViewHint, {"LB/RB", "B"}), width_ / 2, height_ - S(28), ui::kCupHint);
    SDL_RenderPresent(renderer_);
}
