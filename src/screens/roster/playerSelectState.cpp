// The player picker screen: construction, input through its model, and the
// list drawn as a table.
#include "screens/roster/playerSelectState.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "screens/pickerBackdrop.h"
#include "ui/legend.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// Connects the picker's model to input and to the renderer. Each processInput hands one polled
// frame to the model and carries out the action it returns: stop, leave the screen or open a card.
// Each render draws the model's columns and the rows that fit, and tells the model how many fit so
// that it can scroll to the cursor. Text is the common way to draw a string and also records it in
// drawnTexts_, which render empties first.
constexpr int kRowHeight = 26;

}  // namespace

PlayerSelectState::PlayerSelectState(const ScreenContext& context, PlayerPick pick)
    : QelState(context), reader_(std::make_unique<InputReader>()), model_(std::move(pick)) {
    LoadPickerBackdrop(store_, renderer_, logger_, "PlayerSelectState");
    font_ = ScaledFont(24, height_, store_);
    titleFont_ = ScaledFont(44, height_, store_);
    // A missing font is just logged. Without font_ render shows the background alone, and without
    // titleFont_ Text skips the heading.
    if (font_ == nullptr || titleFont_ == nullptr)
        logger_.Err(std::string("PlayerSelectState: failed to load font - ") + SDL_GetError());
}

// Defined here, where the include makes InputReader a complete type for the deletion of reader_.
PlayerSelectState::~PlayerSelectState() = default;

bool PlayerSelectState::onEnter() {
    reader_->poll();  // the A that opened the picker does not pick here
    return true;
}

// Drops what was pressed before the return to this screen, so that it does not act on the list.
void PlayerSelectState::resume() { reader_->poll(); }

void PlayerSelectState::OpenPlayerCard() {
    CardFacts facts;
    if (model_.CardFactsForCursor(facts)) cardOpener_.Open(*this, facts, model_.CardRecordsOfScreen());
}

void PlayerSelectState::processInput() {
    const InputState in = reader_->poll();
    SelectAction action = model_.Handle(FrameButtonsOf(in));
    switch (action.kind) {
        case SelectAction::Kind::Nothing: return;
        case SelectAction::Kind::Quit: running_ = false; return;
        // Chosen needs no more work than Back, since Handle has already written the key to the
        // caller. Nothing here uses the screen after popState.
        case SelectAction::Kind::Chosen:
        case SelectAction::Kind::Back: machine_.popState(); return;
        case SelectAction::Kind::OpenCard: cardOpener_.Open(*this, action.card, model_.CardRecordsOfScreen()); return;
    }
}

// With centred, x is the middle of the text, otherwise its left edge. Text that is skipped for a
// null font or an empty string is not recorded either.
void PlayerSelectState::Text(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour, bool centred) {
    if (font == nullptr || text.empty()) return;
    const int w = TextWidth(font, text);
    const int left = centred ? x - w / 2 : x;
    ::DrawTextA(renderer_, font, text, left, y, colour);
    drawnTexts_.push_back(DrawnText{text, SDL_Rect{left, y, w, FontHeight(font)}, colour});
}

void PlayerSelectState::DrawBackground() {
    if (renderer_ == nullptr) return;
    if (store_ != nullptr) {
        if (SDL_Texture* bg = store_->GetTexture(kPickerBackgroundId)) SDL_RenderCopy(renderer_, bg, nullptr, nullptr);
    }
    // The veil is drawn even when there is no background texture, and then darkens the plain clear
    // colour.
    FillRectBlended(renderer_, SDL_Rect{0, 0, width_, height_}, ui::Veil(180));
}

void PlayerSelectState::render() {
    drawnTexts_.clear();
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    if (font_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const int w = width_;
    const int h = height_;
    const auto& rows = model_.rows();
    Text(titleFont_, model_.pick().heading, w / 2, h / 20, ui::kWhite, true);
    char count[32];
    std::snprintf(count, sizeof count, "%llu", static_cast<unsigned long long>(rows.size()));
    Text(font_, std::string(count) + " ELIGIBLE", w / 2, h / 20 + S(50), ui::kSlate160, true);

    const int headerY = h / 7 + S(34);
    const int firstY = headerY + S(30);
    const int rowHeight = S(kRowHeight);
    TTF_Font* cellFont = ScaledFont(22, h, store_);
    const auto& columns = model_.columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        const bool sorted = static_cast<int>(c) == model_.sortColumn();
        // The arrow follows the sort: " v" for larger values first, " ^" when reversed.
        const std::string label = columns[c].label + (sorted ? (model_.reverse() ? " ^" : " v") : "");
        Text(cellFont, label, static_cast<int>(w * columns[c].x), headerY, sorted ? ui::kPanelGold : ui::kColumnLabel,
             false);
    }
    // The same 0.03 as the first column's x in the model, so the rule and the cursor bar line up
    // with the names; change them together.
    const int left = static_cast<int>(w * 0.03f);
    FillRectBlended(renderer_, SDL_Rect{left - S(6), firstY - S(6), w - left - S(16), 1}, ui::kTableRule);

    // The S(60) keeps rows clear of the hint footer. If S left sizes as they are, h 1080 would put
    // firstY at 218 and give (1080 - 218 - 60) / 26 = 30 rows.
    const int visible = std::max(1, (h - firstY - S(60)) / std::max(1, rowHeight));
    // Must come before firstVisible is read, or a cursor that has just moved past the edge would
    // be off the list for this frame.
    model_.KeepCursorVisible(visible);
    const int first = model_.firstVisible();
    const int last = std::min(static_cast<int>(rows.size()), first + visible);
    for (int i = first; i < last; ++i) {
        const PlayerSelectRow& row = rows[static_cast<size_t>(i)];
        const int y = firstY + rowHeight * (i - first);
        // Drawn before the row's texts so that the bar lies behind them.
        if (i == model_.cursor())
            FillRectBlended(renderer_, SDL_Rect{left - S(6), y - S(2), w - left - S(16), rowHeight - S(3)},
                            ui::kCursorBar);
        const auto at = [&](size_t c) { return static_cast<int>(w * columns[c].x); };
        Text(cellFont, row.name, at(0), y, ui::kGrey225, false);
        Text(cellFont, row.positionLabel, at(1), y, ui::kSlate160, false);
        Text(cellFont, std::to_string(row.overall), at(2), y, ui::kPanelGold, false);
        Text(cellFont, std::to_string(ShownGroupValue(row.firstValue)), at(3), y, ui::kGrey225, false);
        Text(cellFont, std::to_string(ShownGroupValue(row.secondValue)), at(4), y, ui::kGrey225, false);
    }
    if (rows.empty()) Text(font_, "NO ELIGIBLE PLAYERS", w / 2, h / 2, ui::kSlate160, true);

    const std::vector<std::string> hints = {ui::kHintMove, ui::kHintSort, ui::kHintReverse, ui::HintFor("A", "SELECT"),
                                            ui::kHintCard, ui::kHintBack};
    DrawHintFooter(renderer_, font_, hints, w / 2, h - S(26), S(26), w - 2 * S(24), ui::kSlate160);
    SDL_RenderPresent(renderer_);
}
