// The pre-game setup screen: construction, its moments and the drawing.
#include "screens/hub/seasonControlsState.h"

#include <utility>
#include <vector>

#include "engine/assetStore.h"
#include "engine/gameSettings.h"
#include "engine/gameStateMachine.h"
#include "engine/inputReader.h"
#include "screens/pickerBackdrop.h"
#include "ui/legend.h"
#include "ui/legendText.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

namespace {

// Connects the setup model to the window. In processInput the pads are polled, the result and the
// current device count go to the model's Handle, and its outcome either stops the game or pops the
// screen. Drawing reads the model afresh, with row places worked out from the font height and the
// model's row count, so rows that come and go need no layout state here. Fonts are asked of the
// store at each use instead of being kept.
constexpr int kSmallPoints = 28;
constexpr int kLargePoints = 52;
constexpr Uint8 kVeilAlpha = 228;
constexpr int kRawX = 2;

int32_t DeviceCountNow() { return static_cast<int32_t>(SdlInputDevices::Instance().size()) + 1; }

}  // namespace

SeasonControlsState::SeasonControlsState(const ScreenContext& context, PregameSetup setup)
    : QelState(context),
      input_(std::make_unique<InputReader>()),
      model_(std::move(setup), DeviceCountNow(), GameSettings().autoSwitch) {
    LoadPickerBackdrop(store_, renderer_, logger_, "SeasonControlsState");
    // A missing font is logged and the screen still opens; render copes without the small one.
    if (ScaledFont(kSmallPoints, height_, store_) == nullptr || ScaledFont(kLargePoints, height_, store_) == nullptr)
        logger_.Err(std::string("SeasonControlsState: failed to load font - ") + SDL_GetError());
}

SeasonControlsState::~SeasonControlsState() { exited_ = true; }

bool SeasonControlsState::onEnter() {
    entered_ = true;
    const InputState in = input_->poll();  // a button still held from the hub does not act here
    model_.SetRemoveHeld(in.raw[kRawX]);
    return true;
}

bool SeasonControlsState::onExit() {
    exited_ = true;
    return true;
}

void SeasonControlsState::processInput() {
    const InputState in = input_->poll();
    ControlsFrame frame;
    frame.buttons = FrameButtonsOf(in);
    frame.xHeld = in.raw[kRawX];
    frame.deviceCount = DeviceCountNow();
    const ControlsFrameOutcome out = model_.Handle(frame);
    // Quit is tested first and ends the loop through running_. The pop comes last, so no member of
    // this screen is used after it.
    if (out.quit) {
        running_ = false;
        return;
    }
    if (out.leave) machine_.popState();
}

// Returns 0 when the font is missing, which the layout functions replace with a scaled default, so
// rowsTop and rowPitch still give usable numbers.
int SeasonControlsState::FontHeightNow() const {
    TTF_Font* small = ScaledFont(kSmallPoints, height_, store_);
    return small != nullptr ? FontHeight(small) : 0;
}

int SeasonControlsState::rowsTop() const { return ControlsRowsTop(height_, FontHeightNow()); }
int SeasonControlsState::rowPitch() const { return ControlsRowPitch(height_, FontHeightNow(), model_.rowCount()); }

void SeasonControlsState::DrawBackground() { DrawPickerBackdrop(renderer_, store_, width_, height_, kVeilAlpha); }

// The index counts as the model's cursor does, so the model's row functions must supply it. An
// empty team or position leaves that column blank.
void SeasonControlsState::DrawRow(int index, const std::string& label, const std::string& team,
                                  const std::string& position, SDL_Color normal, bool bar) {
    TTF_Font* small = ScaledFont(kSmallPoints, height_, store_);
    const int pitch = rowPitch();
    const int y = rowsTop() + index * pitch;
    const bool here = index == model_.cursor();
    // The bar reaches 12 pixels past the text margins: at a width of 1280 the margin is 213, so it
    // starts at 201 and is 1280 - 426 + 24 = 878 wide. Its height is 4 less than the pitch, which
    // keeps neighbouring bars apart.
    if (here && bar) FillRectBlended(renderer_, {width_ / 6 - 12, y - 4, width_ - 2 * (width_ / 6) + 24, pitch - 4},
                                     ui::kCursorBar);
    const SDL_Color colour = here ? ui::kPanelGold : normal;
    ::DrawTextA(renderer_, small, (here ? "> " : "  ") + label, width_ / 6, y, colour);
    if (!team.empty()) ::DrawTextA(renderer_, small, team, width_ / 2 - 40, y, colour);
    if (!position.empty()) ::DrawTextA(renderer_, small, position, 5 * width_ / 6 - 80, y, colour);
}

void SeasonControlsState::render() {
    SetDrawColour(renderer_, ui::kScreenBackdrop);
    SDL_RenderClear(renderer_);
    DrawBackground();
    TTF_Font* small = ScaledFont(kSmallPoints, height_, store_);
    if (small == nullptr) {
        // Even without text the frame must be presented, or the background just drawn would not
        // appear.
        SDL_RenderPresent(renderer_);
        return;
    }
    TTF_Font* large = ScaledFont(kLargePoints, height_, store_);
    const int cx = width_ / 2;
    DrawTextCentered(renderer_, large, "PRE-GAME", cx, height_ / 14, ui::kWhite);
    DrawTextCentered(renderer_, small, model_.clubName(), cx, height_ / 14 + S(62), ui::kPanelGold);

    // The headers sit one step above the first row, but are pushed down to the lower edge of the
    // club name when the pitch would lift them into it.
    const int headerY = std::max(FontHeight(small) + height_ / 14 + S(62), rowsTop() - rowPitch());
    const char* headers[] = {"DEVICE", "TEAM", "POSITION"};
    // The same three x positions as in DrawRow; change them together or the headers leave their
    // columns.
    const int headerX[] = {width_ / 6, width_ / 2 - 40, 5 * width_ / 6 - 80};
    for (int c = 0; c < 3; ++c)
        ::DrawTextA(renderer_, small, headers[c], headerX[c], headerY,
                    c == model_.column() ? ui::kPanelGold : ui::kSlate160);

    const std::vector<PlayerSlot>& rows = model_.rows();
    for (size_t i = 0; i < rows.size(); ++i)
        DrawRow(static_cast<int>(i), SeasonControlsModel::DeviceLabel(rows[i].device),
                model_.TeamLabel(rows[i].home), SeasonControlsModel::PositionLabel(rows[i].position), ui::kGrey225,
                true);
    if (model_.addRowVisible()) {
        const bool here = model_.cursor() == model_.addRow();
        // Drawn here and not through DrawRow because it has its own colours and no cursor bar, but
        // it must use the same top and pitch to stay in line.
        const int y = rowsTop() + model_.addRow() * rowPitch();
        ::DrawTextA(renderer_, small, std::string(here ? "> " : "  ") + "ADD PLAYER", width_ / 6, y,
                    here ? ui::kSkyBlue : ui::kSlate160);
    }
    // The two choice rows show their value in the team column and leave the position empty.
    DrawRow(model_.jerseyRow(), "JERSEY", model_.JerseyLabel(), "", ui::kGrey225, true);
    DrawRow(model_.starterRow(), "STARTING GOALIE", model_.StarterLabel(), "", ui::kGrey225, true);
    DrawRow(model_.doneRow(), "DONE", "", "", ui::kGrey225, false);

    const std::string notice = model_.NoticeLine();
    // NoticeLine prefers the message, so an empty message means the text is the held-back count,
    // shown in the quieter colour.
    if (!notice.empty())
        DrawTextCentered(renderer_, small, notice, cx, height_ - S(76),
                         model_.message().empty() ? ui::kSlate160 : ui::kRowError);
    const std::vector<std::string> hints = {ui::kHintMove, ui::HintFor("Y", "COLUMN"), ui::HintFor("X", "REMOVE"),
                                            ui::HintFor("D-PAD L/R", "EDIT"), ui::HintFor("A", "CONFIRM"),
                                            ui::kHintBack};
    DrawHintFooter(renderer_, small, hints, cx, height_ - S(26), S(26), width_ - 2 * S(24), ui::kSlate160);
    SDL_RenderPresent(renderer_);
}
