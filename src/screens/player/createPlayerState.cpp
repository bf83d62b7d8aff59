// The create-a-player screen: construction, the frame's buttons handed to the
// model, the player's flag and portrait kept in step with it, and the frame
// render draws around the step views: background, title, status message,
// footer and the two questions.
#include "screens/player/createPlayerState.h"

#include <cctype>

#include "engine/assetLoaders.h"
#include "engine/assetStore.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "league/nationality.h"
#include "match/art/portraitRecipe.h"
#include "ui/confirmDialog.h"
#include "ui/legend.h"
#include "ui/menuRows.h"
#include "ui/palette.h"
#include "ui/panelText.h"
#include "ui/recoloredJersey.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

namespace {

constexpr const char* kBackgroundPath = "./assets/gfx/default-bkg.jpg";
constexpr const char* kBackgroundId = "picker_bg";
constexpr const char* kFlagFolder = "./assets/gfx/flags/";
constexpr const char* kTitle = "CREATE-A-PLAYER";

constexpr int kBodyPoints = 22;
constexpr int kTitlePoints = 46;
// The avatar of a player whose tone follows from his key is shown in a
// middle tone, drawn see-through on the card.
constexpr int kUnsetToneShown = 3;

// The pads are opened before the screen's reader first polls them.
std::unique_ptr<InputReader> OpenControllersAndReader() {
    // Called only for its side effect of creating the shared device object; the result is dropped.
    // It has to precede make_unique, and doing both in one function lets the constructor's
    // initialiser list keep that order.
    SdlInputDevices::Instance();
    return std::make_unique<InputReader>();
}

// Takes the pointer by reference so the caller's member becomes null as well. A second call then
// does nothing, which is what allows onExit and the destructor both to run DestroyLook.
void Destroy(SDL_Texture*& texture) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    texture = nullptr;
}

}  // namespace

CreatePlayerState::CreatePlayerState(const ScreenContext& context)
    : QelState(context),
      reader_(OpenControllersAndReader()) {
    // The store is emptied before the background goes in, so the texture added here is still there
    // when render looks it up by the same id. Without a renderer no texture can be made and only
    // the clearing happens.
    if (store_ != nullptr) {
        store_->ClearAssets();
        if (renderer_ != nullptr) store_->AddTexture(renderer_, kBackgroundId, ReadableAssetPath(kBackgroundPath));
    }
    bodyFont_ = ScaledFont(kBodyPoints, height_, store_);
    titleFont_ = ScaledFont(kTitlePoints, height_, store_);
    // A font that did not load is logged and construction carries on; nothing is thrown, so the
    // drawing code has to reckon with a null font.
    if (bodyFont_ == nullptr || titleFont_ == nullptr)
        logger_.Err(std::string("CreatePlayerState") + ": failed to load font - " + SDL_GetError());
    // Gives the card a flag from the first frame, because handleInput reloads it only when the
    // nationality changes. The portrait is left to DrawCard.
    ReloadFlag();
}

CreatePlayerState::~CreatePlayerState() { DestroyLook(); }

bool CreatePlayerState::onEnter() {
    reader_->poll();  // the button that opened the screen does not act again
    // The list is read on each entry rather than in the constructor, so the manage step starts
    // from what the database holds now.
    model_.LoadCustom();
    return true;
}

bool CreatePlayerState::onExit() {
    DestroyLook();
    return true;
}

void CreatePlayerState::DestroyLook() {
    Destroy(flagTexture_);
    Destroy(portraitTexture_);
}

void CreatePlayerState::processInput() {
    const InputState in = reader_->poll();
    // A quit wins over any buttons of the same poll: they are not handed to the model.
    if (in.quit) {
        running_ = false;
        return;
    }
    handleInput(in);
}

void CreatePlayerState::handleInput(const InputState& in) {
    const CreatePlayerOutcome out = model_.Handle(FrameButtonsOf(in));
    if (out.backToMenu) {
        // The menu is given the row of the create-a-player entry to open on. The return follows at
        // once so that nothing more is done for a screen that is being replaced.
        ChangeTo(ScreenRoute::MainMenuAt, MenuRow{static_cast<int>(ui::MenuAction::CreateAPlayer)});
        return;
    }
    // Comparing with the nation last loaded catches each way the model can change it, be it a row
    // edit, a loaded player or a reset, without the model knowing about textures.
    if (model_.player().nationality != flagNationShown_) ReloadFlag();
}

void CreatePlayerState::ReloadFlag() {
    Destroy(flagTexture_);
    // Recorded before the early return and before the load, so a nation without a code or a
    // picture is tried once and not again on each handled frame.
    flagNationShown_ = model_.player().nationality;
    std::string code = NationalityCode(static_cast<Nationality>(flagNationShown_));
    if (code.empty() || renderer_ == nullptr) return;
    // The file name is the code in lower case, so a code "XY" loads "xy.png". The cast to unsigned
    // char is needed because tolower is undefined for negative values other than EOF.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (SDL_Surface* surface = norvik::LoadSurfaceFromStore(store_, kFlagFolder + code + ".png")) {
        // The texture holds its own copy of the pixels, so the surface can be freed straight away.
        // When no surface loads, flagTexture_ stays null and the card shows the code alone.
        flagTexture_ = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
}

void CreatePlayerState::ReloadPortrait() {
    Destroy(portraitTexture_);
    const CustomPlayer& p = model_.player();
    // These three values are what DrawCard compares against. The raw tone is kept, so -1 is stored
    // as -1 although tone 3 is drawn, and a later change from -1 to 3 still counts as a change.
    portraitToneShown_ = p.skinTone;
    portraitGoalieShown_ = p.isGoalie;
    portraitGenderShown_ = p.gender;
    const std::vector<ColorSwap> swaps = PortraitRemap("", p.skinTone < 0 ? kUnsetToneShown : p.skinTone);
    // The goalie test comes first, so gender makes no difference to a goalie's avatar.
    const char* image = p.isGoalie                            ? kGoalieAvatarPath
                        : (p.gender == 'W' || p.gender == 'w') ? kFemaleSkaterAvatarPath
                                                               : kSkaterAvatarPath;
    portraitTexture_ = LoadRecoloredJersey(renderer_, store_, image, swaps, ui::CardSilhouette{});
}

void CreatePlayerState::DrawFooter(const std::vector<std::string>& hints) {
    DrawHintFooter(renderer_, bodyFont_, hints, width_ / 2, height_ - S(26), S(26), width_ - 2 * S(24),
                   ui::kPanelDim);
}

void CreatePlayerState::render() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    // Darkens the background picture so the text stands out; title, panels and dialogs come after
    // it and keep their full colours.
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(190));
    DrawTextCentered(renderer_, titleFont_, kTitle, width_ / 2, S(26), ui::kPanelGold);

    const bool naming = model_.nameEntryOpen();
    // The board is laid out according to this flag, so the manage list can use the room that the
    // rail and card take on the other steps.
    const bool cardShown = naming || model_.step() != CreatePlayerStep::Manage;
    const ui::CreatePlayerBoard board = ui::CreatePlayerBoardFor(width_, height_, cardShown);
    if (cardShown) {
        DrawRail(board);
        DrawCard(board);
    }
    // The name wheel stands in for the step view and has its own hints. This branch presents the
    // frame itself and leaves, so neither the status message nor a question is drawn while a name
    // is typed.
    if (naming) {
        DrawNameView(board);
        DrawFooter(CreatePlayerModel::NameWheelHints());
        SDL_RenderPresent(renderer_);
        return;
    }
    switch (model_.step()) {
        case CreatePlayerStep::Manage: DrawManageStep(board); break;
        case CreatePlayerStep::Identity: DrawIdentityStep(board); break;
        case CreatePlayerStep::Template: DrawTemplateStep(board); break;
        case CreatePlayerStep::Ratings: DrawRatingsStep(board); break;
        case CreatePlayerStep::Review: DrawReviewStep(board); break;
    }
    if (!model_.message().empty())
        ui::DrawStatusLine(renderer_, bodyFont_, model_.message(), model_.messageIsError(), width_ / 2,
                           ui::CreatePlayerMessageY(height_), width_ - 2 * S(24), S(26) / 2);
    DrawFooter(model_.HintParts());
    // The questions are drawn last so that they lie over the step view and the footer.
    if (model_.forkPromptOpen())
        ui::DrawConfirmDialog(renderer_, width_, height_, titleFont_, bodyFont_, model_.forkPrompt());
    if (model_.deletePromptOpen())
        ui::DrawConfirmDialog(renderer_, width_, height_, titleFont_, bodyFont_, model_.deletePrompt());
    SDL_RenderPresent(renderer_);
}
