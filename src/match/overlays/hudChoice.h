// The heads-up skin and the two sides' colours a match screen shows: the
// skin from the rules (a custom skin file read once, here), the colours from
// the clubs' jersey schemes.
#pragma once

#include "engine/gameSettings.h"
#include "engine/logger.h"
#include "match/exhibitionConfig.h"
#include "match/overlays/matchScreenModel.h"

namespace rink {

// Fills screen.hud, homeHudColor and awayHudColor; a custom skin file of an
// older format is logged once.
void ChooseHud(MatchScreenModel& screen, const RuleSettings& rules, const ExhibitionConfig& config,
               norvik::Logger& log);

}  // namespace rink
