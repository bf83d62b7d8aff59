// The roster move screen: construction, input through the model, the card
// and drawing of the two panes.
#include "screens/roster/rosterMoveState.h"

#include <algorithm>

#include "engine/assetStore.h"
#include "engine/clubLogos.h"
#include "engine/gameStateMachine.h"
#include "screens/logoWatermark.h"
#include "screens/pickerBackdrop.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Puts the roster move model on screen and carries out what it decides. Each processInput hands
// the polled buttons to the model and acts on the outcome: stop running, leave, or open a player
// card. Each render clears the list of drawn texts, lays the backdrop, then draws both panes from
// the model's rows, with the status line and button hints below. Rules and refusals stay in the
// model; drawing writes back just the scroll of each pane.
constexpr int kBodyPoints = 22;
constexpr int kTitlePoints = 44;
constexpr int kSmallPoints = 16;
constexpr int kHeaderPoints = 20;
constexpr int kRowPoints = 15;

}  // namespace

RosterMoveState::RosterMoveState(const ScreenContext& context, FranchiseRoster& roster, LineAssignment& lines,
                                 Mode mode, const std::string& clubLabel, const std::string& clubId,
                                 const std::string& farmLabel, const std::string& farmId,
                                 const std::string& secondFarmId, Franchise* franchise, int runId, int day,
                                 const std::string& secondFarmLabel, const SeasonStatTable* seasonStats)
    : QelState(context),
      model_(roster, lines, mode, clubLabel, clubId, farmLabel, farmId, secondFarmId, franchise, runId, day,
             secondFarmLabel, seasonStats) {
    LoadPickerBackdrop(store_, renderer_, logger_, "RosterMoveState");
    body_ = ScaledFont(kBodyPoints, height_, store_);
    title_ = ScaledFont(kTitlePoints, height_, store_);
    small_ = ScaledFont(kSmallPoints, height_, store_);
    // A missing font is logged and the screen still opens; render and Text test for null before
    // they rely on one.
    if (body_ == nullptr || title_ == nullptr || small_ == nullptr)
        logger_.Err(std::string("RosterMoveState: failed to load font - ") + SDL_GetError());
}

void RosterMoveState::SetParents(std::vector<std::string> parents, std::string parentsLabel) {
    model_.SetParents(std::move(parents), std::move(parentsLabel));
}

bool RosterMoveState::onEnter() {
    // The result is dropped on purpose: whatever this poll reports, such as the press that opened
    // the screen, is not acted on as a move.
    input_.poll();
    return true;
}

void RosterMoveState::resume() { input_.poll(); }

void RosterMoveState::processInput() {
    const InputState in = input_.poll();
    const RosterMoveOutcome out = model_.Handle(FrameButtonsOf(in));
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.pop) {
        // Returns straight after the pop, so no card is opened from a screen that has asked to
        // leave.
        machine_.popState();
        return;
    }
    if (out.openCard) OpenCard(out.cardLeft);
}

void RosterMoveState::OpenCard(bool left) {
    CardFacts facts;
    std::string captaincy;
    // An empty pane has no player to show, so no card opens. The franchise handed on below may be
    // null in a single season.
    if (!model_.CardFactsFor(left, facts, captaincy)) return;
    card_.Open(*this, facts, model_.franchise(), captaincy);
}

void RosterMoveState::DrawBackground() {
    if (renderer_ == nullptr) return;
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kPickerBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    // The veil goes over the picture and under the logo, so it dims the first and leaves the
    // second alone.
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(180));
    SDL_Texture* logo = ClubLogoTexture(store_, renderer_, model_.clubId());
    if (logo == nullptr) {
        // This runs every frame, so the flag keeps a missing logo to one log entry. A club without
        // an id is passed over silently.
        if (!toldNoLogo_ && !model_.clubId().empty()) logger_.Err("RosterMoveState: no logo for " + model_.clubId());
        toldNoLogo_ = true;
        return;
    }
    DrawLogoWatermark(renderer_, logo, width_, height_);
}

// Takes the pane by non-const reference because ScrollToCursor stores the new scroll in it, where
// it lasts until the next frame. The window is worked out first, as its visible count decides both
// the scroll and the hint.
void RosterMoveState::RenderPane(Pane& pane, int x, int width, int top, int bottom, bool focused) {
    TTF_Font* header = ScaledFont(kHeaderPoints, height_, store_);
    TTF_Font* rows = ScaledFont(kRowPoints, height_, store_);
    const RosterMoveModel::PaneWindow window = RosterMoveModel::PaneWindowFor(
        static_cast<int>(pane.entries.size()), top, bottom, height_, FontHeight(rows));
    const int h = window.rowHeight;
    const int y0 = window.firstY;
    const int visible = window.visible;
    Text(header, RosterMoveModel::HeaderText(pane), x, top, focused ? ui::kPanelGold : ui::kGrey225);
    if (pane.rows.empty()) {
        Text(rows, RosterMoveModel::kEmptyPane, x, y0, ui::kSlate140);
        return;
    }
    RosterMoveModel::ScrollToCursor(pane, visible);
    // A list longer than the pane says what it keeps out of sight, at the
    // right end of the header line.
    const std::string hint = RosterMoveModel::ScrollHint(pane, visible);
    // Placed by its measured width so that it ends 12 pixels inside the pane, the same right edge
    // the row texts are fitted to.
    if (!hint.empty()) Text(rows, hint, x + width - 12 - TextWidth(rows, hint), top, ui::kSlate140);
    auto measure = [rows](const std::string& s) { return TextWidth(rows, s); };
    const int end = std::min(static_cast<int>(pane.entries.size()), pane.scroll + visible);
    for (int i = pane.scroll; i < end; ++i) {
        const PaneDisplayEntry& entry = pane.entries[static_cast<size_t>(i)];
        const int y = y0 + h * (i - pane.scroll);
        if (entry.header) {
            Text(rows, entry.headerText, x, y, ui::kPanelGold);
            continue;
        }
        const PaneRow& row = pane.rows[static_cast<size_t>(entry.row)];
        // Both panes keep a cursor, but the bar shows in the focused one alone, which tells the
        // player whose row A will move.
        const bool cursor = focused && entry.row == pane.cursor;
        // Drawn before the text so it lies behind it. The bar runs from y - 2 to y + h - 4 and the
        // next would start at y + h - 2, which leaves a gap of 2 pixels.
        if (cursor) FillRectBlended(renderer_, SDL_Rect{x - 4, y - 2, width - 8, h - 2}, ui::kCursorBar);
        const int textX = pane.grouped ? x + 14 : x;
        // The indent comes off the room: a pane 576 wide gives an ungrouped row 564 pixels and a
        // grouped one 576 - 12 - 14 = 550.
        const std::string text = RosterMoveModel::FitRowText(row, x + width - 12 - textX, measure);
        // The first match wins. A player the club does not own keeps the error colour even under
        // the cursor, where the bar still marks him; an injured one turns gold there, and his INJ
        // text carries the news.
        const SDL_Color colour = row.notOwned ? ui::kStatusErrorColour
                                 : cursor     ? ui::kPanelGold
                                 : row.injured ? ui::kStatusErrorColour
                                               : ui::kGrey225;
        Text(rows, text, textX, y, colour);
    }
}

void RosterMoveState::Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour) {
    if (font == nullptr || text.empty()) return;
    ::DrawTextA(renderer_, font, text, x, y, colour);
    // Recorded after the guard above, so a text skipped for want of a font does not appear in the
    // list.
    drawnTexts_.push_back(DrawnText{text, SDL_Rect{x, y, TextWidth(font, text), FontHeight(font)}, colour});
}

void RosterMoveState::render() {
    // Cleared before the renderer is tested, so a frame that draws nothing does not leave the last
    // frame's texts behind.
    drawnTexts_.clear();
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    // Without the body font the backdrop is still presented, so the window shows a finished frame
    // rather than a stale one.
    if (body_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const int w = width_;
    const int h = height_;
    DrawTextCentered(renderer_, title_, model_.mode() == Mode::Scratches ? "SCRATCHES" : "CALL-UP / DOWN", w / 2,
                     h / 20, ui::kGrey225);
    const std::string subtitle =
        ui::FitWidth(model_.Subtitle(), w - w / 20, [this](const std::string& s) { return TextWidth(body_, s); });
    DrawTextCentered(renderer_, body_, subtitle, w / 2, h / 20 + h / 16, ui::kSlate160);

    // At 1280 by 720, top is 36 + 45 + 51 = 132, bottom 630 and each pane 640 - 64 = 576 wide. The
    // left pane spans 32 to 608 and the right one 656 to 1232, with the divider at 639 in the gap
    // between.
    const int top = h / 20 + h / 16 + h / 14;
    const int bottom = h - h / 8;
    const int paneW = w / 2 - 2 * (w / 40);
    RenderPane(model_.left(), w / 40, paneW, top, bottom, model_.focusLeft());
    RenderPane(model_.right(), w / 80 + w / 2, paneW, top, bottom, !model_.focusLeft());
    FillRectBlended(renderer_, SDL_Rect{w / 2 - 1, top, 2, bottom - top}, ui::kDrillTileEdge);

    if (model_.statusFrames() > 0 && !model_.statusText().empty())
        DrawTextCentered(renderer_, body_, model_.statusText(), w / 2, bottom + S(10), ui::kStatusErrorColour);

    // The hints fall back to the body font, which is known to be present by now.
    TTF_Font* footer = small_ != nullptr ? small_ : body_;
    DrawHintFooter(renderer_, footer, model_.FooterHints(), w / 2, h - S(26), S(26), w - 2 * S(24), ui::kSlate140);
    SDL_RenderPresent(renderer_);
}
