// One frame's buttons with a single press, for the screen models' tests.
#pragma once

#include "engine/frameButtons.h"

namespace testsupport {

// The frame in which only `button` was pressed.
FrameButtons Pressed(bool FrameButtons::*button);

}  // namespace testsupport
