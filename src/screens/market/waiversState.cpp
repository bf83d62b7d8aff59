// The waiver wire's construction, keys and the two pages.
#include "screens/market/waiversState.h"

#include "franchise/franchise.h"
#include "league/moneyLabel.h"
#include "league/teamRepository.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

// Feeds each frame's keys to a WaiversModel and draws the page its mode asks for, the wire or the
// room picker. The model is built in the callback given to FinishFrame, so that callback must have
// run before input or drawing reaches model_. The franchise and both output pointers are borrowed
// and have to outlive the screen. Marks live in the model until Confirm passes them out. Each
// page's header, cursor bar and cell text share one column list, which keeps them lined up.
WaiversState::WaiversState(const ScreenContext& context, const Franchise& franchise,
                           std::vector<WaiverIntent>* intents, bool* done)
    : DecisionScreen(context, DecisionScreenKind::Waivers),
      franchise_(franchise),
      intents_(intents),
      done_(done),
      wire_{{"CLAIM", 0.01f},  {"PLAYER", 0.0788f}, {"POS", 0.3653f}, {"OVR", 0.4112f},
            {"SALARY", 0.4571f}, {"FROM", 0.5374f},  {"ROOM", 0.5947f}},
      picker_{{"PLAYER", 0.01f}, {"POS", 0.2965f}, {"OVR", 0.3424f}, {"SALARY", 0.3883f}} {
    // emplace destroys any earlier model, so running this again would start afresh and drop the
    // marks made so far.
    FinishFrame([this] { model_.emplace(franchise_); });
}

void WaiversState::processInput() {
    FrameButtons keys;
    if (!PollKeys(keys)) return;
    const WaiversOutcome out = model_->Handle(keys);
    // The card is tested first and returns, so a frame that asked for both would open the card and
    // hand nothing back.
    if (out.openCard) {
        OpenCardForCursor();
        return;
    }
    // Confirm ends by popping this screen, so it stays the last thing done here.
    if (out.confirm) Confirm();
}

void WaiversState::Confirm() { HandBack(intents_, model_->Intents(), done_); }

void WaiversState::OpenCardForCursor() {
    const auto& rows = model_->rows();
    const int cursor = model_->cursor();
    // The test is made on signed values before the cast below, where -1 would turn into a huge
    // index. With 3 rows, cursors 0 to 2 pass; with none, no cursor does.
    if (cursor < 0 || cursor >= static_cast<int>(rows.size())) return;
    const Row& row = rows[static_cast<size_t>(cursor)];
    CardFacts facts;
    facts.key = row.playerId;
    facts.name = row.name;
    facts.position = PosOf(row);
    OpenCard(facts, &franchise_);
}

void WaiversState::render() {
    // Leaving before BeginFrame keeps the begin and end calls paired.
    if (renderer_ == nullptr) return;
    BeginFrame();
    // Neither page tests body_ again before drawing with it, so this check has to cover both.
    if (body_ != nullptr) {
        if (model_->mode() == WaiversModel::Mode::Picker)
            DrawRoomPicker();
        else
            DrawWire();
    }
    EndFrame();
}

void WaiversState::DrawNote(const std::string& text, SDL_Color colour) {
    TTF_Font* font = small_ != nullptr ? small_ : body_;
    if (font == nullptr) return;
    const DecisionGrid grid = DecisionGridFor(width_, height_);
    DrawTextCentered(renderer_, font, text, width_ / 2, grid.noteTop, colour);
}

void WaiversState::DrawWire() {
    const DecisionGrid grid = DecisionGridFor(width_, height_);
    if (title_ != nullptr) DrawTextCentered(renderer_, title_, "WAIVER WIRE", width_ / 2, grid.titleTop, ui::kWhite);
    DrawTextCentered(renderer_, body_, model_->Subtitle(), width_ / 2, grid.subtitleTop, ui::kMoneyCyan);
    DrawGridHeader(grid, wire_);

    const int visible = grid.VisibleRows(132);
    // Scrolling can move firstVisible(), so it comes before the loop reads it.
    model_->ScrollToCursor(visible);
    const auto& rows = model_->rows();
    // Column numbers follow the order of wire_ in the constructor, 0 for CLAIM to 6 for ROOM;
    // reordering that list means renumbering the cells below.
    auto x = [&](int column) { return grid.ColumnX(wire_[static_cast<size_t>(column)].x); };
    for (int i = model_->firstVisible(); i < static_cast<int>(rows.size()) && i < model_->firstVisible() + visible; ++i) {
        const Row& row = rows[static_cast<size_t>(i)];
        // Counted from the first visible row: with firstVisible() at 5, row 7 stands two row
        // heights below firstRow.
        const int y = grid.firstRow + (i - model_->firstVisible()) * grid.rowHeight;
        // Drawn before the cells so that the text lands on top of the bar.
        if (i == model_->cursor()) DrawGridCursorBar(grid, wire_, y);
        ::DrawTextA(renderer_, body_, row.claim ? "[X]" : "[ ]", x(0), y, row.claim ? ui::kStatusOkColour : ui::kColumnLabel);
        ::DrawTextA(renderer_, body_, row.name, x(1), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, PosOf(row), x(2), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, std::to_string(row.overall), x(3), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, MoneyLabel(row.salary), x(4), y, ui::kColumnLabel);
        ::DrawTextA(renderer_, body_, ClubAbbrFor(row.fromClub), x(5), y, ui::kColumnLabel);
        ::DrawTextA(renderer_, body_, model_->RoomText(row), x(6), y,
                    model_->RoomAmber(row) ? ui::kSendDownAmber : ui::kColumnLabel);
    }
    DrawNote(model_->NoteText(), model_->NoteAmber() ? ui::kSendDownAmber : ui::kColumnLabel);
    DrawHintFooter(renderer_, body_, WaiversModel::WireHints(), width_ / 2, grid.footerTop, grid.footerStep,
                   grid.footerWidth, ui::kPanelGold);
}

void WaiversState::DrawRoomPicker() {
    const DecisionGrid grid = DecisionGridFor(width_, height_);
    if (title_ != nullptr) DrawTextCentered(renderer_, title_, "MAKE ROOM", width_ / 2, grid.titleTop, ui::kWhite);
    DrawTextCentered(renderer_, body_, model_->PickerSubtitle(), width_ / 2, grid.subtitleTop, ui::kSendDownAmber);
    DrawGridHeader(grid, picker_);

    const int visible = grid.VisibleRows(132);
    model_->ScrollToCursor(visible);
    const auto& choices = model_->choices();
    // The picker has no CLAIM column, so its numbers are one lower than the wire's: PLAYER is 0
    // here and 1 there.
    auto x = [&](int column) { return grid.ColumnX(picker_[static_cast<size_t>(column)].x); };
    const int first = model_->pickerFirst();
    // Stops at the list's end or the page's, whichever is nearer: 12 choices from first 5 with 10
    // visible draw 5 to 11.
    for (int i = first; i < static_cast<int>(choices.size()) && i < first + visible; ++i) {
        const WaiverBoardRow& row = choices[static_cast<size_t>(i)];
        const int y = grid.firstRow + (i - first) * grid.rowHeight;
        if (i == model_->pickerCursor()) DrawGridCursorBar(grid, picker_, y);
        ::DrawTextA(renderer_, body_, row.name, x(0), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, PosOf(row), x(1), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, std::to_string(row.overall), x(2), y, ui::kGrey225);
        ::DrawTextA(renderer_, body_, MoneyLabel(row.salary), x(3), y, ui::kColumnLabel);
    }
    DrawNote("THE PLAYER YOU SEND DOWN HERE DOES NOT CLEAR WAIVERS - THEY ARE PAYING FOR THE CLAIM", ui::kColumnLabel);
    DrawHintFooter(renderer_, body_, WaiversModel::PickerHints(), width_ / 2, grid.footerTop, grid.footerStep,
                   grid.footerWidth, ui::kPanelGold);
}
