// The online trade screen: input into the trade model and the two panes drawn.
#include "screens/online/onlineTradeState.h"

#include <algorithm>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "screens/pickerBackdrop.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Each frame's buttons go to the trade model, which decides every move and says when the screen
// should pop; update runs the model's pump and status clock. Drawing reads the panes, marks and
// status back and changes none of them, so a frame can be drawn at any time. Sizes and positions
// are fractions of the window, truncated to whole pixels. The backdrop and the fonts come from the
// same asset store, which makes their loading order in the constructor matter.
constexpr Uint8 kVeilAlpha = 190;
constexpr int kFontPoints = 22;
constexpr int kBigFontPoints = 44;
constexpr const char* kFooter = "L/R PANE  U/D ROW  A TOGGLE/PROPOSE  X OPPONENT  B BACK";

int Frac(double part, int whole) { return static_cast<int>(part * whole); }

}  // namespace

// The backdrop goes first because loading it empties the store's caches; the fonts are asked of
// that same store afterwards. A font that fails is only logged, and the screen stays up.
OnlineTradeState::OnlineTradeState(const ScreenContext& context, Franchise& franchise,
                                   std::function<void(const TradeProposal&)> onPropose, league::PumpFn pump)
    : QelState(context),
      input_(std::make_unique<InputReader>()),
      model_(franchise, std::move(onPropose), std::move(pump)) {
    LoadPickerBackdrop(store_, renderer_, logger_, "OnlineTradeState");
    font_ = ScaledFont(kFontPoints, height_, store_);
    bigFont_ = ScaledFont(kBigFontPoints, height_, store_);
    if (font_ == nullptr || bigFont_ == nullptr)
        logger_.Err(std::string("OnlineTradeState") + ": failed to load font - " + SDL_GetError());
}

// Defaulted here, not in the header, where InputReader is only declared: the unique_ptr needs the
// whole type to delete it.
OnlineTradeState::~OnlineTradeState() = default;

bool OnlineTradeState::onEnter() {
    input_->poll();  // a button still held from the lobby does not act here
    return true;
}

void OnlineTradeState::processInput() {
    const InputState in = input_->poll();
    // Quit wins over everything else in the frame, so the model sees none of its buttons.
    if (in.quit) {
        running_ = false;
        return;
    }
    if (model_.Handle(FrameButtonsOf(in))) machine_.popState();
}

void OnlineTradeState::update() { model_.Update(); }

void OnlineTradeState::DrawBackground() { DrawPickerBackdrop(renderer_, store_, width_, height_, kVeilAlpha); }

void OnlineTradeState::RenderPane(const OnlineTradeModel::Pane& pane, int x, int y, int visible, int rowH,
                                  bool focused, bool withPropose, const std::vector<TradeAsset>& marks) {
    ::DrawTextA(renderer_, font_, pane.label, x, y - rowH, focused ? ui::kPanelGold : ui::kGrey225);
    // PROPOSE TRADE is an extra entry one past the last row: with 5 rows it has index 5, and with
    // an empty pane index 0.
    const int entries = static_cast<int>(pane.rows.size()) + (withPropose ? 1 : 0);
    // The window is moved just enough to hold the cursor, in a local copy, so the pane's own
    // scroll stays as it was. With scroll 0, 15 visible rows and the cursor at 20, first becomes 6
    // and entries 6 to 20 are drawn.
    int first = pane.scroll;
    if (pane.cursor < first) first = pane.cursor;
    if (pane.cursor >= first + visible) first = pane.cursor - visible + 1;
    for (int i = first; i < first + visible && i < entries; ++i) {
        const bool lit = i == pane.cursor;
        const bool isRow = i < static_cast<int>(pane.rows.size());
        std::string text;
        SDL_Color colour = ui::kGrey225;
        if (isRow) {
            const auto& row = pane.rows[static_cast<size_t>(i)];
            text = std::string(OnlineTradeModel::Marked(marks, row) ? "+ " : "  ") + row.text;
        } else {
            text = "PROPOSE TRADE";
            colour = ui::kGmDeveloping;
        }
        ::DrawTextA(renderer_, font_, std::string(lit ? "> " : "  ") + text, x, y + (i - first) * rowH,
                  lit ? ui::kPanelGold : colour);
    }
}

void OnlineTradeState::render() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    // Without the big font the backdrop alone is still presented.
    if (bigFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const int w = width_;
    const int h = height_;
    DrawTextCentered(renderer_, bigFont_, "PROPOSE TRADE", w / 2, Frac(0.08, h), ui::kGrey225);
    DrawTextCentered(renderer_, font_, model_.OpponentLine(), w / 2, Frac(0.15, h),
                     model_.opponent().empty() ? ui::kSlate160 : ui::kPanelGold);

    // At least one pixel, since a very low window would truncate to 0 and the division below would
    // fail. At a height of 720 a row is 27 pixels, the panes run from 158 to 576, and 418 / 27
    // gives 15 rows.
    const int rowH = std::max(1, Frac(0.038, h));
    const int top = Frac(0.22, h);
    const int bottom = Frac(0.8, h);
    const int visible = std::max(1, (bottom - top) / rowH);
    RenderPane(model_.left(), Frac(0.04, w), top, visible, rowH, model_.leftFocused(), true, model_.give());
    RenderPane(model_.right(), Frac(0.52, w), top, visible, rowH, !model_.leftFocused(), false, model_.get());

    // Each list keeps to its own pane's half: a long one ends in "+n MORE"
    // rather than running under the other.
    TTF_Font* font = font_;
    // Measured in the font the line is drawn with, or the width limit would not match the picture.
    const auto measure = [font](const std::string& text) { return TextWidth(font, text); };
    // The limit is the distance from the text's start to its half's edge: at a width of 1280 the
    // left list runs from 51 to 640 and may take 589 pixels.
    const auto side = [&](const char* label, const std::vector<TradeAsset>& list, int x, int right) {
        ::DrawTextA(renderer_, font_, model_.ListLine(label, list, measure, right - x), x, bottom + rowH,
                  list.empty() ? ui::kSlate160 : ui::kGmDeveloping);
    };
    side("YOU GIVE: ", model_.give(), Frac(0.04, w), Frac(0.50, w));
    side("YOU GET: ", model_.get(), Frac(0.52, w), Frac(0.96, w));
    if (model_.statusFrames() > 0 && !model_.status().empty())
        DrawTextCentered(renderer_, font_, model_.status(), w / 2, Frac(0.9, h), ui::kStatusErrorColour);
    // The footer's L/R and U/D are the d-pad's.
    DrawTextCentered(renderer_, font_, ui::NameButtons(kFooter, {"L/R=D-PAD L/R", "U/D=D-PAD U/D", "A", "X", "B"}),
                     w / 2, Frac(0.95, h), ui::kSlate140);
    SDL_RenderPresent(renderer_);
}
