// The controls page's model: the eight rows, rebinding one action at a time
// (two actions never share a button), the reset, and the texts each row shows.
// Kept apart from the input reader so the page can be driven by plain flags.
#pragma once

#include "engine/frameButtons.h"
#include "engine/legendBrand.h"

#include <array>
#include <string>

namespace ui {

inline constexpr int kControlsRowCount = 8;
extern const std::array<const char*, kControlsRowCount> kControlsRowLabels;

// Every raw pad button pressed this frame (A, B, X, Y, L, R, L2, R2): the page
// binds whichever comes while it waits for one.
using RawPresses = std::array<bool, 8>;

struct ControlsPageState {
    bool open = false;
    int row = 0;
    bool capture = false;
};

// One frame of the page over ControlsConfig(); writes the controls file after
// every rebinding and after a reset. Closing sets open to false.
void StepControlsPage(ControlsPageState& page, const FrameButtons& in, const RawPresses& rawPressed);

// The button name of a raw number ("A" .. "R2", "?" otherwise).
std::string RawButtonName(int raw);
// What a row shows: the bound button, "PRESS A BUTTON..." while capturing on
// it, nothing for the last two rows.
std::string ControlsValueText(const ControlsPageState& page, int row);
// The same as the player reads it with the legend family in use: on the
// keyboard the bound key ("ENTER", "BKSP", .. "TAB") instead of the pad name,
// and "PRESS A KEY..." while capturing.
std::string ControlsValueShown(const ControlsPageState& page, int row, PadBrand brand);
// The line under the page: which buttons the menus keep whatever the bindings.
std::string ControlsMenuButtonsLine(PadBrand brand);

}  // namespace ui
