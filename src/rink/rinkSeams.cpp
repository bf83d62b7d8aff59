// Routines the match calls where their work would belong, with nothing to
// do in this program: the LAN ones, since NetStart never starts a transport
// (there is none) and so no peer exists to tick, stop or send to; and the
// carry timer's reset on a new puck carrier, since the computer skaters keep
// no carry timer.
#include "rink/rinkModel.h"

void RinkModel::NetTick(float) {}
void RinkModel::NetStop() {}
void RinkModel::NetClientRenderState(float) {}
void RinkModel::NetEmitClockSync() {}
void RinkModel::NetEmitStatLines() {}
void RinkModel::NetEmitGoalieLines() {}
void RinkModel::NetEmitLineChange(bool) {}

void RinkModel::ResetCarryTimer() {}

