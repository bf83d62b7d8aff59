// A side's tactics: a preset by style, or a custom play found by its id.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void SetStrategy(MatchSetup& setup, bool side, PlayStyle style);
void SetStrategy(MatchSetup& setup, bool side, const Strategy& strategy, PlayStyle style);
void SetStrategyName(MatchSetup& setup, bool side, const std::string& name);
std::string StrategyNameForSide(const MatchSetup& setup, bool side);

}  // namespace rink
