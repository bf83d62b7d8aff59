// The hats the crowd throws after a hat trick, drawn from their own
// generator so the match's random draws are untouched.
#pragma once

#include <cstdint>
#include <vector>

#include "match/matchRecords.h"

namespace rink {

// The hats for a scorer's goal count in a period (none below three goals;
// three per goal, at most 60), launched from (launchX, launchY) in screen
// pixels and spread across a view `viewWidth` pixels wide.
std::vector<game::Hat> ThrowHats(std::int32_t period, std::int32_t goals, float launchX, float launchY,
                                 float viewWidth);

}  // namespace rink
