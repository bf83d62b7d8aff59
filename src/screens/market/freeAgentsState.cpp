// The free-agent market: construction, input through the model, the sign
// prompt, the card, the cash sound and drawing.
#include "screens/market/freeAgentsState.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/gameSettings.h"
#include "engine/soundFiles.h"
#include "franchise/franchise.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// Drives the free-agent market as a thin window over its model. Each frame's buttons go to the
// model, the outcome it returns is carried out as a sound, a card or a change of screen, and
// drawing reads rows, texts and prompt back from the model. Signing and filtering stay in the
// model, while layout, fonts and colours are settled here. The model is created in the callback
// given to FinishFrame and has to exist before input or drawing uses it. Drawing writes one thing
// back, the scroll position, because the number of rows that fit depends on the window.
constexpr int kCellPoints = 22;
constexpr audio::SfxImportance kCashImportance = 1;

}  // namespace

FreeAgentsState::FreeAgentsState(const ScreenContext& context, const Franchise& read, bool backToCaller,
                                 Franchise* change, const AffiliationMap* affiliations)
    : DecisionScreen(context, DecisionScreenKind::FreeAgents),
      read_(read),
      backToCaller_(backToCaller),
      change_(change),
      affiliations_(affiliations),
      columns_{{"PLAYER", 0.02f}, {"POS", 0.302f},   {"AGE", 0.345f}, {"OVR", 0.386f},
               {"ARCH", 0.428f},  {"STATUS", 0.48f}, {"ASK", 0.785f}, {"SINCE", 0.884f}} {
    FinishFrame([this] {
        model_ = std::make_unique<FreeAgentsModel>(read_, change_, backToCaller_, CapSwitchFrom(GameSettings().salaryCap));
    });
}

FreeAgentsState::~FreeAgentsState() = default;

// The direct way to sign. A signing made with the buttons comes through Carry instead, where the
// cashSound flag asks for the same sound.
void FreeAgentsState::ConfirmSign() {
    if (model_->ConfirmSign()) AudioSystem().play(Sfx::CashRegister, kCashImportance);
}

void FreeAgentsState::processInput() {
    InputState in;
    if (!PollFrame(in)) return;
    Carry(model_->Handle(FrameButtonsOf(in)));
}

void FreeAgentsState::Carry(const FreeAgentsOutcome& outcome) {
    // Quit is tested first and returns, so a closing screen neither plays the sound nor changes
    // screens.
    if (outcome.quit) {
        running_ = false;
        return;
    }
    // No return here: the sound can accompany an exit or a card in the same frame.
    if (outcome.cashSound) AudioSystem().play(Sfx::CashRegister, kCashImportance);
    // Each exit returns at once, so one frame makes at most one change of screen and opens no card
    // on a screen being left. Pop wins if the menu flag is set too.
    if (outcome.pop) {
        machine_.popState();
        return;
    }
    if (outcome.toMenu) {
        ChangeTo(ScreenRoute::MainMenu);
        return;
    }
    if (outcome.openCard) OpenCardForCursor();
}

void FreeAgentsState::OpenCardForCursor() {
    CardFacts facts;
    // The model fills the facts and says whether there is a card to show; on false nothing opens.
    if (model_->CursorCardFacts(facts)) OpenCard(facts, &read_);
}

void FreeAgentsState::render() {
    if (renderer_ == nullptr) return;
    BeginFrame();
    // Without the body font nothing is drawn, but the frame is still ended so that BeginFrame
    // keeps its partner.
    if (body_ == nullptr) {
        EndFrame();
        return;
    }
    const int w = width_;
    const int h = height_;
    TTF_Font* cell = ScaledFont(kCellPoints, h, store_);
    const FreeAgentsModel& m = *model_;

    if (title_ != nullptr) DrawTextCentered(renderer_, title_, "FREE AGENTS", w / 2, h / 20, ui::kGrey225);
    DrawTextCentered(renderer_, body_, m.SummaryText(), w / 2, h / 20 + S(50),
                     m.FiltersChanged() ? ui::kPanelGold : ui::kSlate160);
    if (const auto payroll = m.PayrollLineText())
        DrawTextCentered(renderer_, body_, payroll->text, w / 2, h / 20 + S(78),
                         payroll->red ? ui::kStatusErrorColour : ui::kMoneyCyan);

    const int labelsY = h / 7 + S(34);
    for (int c = 0; c < FreeAgentsModel::kColumnCount; ++c) {
        // Columns are fractions of the width, cut to whole pixels: STATUS at 0.48 of 1280 starts
        // at 614.
        const int x = static_cast<int>(static_cast<float>(w) * columns_[static_cast<size_t>(c)].x);
        ::DrawTextA(renderer_, cell, m.ColumnLabel(c), x, labelsY,
                  c == m.sortColumn() ? ui::kPanelGold : ui::kColumnLabel);
    }
    const int left = static_cast<int>(static_cast<float>(w) * columns_[0].x);
    const int listTop = labelsY + S(30);
    const int ruleX = left - S(6);
    // The rule starts S(6) left of the text, so this width ends it S(6) + S(16) short of the right
    // edge. The cursor bar uses the same two values and lines up with it.
    const int ruleW = w - left - S(16);
    FillRectBlended(renderer_, SDL_Rect{ruleX, listTop - S(6), ruleW, 1}, ui::kTableRule);

    // The floor of 1 keeps the division below from dividing by zero in a very small window.
    const int rowH = std::max(1, S(26));
    // With S(n) equal to n and a height of 720, the list starts at 102 + 34 + 30 = 166, leaving
    // (720 - 60 - 166) / 26 = 19 rows.
    const int visible = std::max(1, (h - S(60) - listTop) / rowH);
    // This has to come before the loop: m is the same object, so firstVisible() below already
    // gives the scrolled position.
    model_->ScrollToCursor(visible);
    const auto& shown = m.shown();
    auto columnX = [&](int c) { return static_cast<int>(static_cast<float>(w) * columns_[static_cast<size_t>(c)].x); };
    for (int i = m.firstVisible(); i < static_cast<int>(shown.size()) && i < m.firstVisible() + visible; ++i) {
        const FreeAgentRow& row = shown[static_cast<size_t>(i)];
        const int y = listTop + (i - m.firstVisible()) * rowH;
        // The bar is filled before the row's text, which would otherwise be covered.
        if (i == m.cursor()) FillRectBlended(renderer_, SDL_Rect{ruleX, y - S(2), ruleW, rowH - S(3)}, ui::kCursorBar);
        ::DrawTextA(renderer_, cell, row.name, columnX(FreeAgentsModel::kPlayer), y, ui::kGrey225);
        ::DrawTextA(renderer_, cell, row.position, columnX(FreeAgentsModel::kPos), y,
                  row.goalie ? ui::kPanelGold : ui::kGrey225);
        ::DrawTextA(renderer_, cell, std::to_string(row.age), columnX(FreeAgentsModel::kAge), y, ui::kGrey225);
        ::DrawTextA(renderer_, cell, std::to_string(row.overall), columnX(FreeAgentsModel::kOvr), y, ui::kPanelGold);
        ::DrawTextA(renderer_, cell, row.archetype, columnX(FreeAgentsModel::kArch), y, ui::kSlate160);
        if (!row.status.empty())
            ::DrawTextA(renderer_, cell, row.status, columnX(FreeAgentsModel::kStatus), y,
                      row.restrictedAge ? ui::kRestrictedGreen : ui::kGrey225);
        ::DrawTextA(renderer_, cell, FreeAgentsModel::AskText(row), columnX(FreeAgentsModel::kAsk), y,
                  row.ask > 0 ? ui::kMoneyCyan : ui::kColumnLabel);
        ::DrawTextA(renderer_, cell, std::to_string(row.since), columnX(FreeAgentsModel::kSince), y, ui::kSlate160);
    }
    const std::string empty = m.EmptyText();
    if (!empty.empty()) DrawTextCentered(renderer_, body_, empty, w / 2, h / 2, ui::kSlate160);

    DrawHintFooter(renderer_, body_, m.FooterHints(), w / 2, h - S(26), S(26), w - 2 * S(24), ui::kSlate160);
    // Drawn after the list and the footer so that the box lies on top of them.
    DrawPrompt();
    EndFrame();
}

// Measures the wrapped text first and sizes the box around it. The null tests are repeated because
// the method is public and can be called without render().
void FreeAgentsState::DrawPrompt() {
    const FreeAgentsModel& m = *model_;
    if (m.prompt() == FreeAgentsModel::Prompt::Closed || renderer_ == nullptr || body_ == nullptr) return;
    TTF_Font* measureFont = ScaledFont(kCellPoints, height_, store_);
    auto measure = [measureFont](const std::string& s) { return TextWidth(measureFont, s); };
    // Multiplying before dividing keeps the precision: a width of 1280 gives 1100, less 72 of
    // padding when S(36) is 36, so lines wrap at 1028.
    const int wrap = width_ * 86 / 100 - 2 * S(36);
    const std::vector<std::string> titleLines = ui::WrapWords(m.promptTitle(), wrap, measure);
    const std::vector<std::string> detailLines = ui::WrapWords(m.promptDetail(), wrap, measure);
    const int lineH = FontHeight(body_) + S(6);
    const int gap = detailLines.empty() ? 0 : S(14) / 2;
    int widest = 0;
    for (const auto* lines : {&titleLines, &detailLines})
        for (const std::string& line : *lines) widest = std::max(widest, measure(line));
    const int lineCount = static_cast<int>(titleLines.size() + detailLines.size());
    const int boxW = std::max(widest + 2 * S(36), S(520));
    // Text lines, a space, one button line and the padding. With S(n) equal to n and lines of 30,
    // three lines need 90 + 14 + 30 + 48 = 182, while a single line needs 122 and is raised to
    // 150. The gap between title and detail is half of the S(14) space, so it needs no height of
    // its own.
    const int boxH = std::max(lineCount * lineH + S(14) + lineH + 2 * S(24), S(150));
    const int boxX = width_ / 2 - boxW / 2;
    const int boxY = height_ / 2 - boxH / 2;
    FillRectBlended(renderer_, SDL_Rect{boxX, boxY, boxW, boxH}, ui::Veil(235));
    const SDL_Color bar = ui::WithAlpha(ui::kGold, 220);
    FillRectBlended(renderer_, SDL_Rect{boxX, boxY, boxW, 2}, bar);
    FillRectBlended(renderer_, SDL_Rect{boxX, boxY + boxH - 2, boxW, 2}, bar);
    int y = boxY + S(24);
    for (const std::string& line : titleLines) {
        DrawTextCentered(renderer_, body_, line, width_ / 2, y, ui::kGrey235);
        y += lineH;
    }
    y += gap;
    for (const std::string& line : detailLines) {
        DrawTextCentered(renderer_, body_, line, width_ / 2, y, ui::kSlate170);
        y += lineH;
    }
    // Closed has returned above, so every state but Asking is a message that only needs
    // acknowledging.
    const std::vector<std::string> buttons = m.prompt() == FreeAgentsModel::Prompt::Asking
                                                 ? std::vector<std::string>{"A  SIGN THEM", "B  CANCEL"}
                                                 : std::vector<std::string>{"A  OK"};
    DrawHintFooter(renderer_, body_, buttons, width_ / 2, boxY + boxH - S(24) - lineH, lineH, 0, ui::kSlate170);
}
