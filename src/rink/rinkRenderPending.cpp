// The heads-up layer, panels and banners the match frame calls in its fixed
// order. Each draws nothing until its own panel is built; the frame's order
// and conditions stay in rinkRender.cpp.
#include "rink/rinkState.h"

void RinkState::RenderLineSelect() {}
void RinkState::RenderEndMenu() {}
void RinkState::RenderThreeStars() {}
void RinkState::RenderNetWaiting() {}
void RinkState::RenderPauseMenu() {}
void RinkState::RenderStats() {}
void RinkState::RenderRosters() {}
void RinkState::RenderControlsHelp() {}
void RinkState::RenderScoringSummary() {}
void RinkState::RenderPenaltySummary() {}
void RinkState::RenderStarPlayers() {}
void RinkState::RenderLeagueStars() {}
void RinkState::RenderPlayerStats() {}
void RinkState::RenderPlayerSettings() {}
void RinkState::RenderSettings() {}
