// Rebinding, resetting and showing the six match-action buttons.
#include "ui/controlsPage.h"

#include "engine/controlsConfig.h"
#include "ui/legendText.h"

namespace ui {

// The order is fixed by StepControlsPage: the action rows come first and index the bindings
// directly, then the reset, then the way out.
const std::array<const char*, kControlsRowCount> kControlsRowLabels{
    "PASS / POKE / SWITCH", "SHOOT / BODY CHECK", "SPEED BURST", "FLIP PASS / HOOK",
    "PREV LINE",            "NEXT LINE",          "RESET TO DEFAULTS", "BACK"};

std::string RawButtonName(int raw) {
    return raw >= 0 && raw < static_cast<int>(kButtonNames.size()) ? kButtonNames[static_cast<size_t>(raw)] : "?";
}

std::string ControlsValueText(const ControlsPageState& page, int row) {
    // Tested first, so the row being rebound shows the prompt and not its old button.
    if (page.capture && row == page.row) return "PRESS A BUTTON...";
    if (row < 0 || row >= kMatchActionCount) return "";
    return RawButtonName(ControlsConfig().m[static_cast<size_t>(row)]);
}

std::string ControlsValueShown(const ControlsPageState& page, int row, PadBrand brand) {
    const std::string value = ControlsValueText(page, row);
    // On the keyboard the article could be read as the A button, and a key is pressed, not a button.
    if (page.capture && row == page.row) return brand == PadBrand::Keyboard ? "PRESS A KEY..." : value;
    if (value.empty()) return value;
    return LegendText(value, brand);
}

std::string ControlsMenuButtonsLine(PadBrand brand) { return "MENUS ALWAYS USE " + LegendText("A / B", brand); }

void StepControlsPage(ControlsPageState& page, const FrameButtons& in, const RawPresses& rawPressed) {
    // A reference to the shared bindings, so changes below take effect at once and are what
    // SaveControlsFile follows.
    ControlsRemap& remap = ControlsConfig();
    if (page.capture) {
        // With several buttons pressed in one frame, the lowest number wins.
        for (int b = 0; b < static_cast<int>(rawPressed.size()); ++b) {
            if (!rawPressed[static_cast<size_t>(b)]) continue;
            const size_t action = static_cast<size_t>(page.row);
            const int32_t old = remap.m[action];
            // Whichever action held the new button takes over the old one. From {0, 1, 2, 3, 4,
            // 5}, pressing 2 for row 0 gives {2, 1, 0, 3, 4, 5}. The old value has to be read
            // before this loop.
            for (auto& bound : remap.m) {
                if (bound == b) bound = old;
            }
            remap.m[action] = b;
            SaveControlsFile();
            page.capture = false;
            return;
        }
        // Nothing else acts while waiting for a button: B binds B.
        if (in.menu) page.capture = false;
        // Ends the frame here, so a press during capture cannot also move the cursor or close the
        // page.
        return;
    }
    if (in.back || in.menu) {
        page.open = false;
        return;
    }
    // Adding the count less one keeps the sum from going negative: row 0 becomes 7 % 8 = 7, where
    // -1 % 8 would stay -1.
    if (in.up) page.row = (page.row + kControlsRowCount - 1) % kControlsRowCount;
    if (in.down) page.row = (page.row + 1) % kControlsRowCount;
    if (!in.confirm) return;
    if (page.row < kMatchActionCount) {
        // Capture begins with the next frame's presses, so the press that confirmed the row is not
        // bound itself.
        page.capture = true;
    } else if (page.row == kMatchActionCount) {
        remap.m = {0, 1, 2, 3, 4, 5};
        SaveControlsFile();
    } else {
        page.open = false;
    }
}

}  // namespace ui
