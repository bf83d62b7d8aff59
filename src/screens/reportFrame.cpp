// The report screens' shared frame: background, fonts, headers, footer,
// leaving and the player card.
#include "screens/reportFrame.h"

#include <string>
#include <utility>

#include "engine/assetStore.h"
#include "engine/clubLogos.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "screens/logoWatermark.h"
#include "screens/pickerBackdrop.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

// Draws the parts that report screens have in common and takes them back out to the menu. A screen
// derived from it loads the background and fonts, polls its buttons once a frame, then draws
// between BeginFrame and its own present call, with columns placed as fractions of the window
// width. The background goes through a kept picture that is keyed by veil strength and club. The
// class name is declared before the card opener, which copies it, so that order of members must
// stay.
ReportState::ReportState(const ScreenContext& context, std::string className)
    : QelState(context),
      input_(std::make_unique<InputReader>()),
      className_(std::move(className)),
      cardOpener_(className_) {}

// Defined here because the header only forward-declares InputReader, and the unique_ptr needs the
// complete type to delete it.
ReportState::~ReportState() = default;

void ReportState::LoadBackground() {
    LoadPickerBackdrop(store_, renderer_, logger_, className_);
}

void ReportState::LoadFonts(int smallPt, int largePt) {
    smallFont_ = ScaledFont(smallPt, height_, store_);
    largeFont_ = ScaledFont(largePt, height_, store_);
    if (smallFont_ == nullptr || largeFont_ == nullptr)
        logger_.Err(className_ + ": failed to load font - " + SDL_GetError());
}

FrameButtons ReportState::PollKeys() {
    const InputState in = input_->poll();
    return FrameButtonsOf(in);
}

void ReportState::DropHeldButtons() { input_->poll(); }

// On the software renderer, blending the window-sized veil and the logo
// cost most of a frame, and they change only when the cursor reaches
// another club.
void ReportState::DrawReportBackground(Uint8 overlayAlpha, const std::string& clubId) {
    // The key must name everything the painted layers depend on, or a stale picture would stay up:
    // a veil of 190 with no club gives "190|". The closure holds clubId by reference, so it is
    // good only during this call.
    DrawKeptBackdrop(std::to_string(overlayAlpha) + "|" + clubId,
                     [this, overlayAlpha, &clubId] { PaintReportBackground(overlayAlpha, clubId); });
}

void ReportState::PaintReportBackground(Uint8 overlayAlpha, const std::string& clubId) {
    if (renderer_ == nullptr) return;
    // Starts from a solid colour even though BeginFrame has cleared, since the paint has to cover
    // its whole target by itself. Without the picture, this colour is what the veil lies on.
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kPickerBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    // The veil goes over the picture but under the logo, so the overlay does not dim the logo a
    // second time.
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(overlayAlpha));
    if (!clubId.empty()) DrawLogoWatermark(renderer_, ClubLogoTexture(store_, renderer_, clubId), width_, height_);
}

void ReportState::DrawKeptBackdrop(std::string_view key, const std::function<void()>& paint) {
    backdrop_.Draw(renderer_, width_, height_, key, paint);
}

void ReportState::BeginFrame() {
    // The clear comes before the virtual DrawBackground, so a screen whose background leaves gaps
    // shows this colour there and not the last frame.
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
}

void ReportState::DrawTitle(const std::string& title, int y) {
    DrawTextCentered(renderer_, largeFont_, title, width_ / 2, y, ui::kWhite);
}

void ReportState::DrawCentred(const std::string& text, int y, SDL_Color colour) {
    DrawTextCentered(renderer_, smallFont_, text, width_ / 2, y, colour);
}

void ReportState::DrawCentredHint(const std::string& hint, int y, SDL_Color colour) {
    ui::DrawLegendText(renderer_, smallFont_, hint, width_ / 2, y, colour, true);
}

void ReportState::DrawCell(const std::string& text, int x, int y, SDL_Color colour) {
    ::DrawTextA(renderer_, smallFont_, text, x, y, colour);
}

// The cast drops the fraction of a pixel: 0.1017 of a width of 1280 is 130.176, so x is 130.
int ReportState::ColumnX(float fraction) const { return static_cast<int>(static_cast<float>(width_) * fraction); }

void ReportState::DrawHeaders(const std::vector<ui::TableColumn>& columns, int sortColumn, bool flag, int y) {
    for (size_t i = 0; i < columns.size(); ++i) {
        const bool sorted = static_cast<int>(i) == sortColumn;
        const std::string text = std::string(columns[i].header) + (sorted ? (flag ? " ^" : " v") : "");
        DrawCell(text, ColumnX(columns[i].x), y, sorted ? ui::kPanelGold : ui::kColumnLabel);
    }
}

void ReportState::DrawSeparator(float firstFraction, int rowTop) {
    const int x = ColumnX(firstFraction);
    // The rule starts 6 pixels left of the column and ends 22 short of the right edge. At width
    // 1280 and fraction 0.01, x is 12, so it runs from 6 for 1252 pixels, to 1258.
    FillRectBlended(renderer_, SDL_Rect{x - 6, rowTop - 6, width_ - x - 16, 1}, ui::kTableRule);
}

void ReportState::DrawRowBar(float firstFraction, int top, int rowHeight, SDL_Color colour) {
    DrawRowHighlight(renderer_, ColumnX(firstFraction), top, width_, rowHeight, height_, colour);
}

void ReportState::DrawFooter(const std::vector<std::string>& hints, const ui::ReportLayout& layout) {
    DrawHintFooter(renderer_, smallFont_, hints, width_ / 2, layout.footerY, layout.footerStep, layout.footerWidth,
                   ui::kSlate160);
}

void ReportState::Leave(bool pushed, int menuRow) {
    // A pushed screen has its caller beneath it, so it pops and menuRow is ignored.
    if (pushed) {
        machine_.popState();
        return;
    }
    // Row 0 is a real menu row, so only a negative value, such as the default -1, opens the menu
    // without one.
    if (menuRow >= 0) {
        ChangeTo(ScreenRoute::MainMenuAt, MenuRow{menuRow});
        return;
    }
    ChangeTo(ScreenRoute::MainMenu);
}
