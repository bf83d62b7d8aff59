// The controls picker screen: construction, input through the picker model,
// the match or the jersey picker it hands over to, and drawing the lobby.
#include "screens/setup/controlsPickerState.h"

#include <utility>
#include <vector>

#include "engine/gameSettings.h"
#include "engine/inputReader.h"
#include "screens/pickerBackdrop.h"
#include "ui/palette.h"
#include "ui/screenArgument.h"
#include "ui/textDraw.h"

namespace {

// The added one is the keyboard, device 0, so controllers are numbered from 1 and the highest
// device number equals the controller count.
int OpenDeviceCount() {
    // Opens the controller list on its first use.
    return 1 + static_cast<int>(ConnectedControllerCount());
}

}  // namespace

// The device count is taken once here and the model never changes it, so a controller connected
// later gets no row on this screen.
ControlsPickerState::ControlsPickerState(const ScreenContext& context, ExhibitionConfig config, FontLoader fonts)
    : QelState(context),
      input_(std::make_unique<InputReader>()),
      model_(std::move(config), OpenDeviceCount(), GameSettings().autoSwitch) {
    LoadPickerBackdrop(store_, renderer_, logger_, "ControlsPickerState");
    smallFont_ = fonts(28, height_, store_);
    titleFont_ = fonts(52, height_, store_);
    // A missing font is logged but does not stop construction; DrawLobby draws nothing without the
    // small one.
    if (smallFont_ == nullptr || titleFont_ == nullptr)
        logger_.Err(std::string("ControlsPickerState") + ": failed to load font - " + SDL_GetError());
}

ControlsPickerState::~ControlsPickerState() { exited_ = true; }

bool ControlsPickerState::onEnter() {
    entered_ = true;
    input_->poll();  // a button still held from the jersey picker does not act here
    return true;
}

bool ControlsPickerState::onExit() {
    exited_ = true;
    return true;
}

void ControlsPickerState::processInput() {
    const InputState in = input_->poll();
    // The model only reports what should happen; leaving the screen or ending the run is done
    // here, so the model needs no window.
    ControlsOutcome out = model_.Handle(FrameButtonsOf(in));
    switch (out.kind) {
        case ControlsOutcome::Kind::Nothing:
            return;
        case ControlsOutcome::Kind::Quit:
            running_ = false;
            return;
        case ControlsOutcome::Kind::JerseyPicker:
            // out is local to this call, so its configuration can be moved on instead of copied.
            ChangeTo(ScreenRoute::JerseyPicker, std::move(out.config));
            return;
        case ControlsOutcome::Kind::Start:
            StartGame(std::move(out.config), out.rink);
            return;
    }
}

void ControlsPickerState::StartGame(ExhibitionConfig config, RinkType rink) {
    ChangeTo(ScreenRoute::Match, MatchStart{std::move(config), rink});
}

void ControlsPickerState::render() {
    if (renderer_ == nullptr) return;
    // The clear comes first, the lobby goes over the background, and presenting last shows the
    // finished frame.
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    DrawLobby();
    SDL_RenderPresent(renderer_);
}

void ControlsPickerState::DrawBackground() { DrawPickerBackdrop(renderer_, store_, width_, height_); }

void ControlsPickerState::DrawLobby() {
    if (renderer_ == nullptr || smallFont_ == nullptr) return;
    const int w = width_;
    const int h = height_;

    ::DrawTextA(renderer_, titleFont_, model_.Title(), w / 2 - S(340), h / 6, ui::kWhite);

    // These lines list each active binding on every step, including ones whose device row below
    // has fallen back to its bare name.
    const std::vector<std::string> lines = model_.AssignmentLines();
    for (size_t i = 0; i < lines.size(); ++i)
        ::DrawTextA(renderer_, smallFont_, lines[i], w / 2 - S(180), h / 6 + S(60) + static_cast<int>(i) * S(30),
                    ui::kGreen);

    // The controller count is read anew for each frame, so device rows gain or lose their binding
    // text as it changes, while the number of rows stays put.
    const std::vector<std::string> rows = model_.Rows(static_cast<int>(ConnectedControllerCount()));
    const int n = static_cast<int>(rows.size());
    // The panel grows with the list: 4 rows give 4 * 44 + 24 = 200 units before scaling, starting
    // 16 above the first row.
    FillRectBlended(renderer_, {w / 2 - S(220), h / 3 - S(16), S(440), n * S(44) + S(24)}, ui::kPanelShade);
    const int x = w / 2 - S(200);
    // Ready has one row that cannot be selected, and cursor_ may still hold the start row's index,
    // so the highlight is switched off.
    const bool ready = model_.mode() == ControlsPickerModel::Ready;
    for (int i = 0; i < n; ++i) {
        const int y = h / 3 + i * S(44);
        const std::string& label = rows[static_cast<size_t>(i)];
        if (!ready && i == model_.cursor()) {
            // The bar is 36 high against a row pitch of 44, which leaves a gap of 8 between
            // neighbouring rows before scaling.
            FillRectBlended(renderer_, {x - S(12), y - S(4), S(400), S(36)}, ui::kSelectionBar);
            ::DrawTextA(renderer_, smallFont_, "> " + label, x, y, ui::kGold);
        } else {
            ::DrawTextA(renderer_, smallFont_, "  " + label, x, y, ui::kGrey200);
        }
    }
}
