// Which strip, cell and mirroring show a skater this frame: shared by the
// sprite, its reflection and its echo ghosts so all three always agree.
#pragma once

#include <string_view>

#include "match/onIceSkater.h"

namespace rink {

struct SkaterPose {
    SkateDir dir = SkateDir::Idle;  // the strip's direction after mirroring
    bool flip = false;              // draw mirrored horizontally
    bool fallen = false;            // the "fall_down" strip, its last cell
    bool moving = false;            // the component skates: the play order picks the cell
    int frame = 0;
};

// The pose for the skater's component, facing, hand and fall; hasFallDown
// says whether the fall strip exists.
SkaterPose ChooseSkaterPose(const SkaterComponent& c, SkateDir facing, char hand, float fallTimer, bool hasFallDown);

// The cell a strip shows on a frame: its play order's digit at the frame
// (wrapping, negative frames too); 0 for an id without a play order or a
// digit that is not hexadecimal.
int PlayOrderCell(std::string_view animId, int frame);

}  // namespace rink
