// The stand-alone international cup screen: a thin view over its model.
#include "screens/cup/internationalCupState.h"

#include <utility>

#include "engine/assetStore.h"
#include "engine/inputReader.h"
#include "ui/confirmDialog.h"
#include "ui/legend.h"
#include "ui/legendText.h"
#include "ui/menuRows.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

namespace {

// Sizes are handed to ScaledFont together with the screen height. The hint size is the one that
// may fail softly: both places that use it fall back to the body font.
constexpr int kBodyPoints = 22;
constexpr int kTitlePoints = 44;
constexpr int kHintPoints = 15;
constexpr const char* kCupHintLine = "LB/RB TABLES  START PLAY  X ROSTERS  Y LEADERS  B BACK";

}  // namespace

// ClearAssets runs before RegisterCupBackdrop so that the backdrop is not emptied along with the
// assets of the screen before. The three fonts are asked for here once, so a missing one is logged
// at construction; the screen is still built, and the drawing code asks ScaledFont again each
// frame.
InternationalCupState::InternationalCupState(const ScreenContext& context, bool women)
    : CupBoardState(context), model_(women), input_(std::make_unique<InputReader>()) {
    if (store_ != nullptr) store_->ClearAssets();
    RegisterCupBackdrop();
    if (ScaledFont(kBodyPoints, height_, store_) == nullptr || ScaledFont(kTitlePoints, height_, store_) == nullptr ||
        ScaledFont(kHintPoints, height_, store_) == nullptr)
        logger_.Err(std::string("InternationalCupState") + ": failed to load font - " + SDL_GetError());
}

// Defined here because the header only forward-declares InputReader, and unique_ptr needs the
// complete type to delete it.
InternationalCupState::~InternationalCupState() = default;

bool InternationalCupState::onEnter() {
    input_->poll();  // a button still held from the menu does not act here
    model_.Enter();
    return true;
}

bool InternationalCupState::onExit() { return true; }

// The model knows nothing of the window, so the grid's shape and the device count are gathered
// anew each frame and passed in. With two open controllers deviceCount is 3, the keyboard being
// the extra one.
void InternationalCupState::processInput() {
    const InputState in = input_->poll();
    const CupPickerGridLayout grid = CupPickerGrid();
    IntlCupFrame frame;
    frame.columns = grid.columns;
    frame.rows = grid.rows;
    frame.deviceCount = static_cast<int32_t>(SdlInputDevices::Instance().size()) + 1;
    Carry(model_.Handle(FrameButtonsOf(in), frame));
}

// TakeBackResult answers true only when a game was pending, so the picture is marked as changed
// once per returned match and not on every update.
void InternationalCupState::update() {
    if (model_.TakeBackResult()) PictureChanged();
}

// Takes the outcome by value so that the match configuration can be moved out of it. Quit is
// looked at first and drops whatever else the outcome asks for.
void InternationalCupState::Carry(IntlCupOutcome outcome) {
    if (outcome.quit) {
        running_ = false;
        return;
    }
    switch (outcome.open) {
        case IntlCupOutcome::Open::Nothing: return;
        // The menu is given the row of the men's or women's cup, matching the gender this screen
        // was built with.
        case IntlCupOutcome::Open::MainMenu:
            ChangeTo(ScreenRoute::MainMenuAt, MenuRow{static_cast<int>(model_.women() ? ui::MenuAction::CupWomen
                                                                                       : ui::MenuAction::CupMen)});
            return;
        // The configuration points into model_, so this screen has to stay alive below the match;
        // that is why the match is pushed and does not replace it.
        case IntlCupOutcome::Open::Match:
            PushTo(ScreenRoute::Match, MatchStart{std::move(outcome.match), outcome.rink});
            return;
        case IntlCupOutcome::Open::Leaders: OpenCupLeaders(); return;
        case IntlCupOutcome::Open::Rosters: OpenCupRosters(); return;
    }
}

// The report is filled anew at each opening, so the leaders include the games recorded up to then.
void InternationalCupState::OpenCupLeaders() {
    SeasonReport report;
    report.season.league = model_.league();
    report.stats = model_.cupStats();
    report.playoffs = false;
    report.cup = true;
    PushTo(ScreenRoute::SeasonLeaders, std::move(report));
}

void InternationalCupState::OpenCupRosters() { PushTo(ScreenRoute::RostersBrowser, RostersBrowse{true, nullptr, nullptr, 0}); }

void InternationalCupState::DrawBackground() { DrawCupBackdrop(); }

void InternationalCupState::DrawPicker() {
    DrawCupPicker(model_.viableNations(), model_.pickedNations(), model_.pickerCursor(), model_.fieldSize());
    TTF_Font* hint = ScaledFont(kHintPoints, height_, store_);
    if (hint == nullptr) hint = ScaledFont(kBodyPoints, height_, store_);
    DrawHintFooter(renderer_, hint, {"D-PAD  MOVE", "LB/RB  PAGE", "A  TOGGLE", "START  CONFIRM", ui::kHintBack},
                   width_ / 2, height_ - S(26), S(26), width_ - 2 * S(24), ui::kCupHint);
}

// Draws one of three bodies: the status message when the board is not ready, the picker until a
// cup has started, then the banner with a table. The branches are tested in that order, so a
// failed board never reaches the picker or the run.
void InternationalCupState::render() {
    if (renderer_ == nullptr) return;
    ClearForCupBoard();
    DrawBackground();
    ::DrawTextA(renderer_, ScaledFont(kTitlePoints, height_, store_),
                model_.women() ? "INTERNATIONAL CUP - WOMEN" : "INTERNATIONAL CUP - MEN", width_ / 40, height_ / 12,
                ui::kWhite);
    TTF_Font* body = ScaledFont(kBodyPoints, height_, store_);
    if (!model_.boardReady()) {
        DrawTextCentered(renderer_, body, model_.statusMessage(), width_ / 2, height_ / 2, ui::kCupHint);
    } else if (!model_.cupStarted()) {
        DrawPicker();
    } else {
        DrawCupBanner(model_.run());
        // View 1 is the bracket; any other value shows the groups.
        if (model_.tableView() == 1) {
            DrawCupBracket(model_.run());
        } else {
            DrawCupGroups(model_.run());
        }
        TTF_Font* hint = ScaledFont(kHintPoints, height_, store_);
        if (hint == nullptr) hint = body;
        DrawTextCentered(renderer_, hint, ui::NameButtons(kCupHintLine, {"LB/RB", "START", "X", "Y", "B"}), width_ / 2,
                         height_ - S(28), ui::kCupHint);
    }
    // Drawn last, whichever body is showing, so that the question lies over it.
    if (model_.leaveQuestionOpen())
        ui::DrawConfirmDialog(renderer_, width_, height_, ScaledFont(kTitlePoints, height_, store_), body,
                              kCupLeaveQuestion);
    SDL_RenderPresent(renderer_);
}
