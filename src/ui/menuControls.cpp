// The controls page of the main menu: which raw button performs each of the
// six match actions, rebinding one at a time (two actions never share a
// button), resetting, and writing the controls file after each change.
#include "ui/controlsPage.h"
#include "engine/inputReader.h"
#include "ui/menuState.h"
#include "ui/palette.h"
#include "ui/textDraw.h"

#include <algorithm>
#include <array>

// Runs the controls page around ui::StepControlsPage, which decides what a press does. The input
// side loads controlsOpen_, controlsRow_ and capture_ into a ControlsPageState, steps it and
// stores the result, so these members carry the page from one call to the next. The drawing side
// builds the same state to ask for each row's value, then sizes the panel from the measured text.
void MenuState::ProcessControlsInput(const InputState& in) {
    ui::RawPresses raw{};
    for (size_t b = 0; b < raw.size(); ++b) raw[b] = in.rawPressed[b];
    ui::ControlsPageState state{controlsOpen_, controlsRow_, capture_};
    ui::StepControlsPage(state, FrameButtonsOf(in), raw);
    // A field added to ControlsPageState is lost between calls unless it is loaded and stored here
    // too.
    controlsOpen_ = state.open;
    controlsRow_ = state.row;
    capture_ = state.capture;
}

void MenuState::RenderControls() {
    const int W = width_, H = height_;
    FillRectBlended(renderer_, {0, 0, W, H}, ui::Veil(190));
    const ui::ControlsPageState state{controlsOpen_, controlsRow_, capture_};
    constexpr int kRows = ui::kControlsRowCount;
    std::array<std::string, kRows> values;
    // L and V are the widest label and value. Labels are measured with the marker whether selected
    // or not, so moving the cursor does not change L.
    int L = 0, V = 0;
    for (int i = 0; i < kRows; ++i) {
        values[static_cast<size_t>(i)] = ui::ControlsValueShown(state, i, ui::CurrentLegendBrand());
        L = std::max(L, TextWidth(font28_, std::string("> ") + ui::kControlsRowLabels[static_cast<size_t>(i)]));
        V = std::max(V, TextWidth(font28_, values[static_cast<size_t>(i)]));
    }
    // Both columns, a margin on each side and the space between them; labelX and valueX below use
    // the same sizes and have to change with them.
    const int panelW = L + V + 2 * S(28) + S(40);
    // The 8 is written out, not taken from kRows, so a change in the number of rows has to be
    // carried here.
    const int panelH = 8 * S(40) + S(20) + S(24);
    const SDL_Rect panel{W / 2 - panelW / 2, H / 2 - panelH / 2, panelW, panelH};
    FillRectBlended(renderer_, panel, ui::kPanelShade);
    DrawTextCentered(renderer_, font28_, "SETTINGS - CONTROLS", W / 2, panel.y - S(56), ui::kWhite);

    const int labelX = panel.x + S(28);
    const int valueX = labelX + L + S(40);
    for (int i = 0; i < kRows; ++i) {
        const int y = panel.y + S(12) + i * S(40);
        const bool sel = i == controlsRow_;
        if (sel) {
            FillRectBlended(renderer_, {panel.x + S(8), y - S(4), panelW - S(16), S(40) - S(8)}, ui::kSelectionBar);
        }
        ::DrawTextA(renderer_, font28_, (sel ? "> " : "  ") + std::string(ui::kControlsRowLabels[static_cast<size_t>(i)]),
                    labelX, y, sel ? ui::kGold : ui::kGrey180);
        const std::string& value = values[static_cast<size_t>(i)];
        if (!value.empty()) ::DrawTextA(renderer_, font28_, value, valueX, y, sel ? ui::kGold : ui::kWhite);
    }
    DrawTextCentered(renderer_, font28_, ui::ControlsMenuButtonsLine(ui::CurrentLegendBrand()), W / 2,
                     panel.y + panelH + S(44), ui::kGrey180);
}
