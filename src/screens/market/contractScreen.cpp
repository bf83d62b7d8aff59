// The contract screens' shared table drawing.
#include "screens/market/contractScreen.h"

#include <algorithm>

#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Gives the contract screens one shared table geometry and the drawing helpers that go with it.
// TableLayout derives the positions from the window size, and VisibleRows, DrawRule and
// DrawCursorBar take that Table, so rows, rule and bar line up when one layout is used for all.
constexpr float kTableLeft = 0.01f;

}  // namespace

int ContractScreen::X(float fraction) const { return static_cast<int>(static_cast<float>(width_) * fraction); }

ContractScreen::Table ContractScreen::TableLayout() const {
    Table t;
    t.headerY = height_ / 7 + S(34);
    t.firstRow = t.headerY + S(30);
    // VisibleRows divides by this height, so it must not reach 0 in a very small window.
    t.rowH = std::max(1, S(26));
    t.ruleX = X(kTableLeft) - S(6);
    t.ruleW = width_ - X(kTableLeft) - S(16);
    return t;
}

int ContractScreen::VisibleRows(const Table& table, int reserve) const {
    // The division drops a partly fitting row: with height 720, first row 166, 100 kept below and
    // rows of 26, 454 / 26 gives 17.
    return std::max(1, (height_ - table.firstRow - S(reserve)) / table.rowH);
}

void ContractScreen::DrawRule(const Table& table) {
    FillRectBlended(renderer_, SDL_Rect{table.ruleX, table.firstRow - S(6), table.ruleW, 1}, ui::kTableRule);
}

void ContractScreen::DrawCursorBar(const Table& table, int y) {
    FillRectBlended(renderer_, SDL_Rect{table.ruleX, y - S(2), table.ruleW, table.rowH - S(3)}, ui::kCursorBar);
}

void ContractScreen::DrawCell(const std::string& text, float fraction, int y, SDL_Color colour) {
    if (!text.empty()) ::DrawTextA(renderer_, body_, text, X(fraction), y, colour);
}

void ContractScreen::DrawCentred(TTF_Font* font, const std::string& text, int y, SDL_Color colour) {
    if (font != nullptr && !text.empty()) DrawTextCentered(renderer_, font, text, width_ / 2, y, colour);
}

void ContractScreen::DrawNote(const std::string& text, int offset) {
    // A missing small font falls back to the body font, and DrawCentred draws nothing if that is
    // null too.
    DrawCentred(small_ != nullptr ? small_ : body_, text, height_ - S(96) + offset, ui::kColumnLabel);
}

void ContractScreen::DrawFooter(const std::vector<std::string>& hints) {
    DrawHintFooter(renderer_, body_, hints, width_ / 2, height_ - S(26), S(26), width_ - 2 * S(24), ui::kPanelGold);
}

SDL_Color ContractScreen::ToneColour(ContractTone tone) {
    switch (tone) {
        case ContractTone::Dim: return ui::kColumnLabel;
        case ContractTone::Green: return ui::kStatusOkColour;
        case ContractTone::Amber: return ui::kContractAmber;
        case ContractTone::Cyan: return ui::kMoneyCyan;
        case ContractTone::Gold: return ui::kPanelGold;
        case ContractTone::Red: return ui::kStatusErrorColour;
        // White leaves the switch for the grey below, as would a value outside the enum.
        case ContractTone::White: break;
    }
    return ui::kGrey225;
}
