// The skater tick: which skaters people drive (slot claims or the single
// person), their skating step and actions, and the computer driver for
// everyone else; with the small skater queries the play code shares.
#pragma once

#include "rink/model/rinkModel.h"

namespace rink {

// The same among the skaters no person drives this tick: how the
// computer's skaters share out their roles beside a person's.
int NearestComputerSkaterTo(const RinkModel& match, bool side, glm::vec2 p);

}  // namespace rink
