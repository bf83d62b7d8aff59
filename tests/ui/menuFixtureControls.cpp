// The controls reset of the menu fixture (the controls header cannot share a
// file with the input reader's).
#include "engine/controlsConfig.h"

namespace menutest {

void ResetControls() { ControlsConfig() = ControlsRemap{}; }

}  // namespace menutest
