// The decision screens' shared construction, background, input priming,
// card routine and hand-back.
#include "screens/decisionScreen.h"

#include "engine/assetStore.h"
#include "engine/clubLogos.h"
#include "screens/logoWatermark.h"
#include "screens/pickerBackdrop.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

#include <utility>

// Construction comes in two halves: this one, then FinishFrame, which the derived screen calls
// once its own arguments are stored. The card opener is built from frame_, so frame_ must stay
// declared before it. Instance is called for its effect of opening the controllers.
DecisionScreen::DecisionScreen(const ScreenContext& context, DecisionScreenKind kind)
    : QelState(context), frame_(DecisionFrameFor(kind)), card_(frame_.loggerName) {
    SdlInputDevices::Instance();
}

// The rows are built between the backdrop and the fonts, so buildRows must not count on body_,
// title_ or small_ being set. An empty function is allowed.
void DecisionScreen::FinishFrame(const std::function<void()>& buildRows) {
    LoadPickerBackdrop(store_, renderer_, logger_, frame_.loggerName);
    if (buildRows) buildRows();
    body_ = ScaledFont(frame_.bodyPoints, height_, store_);
    title_ = ScaledFont(frame_.titlePoints, height_, store_);
    small_ = frame_.smallPoints > 0 ? ScaledFont(frame_.smallPoints, height_, store_) : nullptr;
    // A null small_ is an error only for a screen that asks for a small font; with smallPoints 0
    // it is the normal state.
    if (body_ == nullptr || title_ == nullptr || (frame_.smallPoints > 0 && small_ == nullptr))
        logger_.Err(std::string(frame_.loggerName) + ": failed to load font - " + SDL_GetError());
}

bool DecisionScreen::onEnter() {
    input_.poll();  // a button still held from the screen before does not act here
    return true;
}

void DecisionScreen::resume() {
    if (!frame_.ownResume) {
        QelState::resume();
        return;
    }
    input_.poll();
}

// Quit is tested before the keys are blanked, so closing the window works even while KeysCount
// refuses the keys. When it does refuse them, the caller gets an empty state and true, and its
// frame goes on as if nothing were pressed.
bool DecisionScreen::PollFrame(InputState& state) {
    state = input_.poll();
    if (state.quit) {
        running_ = false;
        return false;
    }
    if (!KeysCount()) state = InputState{};
    return true;
}

// The keys are filled even when the answer is false, so the caller must test the answer before
// acting on them.
bool DecisionScreen::PollKeys(FrameButtons& keys) {
    InputState in;
    const bool going = PollFrame(in);
    keys = FrameButtonsOf(in);
    return going;
}

// The order is picture, veil, logo: the veil dims the picture but not the watermark. Without a
// loaded picture the veil falls on the plain colour BeginFrame cleared to.
void DecisionScreen::DrawBackground() {
    if (renderer_ == nullptr) return;
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kPickerBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(static_cast<Uint8>(frame_.veilAlpha)));
    if (!frame_.watermark) return;
    const std::optional<std::string> club = WatermarkClub();
    if (!club || club->empty()) return;
    SDL_Texture* logo = ClubLogoTexture(store_, renderer_, *club);
    if (logo == nullptr) {
        // This runs every frame, so the flag keeps the log from filling. It is one flag for the
        // whole screen: after the first club without a logo, later ones are not reported.
        if (!toldNoLogo_) logger_.Err(std::string(frame_.loggerName) + ": no logo for " + *club);
        toldNoLogo_ = true;
        return;
    }
    DrawLogoWatermark(renderer_, logo, width_, height_);
}

void DecisionScreen::BeginFrame() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
}

void DecisionScreen::EndFrame() {
    if (renderer_ != nullptr) SDL_RenderPresent(renderer_);
}

void DecisionScreen::OpenCard(const CardFacts& facts, const Franchise* franchise) {
    card_.Open(*this, facts, franchise);
}

void DecisionScreen::OpenCard(CardSubject subject, const Franchise* franchise) {
    card_.Open(*this, std::move(subject), franchise);
}

// The rule starts from the first column in the list, so that must be the leftmost one. It is one
// pixel high and S(6) above the first row.
void DecisionScreen::DrawGridHeader(const DecisionGrid& grid, const std::vector<GridColumn>& columns) {
    if (renderer_ == nullptr || body_ == nullptr || columns.empty()) return;
    for (const GridColumn& c : columns) ::DrawTextA(renderer_, body_, c.label, grid.ColumnX(c.x), grid.headerTop, ui::kColumnLabel);
    const int x0 = grid.ColumnX(columns.front().x);
    FillRectBlended(renderer_, SDL_Rect{grid.BarLeft(x0), grid.firstRow - grid.S(6), grid.BarWidth(x0), 1},
                    ui::kTableRule);
}

// Call it before the row's text, or the bar blends over the letters. At height 1080 a row at 218
// gets a bar from 216 that is 23 high, leaving 3 pixels before the next row's bar.
void DecisionScreen::DrawGridCursorBar(const DecisionGrid& grid, const std::vector<GridColumn>& columns, int rowTop) {
    if (renderer_ == nullptr || columns.empty()) return;
    const int x0 = grid.ColumnX(columns.front().x);
    FillRectBlended(renderer_, SDL_Rect{grid.BarLeft(x0), rowTop - grid.S(2), grid.BarWidth(x0), grid.rowHeight - grid.S(3)},
                    ui::kCursorBar);
}
