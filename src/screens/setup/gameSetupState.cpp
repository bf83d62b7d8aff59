// The game setup screen: construction, input through the setup model, the
// line editor over it, the previews and starting the match.
#include "screens/setup/gameSetupState.h"

#include <utility>

#include "engine/assetStore.h"
#include "engine/gameSettings.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "franchise/save/lineSessionFile.h"
#include "match/rinkChoice.h"
#include "ui/jerseyPreview.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

namespace {

// Joins the setup model to input, the line session file and the other screens. Each frame,
// processInput hands the buttons to the model's Handle and acts on the one outcome that comes
// back: quit, change screen, open the line editor, start the match or save. The editor works
// directly on the model's data, and resume settles and saves that data once it closes. The jersey
// previews belong to this class and stay until they are rebuilt or freed.
constexpr const char* kBackgroundPath = "./assets/gfx/default-bkg.jpg";
constexpr const char* kBackgroundId = "setup_bg";

int Controllers() { return static_cast<int>(ConnectedControllerCount()); }

// The setup over what the line session file remembers: lines, strategies
// and the keyboard's seat.
GameSetupModel ModelFromFile(ExhibitionConfig config) {
    KeyboardSeat seat;
    LineSession sessions = LoadLineSessionFile(&seat);
    return GameSetupModel(std::move(config), std::move(sessions), Controllers(), GameSettings().autoSwitch,
                          std::move(seat));
}

}  // namespace

GameSetupState::GameSetupState(const ScreenContext& context, ExhibitionConfig config)
    : QelState(context),
      reader_(std::make_unique<InputReader>()),
      model_(ModelFromFile(std::move(config))) {
    // Clearing comes first, because the background and the fonts below are then set up through the
    // same store.
    if (store_ != nullptr) store_->ClearAssets();
    AddBackground();
    font_ = ScaledFont(24, height_, store_);
    titleFont_ = ScaledFont(48, height_, store_);
    smallFont_ = ScaledFont(18, height_, store_);
    if (font_ == nullptr || titleFont_ == nullptr || smallFont_ == nullptr)
        logger_.Err(std::string("GameSetupState: failed to load font - ") + SDL_GetError());
}

// Defined here, where InputReader is a complete type that reader_ can delete. FreePreviews may
// already have run in onExit; it leaves null pointers, so a second run destroys nothing.
GameSetupState::~GameSetupState() {
    FreePreviews();
    exited_ = true;
}

void GameSetupState::AddBackground() {
    if (store_ == nullptr || renderer_ == nullptr) return;
    store_->AddTexture(renderer_, kBackgroundId, ReadableAssetPath(kBackgroundPath));
}

bool GameSetupState::onEnter() {
    reader_->poll();  // a button still held from the screen before does not act here
    return true;
}

bool GameSetupState::onExit() {
    FreePreviews();
    exited_ = true;
    return true;
}

void GameSetupState::resume() {
    // The editor cleared the asset store; the menu music keeps playing.
    AddBackground();
    // Settling comes before the save, so that lines the editor merely opened on are not written as
    // edited ones.
    model_.SettleOpenedLines();
    SaveLineSessionFile(model_.sessions(), model_.RememberedSeat());
    reader_->poll();
}

void GameSetupState::processInput() {
    const InputState in = reader_->poll();
    const SetupOutcome out = model_.Handle(FrameButtonsOf(in), Controllers());
    switch (out.kind) {
        case SetupOutcome::Kind::Nothing:
            return;
        case SetupOutcome::Kind::Quit:
            running_ = false;
            return;
        case SetupOutcome::Kind::Back:
            ChangeTo(ScreenRoute::TeamPickerExhibition);
            return;
        case SetupOutcome::Kind::OpenLines:
            OpenLines(out.home);
            return;
        case SetupOutcome::Kind::Start:
            StartMatch();
            return;
        case SetupOutcome::Kind::StrategyChosen:
            SaveLineSessionFile(model_.sessions(), model_.RememberedSeat());
            return;
    }
}

void GameSetupState::OpenLines(bool home) {
    const TeamInfo club = model_.Team(home);
    LineEditorTarget target;
    // The target points into the model, so this screen has to stay alive beneath the editor: hence
    // PushTo, not ChangeTo.
    target.lines = &model_.OpenLinesEntry(home);
    target.roster = &model_.LinesRoster(home);
    target.clubName = club.Name;
    target.clubId = club.TeamID;
    target.league = club.League;
    PushTo(ScreenRoute::LineCombinations, std::move(target));
}

void GameSetupState::StartMatch() {
    // PrepareStart updates the remembered seat, so the save has to follow it. The result is
    // copied, and the move below leaves the model's own configuration intact.
    ExhibitionConfig config = model_.PrepareStart();
    // The keyboard's seat is remembered for the next exhibition.
    SaveLineSessionFile(model_.sessions(), model_.RememberedSeat());
    // The rink needs homeId, so it is looked up before config is moved away.
    const RinkType rink = RinkTypeForHome(config.homeId);
    ChangeTo(ScreenRoute::Match, MatchStart{std::move(config), rink});
}

void GameSetupState::BuildJerseyPreview(bool home) {
    const std::string& club = home ? model_.config().homeId : model_.config().awayId;
    // Home uses entries 0 to 2 and away 3 to 5, so the visitors' "Alternate" is 3 + 2 = 5.
    const size_t first = home ? 0 : 3;
    for (size_t i = 0; i < SetupJerseyNames().size(); ++i) {
        // A reference to the stored pointer, so a rebuild replaces the old texture in place. A
        // null result still counts as built, which keeps render from trying again every frame.
        SDL_Texture*& slot = previews_[first + i];
        if (slot != nullptr) SDL_DestroyTexture(slot);
        slot = renderer_ == nullptr ? nullptr
                                    : ui::MakeJerseyPreview(renderer_, store_, club, SetupJerseyNames()[i]);
    }
    (home ? homePreviewsBuilt_ : awayPreviewsBuilt_) = true;
}

void GameSetupState::FreePreviews() {
    for (SDL_Texture*& t : previews_) {
        if (t != nullptr) SDL_DestroyTexture(t);
        t = nullptr;
    }
    // With the flags cleared, the next render builds both sets again.
    homePreviewsBuilt_ = false;
    awayPreviewsBuilt_ = false;
}
