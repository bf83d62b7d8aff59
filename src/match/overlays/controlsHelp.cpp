// The controls help's texts under the current bindings.
#include "match/overlays/controlsHelp.h"

#include <algorithm>
#include <cmath>

namespace rink {

namespace {

// Builds the rows of the controls help from the current bindings and works out where their
// description column starts. ControlsHelpRows walks the six raw buttons and asks
// ControlsHelpDescription for each, which searches the remap for an action on that button and
// takes its text from the pad or keyboard table. The description tables are indexed by action and
// the key label tables by raw button, so reordering either one mislabels rows.
constexpr std::array<const char*, kMatchActionCount> kPadDescriptions{
    "PASS  -  POKE CHECK  -  SWITCH PLAYER  -  (HOLD) GOALIE",
    "SHOOT (HOLD = SLAP)  -  BODY CHECK  -  ONE-TIMER",
    "SPEED BURST",
    "FLIP PASS / CLEAR  -  (HOLD) HOOK",
    "PREVIOUS LINE   (PP / PK UNIT DURING A PENALTY)",
    "NEXT LINE"};

constexpr std::array<const char*, kMatchActionCount> kKeyDescriptions{
    "PASS  -  POKE  -  SWITCH  -  (HOLD) GOALIE",
    "SHOOT (HOLD = SLAP)  -  CHECK  -  ONE-TIMER",
    "SPEED BURST",
    "FLIP PASS / CLEAR  -  (HOLD) HOOK",
    "PREVIOUS LINE",
    "NEXT LINE"};

constexpr std::array<const char*, 6> kPadKeys{"A", "B", "X", "Y", "LB", "RB"};
constexpr std::array<const char*, 6> kKeyboardKeys{"SPACE / ENTER", "BACKSPACE / L-CTRL", "LEFT SHIFT", "E", "Q",
                                                   "TAB"};

// Scales a length designed for a 1080-high window, rounded to the nearest pixel: R(40, 720) is
// 26.67, so 27. A height below 1 leaves the length unscaled.
int R(int design, int height) {
    if (height < 1) return design;
    return static_cast<int>(std::lround(design * (height / 1080.0)));
}

}  // namespace

// Left and right pressed together flip the page once, not twice.
std::int32_t StepControlsHelpPage(std::int32_t page, bool left, bool right) {
    return left || right ? page ^ 1 : page;
}

std::string ControlsHelpDescription(const ControlsRemap& remap, int rawButton, bool keyboard) {
    // The search runs in action order, so of two actions sharing a button only the lower-numbered
    // one is described.
    for (int a = 0; a < kMatchActionCount; ++a)
        if (remap.m[static_cast<std::size_t>(a)] == rawButton)
            return (keyboard ? kKeyDescriptions : kPadDescriptions)[static_cast<std::size_t>(a)];
    return "UNBOUND";
}

std::vector<ControlsHelpRow> ControlsHelpRows(const ControlsRemap& remap, bool keyboard) {
    std::vector<ControlsHelpRow> rows;
    for (int b = 0; b < 6; ++b) {
        ControlsHelpRow row;
        row.key = (keyboard ? kKeyboardKeys : kPadKeys)[static_cast<std::size_t>(b)];
        row.description = ControlsHelpDescription(remap, b, keyboard);
        row.faceButton = !keyboard && b < 4 ? b : -1;
        rows.push_back(row);
    }
    if (keyboard) {
        rows.push_back({"W A S D / ARROWS", "SKATE / MOVE  -  AIM FACEOFF", -1});
        rows.push_back({"ESC", "PAUSE MENU", -1});
    } else {
        rows.push_back({"L-STICK / D-PAD", "SKATE / MOVE  -  AIM THE FACEOFF DRAW", -1});
        rows.push_back({"START", "PAUSE MENU", -1});
    }
    return rows;
}

const char* ControlsHelpTitle(bool keyboard) {
    return keyboard ? "CONTROLS  -  KEYBOARD" : "CONTROLS  -  XBOX CONTROLLER";
}

// Repeats a label from the rows above; changing the labels there may call for a change here.
const char* ControlsHelpWidestKey(bool keyboard) { return keyboard ? "BACKSPACE / L-CTRL" : "L-STICK / D-PAD"; }

int ControlsHelpDescriptionX(int keyX, int widestKeyWidth, int widestDescriptionWidth, int windowWidth,
                             int windowHeight) {
    const int keyEnd = keyX + widestKeyWidth;
    int x = keyEnd + R(40, windowHeight);
    const int limit = windowWidth - R(24, windowHeight);
    if (x + widestDescriptionWidth > limit) x = limit - widestDescriptionWidth;
    // The key label wins over the right margin. At 1920 by 1080 with keyEnd 300 and a description
    // 1600 wide, x goes from 340 to 296 and back up to 312, so the text ends at 1912, past the
    // limit of 1896.
    return std::max(x, keyEnd + R(12, windowHeight));
}

}  // namespace rink
