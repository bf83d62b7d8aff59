// The playoffs screen: construction, input through its model, what the
// model asks to open, and the drawing of each stage. Only reads the model
// when it draws.
#include "screens/setup/playoffsSetupState.h"

#include <utility>

#include "engine/assetStore.h"
#include "engine/clubLogos.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "league/teamRepository.h"
#include "screens/pickerBackdrop.h"
#include "ui/confirmDialog.h"
#include "ui/legendText.h"
#include "ui/menuRows.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/teamBoard.h"
#include "ui/textDraw.h"

namespace {

constexpr Uint8 kVeilAlpha = 205;

// Both functions are called later by the model, so they capture the height and the store pointer
// by value. The store has to outlive the model.
PlayoffsSeams ScreenSeams(int height, norvik::AssetStore* store) {
    PlayoffsSeams seams;
    // Counted at each call, so a controller connected after the screen opened is included: two
    // open controllers and the keyboard give 3.
    seams.deviceCount = [] { return static_cast<int32_t>(SdlInputDevices::Instance().size()) + 1; };
    seams.measure = [height, store](const std::string& text, int pt) {
        return TextWidth(ScaledFont(pt, height, store), text);
    };
    return seams;
}

}  // namespace

// The model is built from the context's own size and store, so it does not depend on the fonts
// loaded below. A missing font is logged and does not stop the screen; the drawing methods test
// for null instead.
PlayoffsSetupState::PlayoffsSetupState(const ScreenContext& context, Mode mode)
    : QelState(context),
      input_(std::make_unique<InputReader>()),
      model_(mode, LoadTeams(), context.width, context.height, ScreenSeams(context.height, context.store)) {
    LoadPickerBackdrop(store_, renderer_, logger_, "PlayoffsSetupState");
    smallFont_ = ScaledFont(24, height_, store_);
    titleFont_ = ScaledFont(52, height_, store_);
    if (smallFont_ == nullptr || titleFont_ == nullptr)
        logger_.Err(std::string("PlayoffsSetupState: failed to load font - ") + SDL_GetError());
}

PlayoffsSetupState::~PlayoffsSetupState() { entered_ = false; }

std::string PlayoffsSetupState::getStateID() const {
    // The two modes share this class, so the id is what tells them apart.
    return model_.mode() == Mode::BestOfSeven ? "BEST_OF_SEVEN_SETUP" : "PLAYOFFS_SETUP";
}

bool PlayoffsSetupState::onEnter() {
    entered_ = true;
    input_->poll();  // the button that opened the screen does not act here
    return true;
}

bool PlayoffsSetupState::onExit() {
    entered_ = false;
    return true;
}

void PlayoffsSetupState::AddBackground() {
    if (store_ == nullptr || renderer_ == nullptr) return;
    store_->AddTexture(renderer_, kPickerBackgroundId, ReadableAssetPath("./assets/gfx/default-bkg.jpg"));
}

// The model folds the match in first, so the next frame already shows the new series score and
// items.
void PlayoffsSetupState::resume() {
    QelState::resume();
    model_.Resume();
    // The match emptied the asset caches.
    AddBackground();
    input_->poll();  // the button that closed the screen above does not act here
}

// The model decides everything from the frame's buttons; this class only carries out the outcome
// it returns.
void PlayoffsSetupState::processInput() {
    const InputState in = input_->poll();
    Carry(model_.ProcessInput(FrameButtonsOf(in)));
}

// Quit is tested first and wins over anything to open. The match and the bracket view are pushed
// on top, so this screen stays alive beneath them and goes on in resume(); the main menu replaces
// it.
void PlayoffsSetupState::Carry(PlayoffsOutcome outcome) {
    if (outcome.quit) {
        running_ = false;
        return;
    }
    switch (outcome.open) {
        case PlayoffsOutcome::Open::Nothing:
            return;
        case PlayoffsOutcome::Open::Match:
            // The configuration points into model_, which the push keeps in place while the match
            // runs.
            PushTo(ScreenRoute::Match, MatchStart{std::move(outcome.match), outcome.rink});
            return;
        case PlayoffsOutcome::Open::Bracket:
            PushTo(ScreenRoute::PlayoffBracket, std::move(outcome.bracket));
            return;
        case PlayoffsOutcome::Open::MainMenu:
            // The menu gets the row of the mode that was left, so it opens at the entry this
            // screen belongs to.
            ChangeTo(ScreenRoute::MainMenuAt,
                     MenuRow{model_.mode() == Mode::BestOfSeven ? static_cast<int>(ui::MenuAction::BestOfSeven)
                                                               : static_cast<int>(ui::MenuAction::Playoffs)});
            return;
    }
}

void PlayoffsSetupState::DrawBackground() { DrawPickerBackdrop(renderer_, store_, width_, height_, kVeilAlpha); }

// Empty text draws nothing, so render can pass lines that a stage does not have. Each drawn text
// is also recorded in drawnTexts_ with its place and colour. On a width of 1280 a text 201 wide
// starts at 640 - 100 = 540.
void PlayoffsSetupState::Centred(TTF_Font* font, const std::string& text, int y, SDL_Color colour) {
    if (font == nullptr || text.empty()) return;
    const int left = width_ / 2 - TextWidth(font, text) / 2;
    ::DrawTextA(renderer_, font, text, left, y, colour);
    drawnTexts_.push_back({text, left, y, colour});
}

void PlayoffsSetupState::DrawList(const std::vector<std::string>& rows, int selected, int top) {
    if (rows.empty() || smallFont_ == nullptr) return;
    const int count = static_cast<int>(rows.size());
    // The step depends on the row count, so a long list closes up instead of running off the
    // window. At the full 38 pixels a list from 200 has its rows at 200, 238 and 276.
    const int step = PlayoffsListRowHeight(height_, top, count);
    const int marker = TextWidth(smallFont_, "> ");
    for (int i = 0; i < count; ++i) {
        const int y = top + i * step;
        const bool lit = i == selected;
        const SDL_Color colour = lit ? ui::kGold : ui::kGrey215;
        Centred(smallFont_, rows[static_cast<size_t>(i)], y, colour);
        if (lit) {
            // The marker is placed to the left of the centred row and not added to its text, so a
            // row does not shift sideways when it is selected. A selected index outside the list
            // marks no row.
            const int left = width_ / 2 - TextWidth(smallFont_, rows[static_cast<size_t>(i)]) / 2 - marker;
            ::DrawTextA(renderer_, smallFont_, ">", left, y, colour);
            drawnTexts_.push_back({">", left, y, colour});
        }
    }
}

void PlayoffsSetupState::DrawBoard() {
    const ui::TeamBoardView view = model_.BoardView();
    const ui::TeamBoardLayout& layout = model_.Board();
    const std::string club = model_.BoardClubId();
    norvik::AssetStore* store = store_;
    SDL_Renderer* renderer = renderer_;
    // The logo function holds copies of the club id and the two pointers, so it does not depend on
    // this object or on locals. With no club under the cursor it returns null.
    const ui::TeamBoardEnv env = TeamBoardEnvFor([store, renderer, club]() -> SDL_Texture* {
        if (club.empty()) return nullptr;
        return ClubLogoTexture(store, renderer, club);
    });
    ui::DrawTeamBoard(env, layout, view);
}

// Draws from back to front: background, board or list, message, footer, then the dialog. The text
// record is emptied first, even without a renderer, so it describes this frame alone.
void PlayoffsSetupState::render() {
    drawnTexts_.clear();
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    // Without the small font the background is still presented, so the window does not keep an old
    // frame.
    if (smallFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const int cx = width_ / 2;
    const int y0 = height_ / 16 + S(54);
    const int firstRow = height_ / 5 + S(60);
    // Stages 2 to 6 less 5 and 6 leave 2, 3 and 4, the club picking stages. There the board takes
    // the place of the title, headings, list and footer.
    const bool board = model_.stage() >= kStageYourClub && model_.stage() != kStageWhichIsYours &&
                       model_.stage() != kStageRunning;
    if (titleFont_ != nullptr && !board) {
        const std::string title = model_.Title();
        const int left = cx - TextWidth(titleFont_, title) / 2;
        ::DrawTextA(renderer_, titleFont_, title, left, height_ / 16, ui::kWhite);
    }
    if (board) {
        DrawBoard();
    } else {
        Centred(smallFont_, model_.Heading(), y0, ui::kPanelGold);
        Centred(smallFont_, model_.SubHeading(), y0 + S(30), ui::kSlate160);
        if (model_.stage() == kStageRunning) Centred(smallFont_, model_.RoundLine(), y0 + S(30), ui::kGrey225);
        DrawList(model_.ListRows(), model_.ListSelected(), firstRow);
        if (model_.stage() == kStageRunning) Centred(smallFont_, model_.SeriesLabel(), height_ - S(112), ui::kSkyBlue);
    }
    if (!model_.message().empty()) {
        // On the list stages the message sits between the series line, S(112) from the bottom, and
        // the footer at S(40). On the board stages it follows the board's own footer line.
        const int y = board ? model_.Board().footerY + S(6) : height_ - S(76);
        Centred(smallFont_, model_.message(), y, ui::kSkyBlue);
    }
    if (!board) Centred(smallFont_, ui::NameButtons(model_.Footer(), {"D-PAD", "A", "B"}), height_ - S(40), ui::kSlate160);
    // Drawn last so that the question covers whatever stage is open behind it.
    if (model_.confirmOpen())
        ui::DrawConfirmDialog(renderer_, width_, height_, titleFont_, smallFont_, model_.confirmText());
    SDL_RenderPresent(renderer_);
}
