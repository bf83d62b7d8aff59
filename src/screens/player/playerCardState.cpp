// The player card's frame: construction and loading order, the buttons
// handed to the model, and each frame's background, watermark, tab row,
// footer and active tab.
#include "screens/player/playerCardState.h"

#include <utility>

#include "engine/assetStore.h"
#include "engine/clubLogos.h"
#include "engine/gameSettings.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "engine/paths.h"
#include "history/historyArchive.h"
#include "screens/logoWatermark.h"
#include "ui/legend.h"
#include "ui/palette.h"

namespace {

// Builds a player's card once and then redraws it each frame from PlayerCardModel. The constructor
// loads the textures, the archived career and the fonts; after that processInput passes each poll
// to the model and acts on the quit or pop it answers, while render lays the active tab over the
// backdrop. Drawing also feeds back: a tab can publish its line count to the model, which the
// footer then asks whether to offer scrolling. Text and Centred log what they draw, so the lists
// that render clears describe a single frame.
constexpr const char* kBackgroundPath = "./assets/gfx/default-bkg.jpg";
constexpr const char* kBackgroundId = "picker_bg";

// The black laid over the background at this opacity keeps the tabs readable.
constexpr Uint8 kVeilAlpha = 170;


}  // namespace

PlayerCardState::PlayerCardState(const ScreenContext& context, CardSubject subject, FontLoader fonts)
    : QelState(context), reader_(std::make_unique<InputReader>()), model_(std::move(subject)) {
    if (store_ != nullptr) {
        // The background goes in after the store is cleared, and before MakeBackdrop below looks
        // it up by its id.
        store_->ClearAssets();
        if (renderer_ != nullptr) store_->AddTexture(renderer_, kBackgroundId, ReadableAssetPath(kBackgroundPath));
    }
    LoadPortrait();
    LoadCareer();
    // Has to follow LoadPortrait, which starts with DestroyTextures and would free a backdrop made
    // earlier.
    MakeBackdrop();
    // The default argument covers only an omitted loader; an explicit null is caught here.
    if (fonts == nullptr) fonts = &ScaledFont;
    smallFont_ = fonts(24, height_, store_);
    titleFont_ = fonts(52, height_, store_);
    // A missing font is logged but does not stop the card. Without the small font render shows
    // just the cleared screen; without the title font CAREER loses its heading and the other tabs
    // draw nothing.
    if (smallFont_ == nullptr || titleFont_ == nullptr)
        logger_.Err(std::string("PlayerCardState") + ": failed to load font - " + SDL_GetError());
}

PlayerCardState::~PlayerCardState() { DestroyTextures(); }

bool PlayerCardState::onEnter() {
    reader_->poll();  // the button that opened the card does not act here
    return true;
}

bool PlayerCardState::onExit() {
    DestroyTextures();
    return true;
}

void PlayerCardState::resume() { reader_->poll(); }

// Runs from LoadPortrait, onExit and the destructor, so each pointer is set to null once freed and
// a later call finds nothing to free twice.
void PlayerCardState::DestroyTextures() {
    for (SDL_Texture** texture : {&portraitTexture_, &flagTexture_, &backdrop_}) {
        if (*texture != nullptr) SDL_DestroyTexture(*texture);
        *texture = nullptr;
    }
}

// Every early return leaves backdrop_ null, and render then draws the layers directly in each
// frame.
void PlayerCardState::MakeBackdrop() {
    if (renderer_ == nullptr || width_ <= 0 || height_ <= 0) return;
    SDL_Texture* backdrop =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (backdrop == nullptr) return;
    // The current target is put back afterwards; otherwise the frames that follow would be drawn
    // into this texture.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, backdrop) != 0) {
        SDL_DestroyTexture(backdrop);
        return;
    }
    DrawBackdrop();
    SDL_SetRenderTarget(renderer_, previous);
    backdrop_ = backdrop;
}

// Draws on whichever target is current: the texture in MakeBackdrop, the window in render. The
// watermark comes after the veil, so the veil does not darken it.
void PlayerCardState::DrawBackdrop() {
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(kVeilAlpha));
    RenderWatermark();
}

void PlayerCardState::LoadCareer() {
    // The card only reads: without an archive folder nothing is opened or made.
    const std::string path = ResolveDbPath(kHistoryDbPath);
    if (path.empty()) return;
    // The database is local to this function, so career and honours must both be read before it
    // returns; later frames use what the model kept.
    Database db;
    if (!db.open(path)) return;
    model_.LoadCareer(db);
    LoadHonours(db);
}

void PlayerCardState::LoadHonours(Database& db) {
    model_.LoadHonours(db, GameSettings().hofSkaterScore, GameSettings().hofGoalieScore);
}

void PlayerCardState::processInput() {
    const InputState in = reader_->poll();
    switch (model_.Handle(FrameButtonsOf(in), HeldDirectionsOf(in), height_)) {
        case CardAction::Quit: running_ = false; return;
        case CardAction::Pop: machine_.popState(); return;
        case CardAction::Nothing: return;
    }
}

void PlayerCardState::render() {
    // Cleared even when no font loaded, so the accessors never report an earlier frame.
    drawnTexts_.clear();
    footerHints_.clear();
    selectionBars_.clear();
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    if (smallFont_ != nullptr) {
        if (backdrop_ != nullptr) {
            SDL_RenderCopy(renderer_, backdrop_, nullptr, nullptr);
        } else {
            DrawBackdrop();
        }
        RenderTabs();
        switch (model_.tab()) {
            case CardTab::Bio: RenderIdentity(); break;
            case CardTab::Career: RenderCareer(); break;
            case CardTab::History: RenderHistory(); break;
            case CardTab::Transactions: RenderTransactions(); break;
            case CardTab::Attributes: RenderAttributes(); break;
            default: RenderHonours(); break;
        }
        // After the tab, which has just published how many lines it holds.
        RenderFooter();
    }
    SDL_RenderPresent(renderer_);
}

void PlayerCardState::RenderWatermark() {
    const std::string& club = model_.subject().clubId;
    if (club.empty()) return;
    DrawLogoWatermark(renderer_, ClubLogoTexture(store_, renderer_, club), width_, height_);
}

void PlayerCardState::RenderTabs() {
    const int gap = S(40);
    // Six labels have five gaps between them, so this 5 must follow kCardTabCount. The total
    // centres the row: 1200 pixels in a 1920 window start at 960 - 600 = 360.
    int total = 5 * gap;
    for (const char* label : kCardTabLabels) total += Width(smallFont_, label);
    int x = width_ / 2 - total / 2;
    const int y = static_cast<int>(height_ * 0.071428575f);
    for (int i = 0; i < kCardTabCount; ++i) {
        const bool active = static_cast<int>(model_.tab()) == i;
        Text(smallFont_, kCardTabLabels[i], x, y, active ? ui::kGold : ui::kCardTabIdle);
        x += Width(smallFont_, kCardTabLabels[i]) + gap;
    }
}

void PlayerCardState::RenderFooter() {
    const bool split = model_.tab() == CardTab::History && !model_.goalieCard();
    // There are always four entries; a hint that does not apply is an empty string in its place.
    footerHints_ = {ui::kHintTabs, split ? ui::HintFor("Y", "SPLIT") : std::string(),
                    model_.MoreThanFits(model_.tab(), height_) ? std::string(ui::kHintScroll) : std::string(),
                    ui::kHintBack};
    DrawHintFooter(renderer_, smallFont_, footerHints_, width_ / 2, height_ - S(26), S(26), width_ - 2 * S(24),
                   ui::kBrowserHint);
}

void PlayerCardState::Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour) {
    if (font == nullptr || text.empty()) return;
    ::DrawTextA(renderer_, font, text, x, y, colour);
    drawnTexts_.push_back({text, SDL_Point{x, y}, colour});
}

void PlayerCardState::Centred(TTF_Font* font, const std::string& text, int cx, int y, SDL_Color colour) {
    if (font == nullptr || text.empty()) return;
    DrawTextCentered(renderer_, font, text, cx, y, colour);
    // Logs the left edge, as Text does: a 200 pixel text centred on 960 is recorded at 860.
    drawnTexts_.push_back({text, SDL_Point{cx - Width(font, text) / 2, y}, colour});
}

int PlayerCardState::Width(TTF_Font* font, const std::string& text) const { return TextWidth(font, text); }
