// The online draft screen: input into the draft model, the clock from the
// clock seam, and the drawing of the board.
#include "screens/online/onlineDraftState.h"

#include <cmath>

#include "engine/assetStore.h"
#include "engine/gameStateMachine.h"
#include "engine/clock.h"
#include "engine/inputReader.h"
#include "screens/pickerBackdrop.h"
#include "ui/legend.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Puts the draft model on screen: buttons go to its Handle, the clock's milliseconds to its
// Update, and render draws the lines and rows it returns. The draft's rules stay in the model, for
// the host and the joiner alike. The one thing drawing changes there is the scroll position, since
// only render knows how many rows fit.
constexpr Uint8 kVeilAlpha = 190;
constexpr int kFontPoints = 22;
constexpr int kBigFontPoints = 40;

// The fraction is dropped, not rounded: 0.035 of 720 gives 25.
int Frac(double part, int whole) { return static_cast<int>(part * whole); }

}  // namespace

// The model keeps a reference to the franchise and the pointer to the choices, so both must
// outlive this screen.
OnlineDraftState::OnlineDraftState(const ScreenContext& context, Franchise& franchise, league::CommitFn commit,
                                   league::PumpFn pump, league::DraftChoiceQueue* choices)
    : QelState(context),
      input_(std::make_unique<InputReader>()),
      model_(franchise, std::move(commit), std::move(pump), choices) {
    LoadAssets();
}

OnlineDraftState::OnlineDraftState(const ScreenContext& context, Franchise& franchise, const std::string& club,
                                   league::SendFn send, league::PumpFn pump)
    : QelState(context), input_(std::make_unique<InputReader>()), model_(franchise, club, std::move(send), std::move(pump)) {
    LoadAssets();
}

OnlineDraftState::~OnlineDraftState() = default;

void OnlineDraftState::LoadAssets() {
    LoadPickerBackdrop(store_, renderer_, logger_, "OnlineDraftState");
    font_ = ScaledFont(kFontPoints, height_, store_);
    bigFont_ = ScaledFont(kBigFontPoints, height_, store_);
    // Logged but not fatal; render copes without the big font.
    if (font_ == nullptr || bigFont_ == nullptr)
        logger_.Err(std::string("OnlineDraftState") + ": failed to load font - " + SDL_GetError());
}

bool OnlineDraftState::onEnter() {
    input_->poll();  // a button still held from the lobby does not act here
    return true;
}

void OnlineDraftState::processInput() {
    const InputState in = input_->poll();
    // Quit is handled before the model sees the frame, so a confirm in the same frame picks
    // nobody.
    if (in.quit) {
        running_ = false;
        return;
    }
    // The pop comes last, and no member is used after it.
    if (model_.Handle(FrameButtonsOf(in))) machine_.popState();
}

void OnlineDraftState::update() { model_.Update(norvik::ActiveClock().TicksMs()); }

void OnlineDraftState::DrawBackground() { DrawPickerBackdrop(renderer_, store_, width_, height_, kVeilAlpha); }

void OnlineDraftState::render() {
    if (renderer_ == nullptr) return;
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    // Without the big font only the backdrop is shown, but the frame is still presented.
    if (bigFont_ == nullptr) {
        SDL_RenderPresent(renderer_);
        return;
    }
    const int w = width_;
    const int h = height_;
    DrawTextCentered(renderer_, bigFont_, model_.Title(), w / 2, Frac(0.08, h), ui::kGrey225);
    DrawTextCentered(renderer_, font_, model_.ClockLine(), w / 2, Frac(0.15, h),
                     model_.ClockLineLit() ? ui::kPanelGold : ui::kSlate160);
    // Between the clock and the board: the pick just made, a GM's too, on every screen of the league.
    DrawTextCentered(renderer_, font_, model_.LastPickLine(), w / 2, Frac(0.185, h), ui::kColumnLabel);

    // At least one pixel, because the row height is a divisor below. At height 1080 a row is 37
    // and the board runs from 237 to 928, which makes 18 rows.
    const int rowH = std::max(1, Frac(0.035, h));
    const int top = Frac(0.22, h);
    const int visible = std::max(1, (Frac(0.86, h) - top) / rowH);
    const int first = model_.ScrollFor(visible);
    const auto& rows = model_.rows();
    for (int i = first; i < first + visible && i < static_cast<int>(rows.size()); ++i) {
        const bool lit = i == model_.cursor();
        const auto& row = rows[static_cast<size_t>(i)];
        ::DrawTextA(renderer_, font_, std::string(lit ? "> " : "  ") + row.position + "  " + row.name, Frac(0.18, w),
                  top + (i - first) * rowH, lit ? ui::kPanelGold : ui::kGrey225);
    }
    if (!model_.status().empty())
        DrawTextCentered(renderer_, font_, model_.status(), w / 2, Frac(0.9, h), ui::kStatusErrorColour);

    // Sizes are given for a height of 1080 and scaled: at 720 the line is 17 and the margin 16.
    // Without a usable height the unscaled sizes stand.
    const int line = h < 1 ? 26 : static_cast<int>(std::lround(26.0 * h / 1080.0));
    const int margin = h < 1 ? 24 : static_cast<int>(std::lround(24.0 * h / 1080.0));
    DrawHintFooter(renderer_, font_, model_.FooterHints(), w / 2, h - line, line, w - 2 * margin,
                   model_.FooterLit() ? ui::kPanelGold : ui::kSlate160);
    SDL_RenderPresent(renderer_);
}
