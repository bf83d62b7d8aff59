// Periods, overtime and the end of the game: the period rule, starting the
// next period, settling what only the whole game decides (game-winning and
// overtime goals, goalie wins, losses, ties and shutouts), the result handed
// back, and the post-game scene.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void StartNextPeriod(RinkModel& match);
void EnterGameOver(RinkModel& match);
// The score and box score as the match stands, whoever the two clubs are:
// the result a screen gets back is this, but only for two different clubs,
// while the headless tools read it for a club meeting itself too.
MatchResult BoxScoreOf(const RinkModel& match);
glm::vec2 WinnersGatheringPoint(const RinkModel& match);
void DrivePostGameSkaters(RinkModel& match, float dt);

}  // namespace rink
