// The trades screen: construction, one frame's input through the model, the
// player card it asks for, and the frame shared by every tab (title, tab row,
// flash line, hint footer, the closed-window notice and the prompt).
#include "screens/market/tradesState.h"

#include <algorithm>

#include "engine/gameSettings.h"
#include "franchise/franchise.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"
#include "ui/textFormat.h"

namespace {

// Drives the trades screen frame by frame: processInput passes the polled buttons to TradesModel
// and acts on the outcome, update asks the model whether a redraw is due, and render paints the
// model's state. The model holds the tab, the rows and the prompt, so drawing looks them up afresh
// in each frame. Render lays down the title and tabs, then the current tab's body, then the flash
// line and footer, and last the prompt.
constexpr int kSmallPoints = 15;

}  // namespace

TradesState::TradesState(const ScreenContext& context, Franchise& franchise, const SeasonCalendar& calendar,
                         int32_t day)
    : DecisionScreen(context, DecisionScreenKind::Trades), franchise_(franchise) {
    // The model is made inside this callback, and the other methods use model_ without a null
    // test, so it has to have run before them. The salary cap setting is read here, once for the
    // life of the model.
    FinishFrame([&] {
        model_ = std::make_unique<TradesModel>(franchise_, calendar, day, CapSwitchFrom(GameSettings().salaryCap));
    });
}

TradesState::~TradesState() = default;

void TradesState::processInput() {
    InputState in;
    if (!PollFrame(in)) return;
    TradesOutcome out = model_->Handle(FrameButtonsOf(in));
    // Quitting returns at once; a card or pop in the same outcome is dropped.
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.card) OpenCard(std::move(*out.card), nullptr);
    // Popping comes last, with no use of this screen's members after it.
    if (out.pop) machine_.popState();
}

void TradesState::update() {
    if (model_->Update()) PictureChanged();
}

void TradesState::render() {
    if (renderer_ == nullptr) return;
    BeginFrame();
    // Without the body font nothing can be written, but the frame that was begun is still ended.
    if (body_ == nullptr) {
        EndFrame();
        return;
    }
    const int w = width_;
    const int h = height_;
    const TradesModel& m = *model_;
    if (title_ != nullptr) DrawTextCentered(renderer_, title_, "TRADES", w / 2, h / 20, ui::kGrey225);
    DrawTextCentered(renderer_, body_, m.SubtitleText(), w / 2, h / 14 + h / 20, ui::kSlate160);
    DrawTabs();
    switch (m.tab()) {
        case TradesModel::kPropose: RenderPropose(); break;
        case TradesModel::kBlock: RenderBlock(); break;
        case TradesModel::kIncoming: RenderIncoming(); break;
        case TradesModel::kHistory: RenderHistory(); break;
        case TradesModel::kLoans: RenderLoans(); break;
        default: break;
    }
    if (m.flashFrames() > 0 && !m.flashText().empty())
        DrawTextCentered(renderer_, body_, m.flashText(), w / 2, h - 3 * S(26), ui::kStatusErrorColour);
    DrawHintFooter(renderer_, small_ != nullptr ? small_ : body_, m.FooterHints(), w / 2, h - S(26), S(26),
                   w - 2 * S(24), ui::kSlate140);
    // Drawn over everything else, because its veil covers the whole window.
    if (m.promptKind() != TradesModel::kNoPrompt) RenderPrompt();
    EndFrame();
}

void TradesState::DrawTabs() {
    // The same point size as the drawing call below, so the measured widths match the text and
    // each label starts where the last one ended plus a gap.
    TTF_Font* font = ScaledFont(kSmallPoints, height_, store_);
    int x = width_ / 40;
    const int y = height_ / 12 + height_ / 14 + height_ / 20;
    for (int t = 0; t < TradesModel::kTabCount; ++t) {
        const bool current = t == model_->tab();
        const std::string label = std::string(current ? "> " : "  ") + TradesModel::kTabNames[t];
        DrawTextA(label, x, y, current ? ui::kPanelGold : ui::kSlate140, kSmallPoints);
        x += TextWidth(font, label) + width_ / 60;
    }
}

void TradesState::DrawClosedWindowNotice() {
    // A calendar with no game days shows no notice.
    if (model_->calendar().gameDays < 1 || body_ == nullptr) return;
    const std::string text = "TRADE WINDOW CLOSED - REOPENS NEXT SEASON";
    const int h = height_;
    const int x = width_ / 2 - TextWidth(body_, text) / 2;
    ::DrawTextA(renderer_, body_, text, x, h / 10 + h / 12 + h / 20 + h / 14 - h / 16, ui::kStatusErrorColour);
}

void TradesState::RenderPrompt() {
    const int w = width_;
    const int h = height_;
    FillRectBlended(renderer_, SDL_Rect{0, 0, w, h}, ui::Veil(200));
    // The box is 5/6 of the width and starts 5/12 left of the centre: at 1200 wide it is 1000 and
    // begins at 100.
    const int boxW = 5 * w / 6;
    const int p = S(24);
    TTF_Font* font = body_;
    const std::vector<std::string> lines =
        ui::WrapWords(model_->promptText(), boxW - 2 * p, [font](const std::string& s) { return TextWidth(font, s); });
    const int lineH = FontHeight(font) + S(6);
    // The box height follows from the number of wrapped lines, and the box is then centred on the
    // window.
    const int boxH = TradesModel::PromptBoxHeight(static_cast<int>(lines.size()), lineH, h);
    const int boxY = h / 2 - boxH / 2;
    FillRectBlended(renderer_, SDL_Rect{w / 2 - 5 * w / 12, boxY, boxW, boxH}, ui::kTradePromptBox);
    int y = boxY + p;
    for (const std::string& line : lines) {
        DrawTextCentered(renderer_, font, line, w / 2, y, ui::kGrey225);
        y += lineH;
    }
    // Placed from the bottom edge of the box, so it does not depend on where the text ends.
    // Without the small font the hint is left out.
    if (small_ != nullptr)
        DrawTextCentered(renderer_, small_, model_->PromptHintShown(ui::CurrentLegendBrand()), w / 2,
                         boxY + boxH - p - S(8), ui::kSlate160);
}
