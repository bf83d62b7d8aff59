#include "support/frameButtonsSupport.h"

namespace testsupport {

FrameButtons Pressed(bool FrameButtons::*button) {
    FrameButtons frame;
    frame.*button = true;
    return frame;
}

}  // namespace testsupport
