// The heads-up layer, panels and banners the match frame calls in its fixed
// order. Each draws nothing until its own panel is built; the frame's order
// and conditions stay in rinkRender.cpp.
#include "rink/rinkState.h"

void RinkState::RenderLineSelect() {}
void RinkState::RenderNetWaiting() {}
void RinkState::RenderPlayerSettings() {}
