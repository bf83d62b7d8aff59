// The controls help's two pages as plain records: what each pad button or
// key does under the current bindings, the eight rows of a page and where
// the description column stands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/controlsConfig.h"

namespace rink {

// The page after a frame: left or right flips it (0 the controller page,
// any other value the keyboard page).
std::int32_t StepControlsHelpPage(std::int32_t page, bool left, bool right);

// What raw button 0 (A) to 5 (RB) does: the description of the first action
// bound to it, "UNBOUND" when none is. Actions on LT or RT appear nowhere.
std::string ControlsHelpDescription(const ControlsRemap& remap, int rawButton, bool keyboard);

struct ControlsHelpRow {
    std::string key;
    std::string description;
    int faceButton = -1;  // 0 A .. 3 Y on the controller page: drawn as a disc
};

// The page's eight rows: the six buttons (or keys), then moving, then pause.
std::vector<ControlsHelpRow> ControlsHelpRows(const ControlsRemap& remap, bool keyboard);

const char* ControlsHelpTitle(bool keyboard);
// The widest key label of a page, which places the description column.
const char* ControlsHelpWidestKey(bool keyboard);

// The description column's left edge: R(40) after the widest key label,
// pulled left so the widest description ends R(24) short of the window's
// right edge, but never nearer than R(12) to the key label's end.
int ControlsHelpDescriptionX(int keyX, int widestKeyWidth, int widestDescriptionWidth, int windowWidth,
                             int windowHeight);

}  // namespace rink
