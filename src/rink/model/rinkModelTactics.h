// A side's tactics: a preset by style, or a custom play found by its id.
#pragma once

#include "rink/model/rinkModel.h"

namespace rink {

void SetStrategy(RinkModel& match, bool side, PlayStyle style);
void SetStrategy(RinkModel& match, bool side, const Strategy& strategy, PlayStyle style);
void SetStrategyName(RinkModel& match, bool side, const std::string& name);
std::string StrategyNameForSide(const RinkModel& match, bool side);

}  // namespace rink
