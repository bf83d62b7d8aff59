// Routines the match tick, the faceoff and the game over call whose work
// belongs to the officiating, skating, puck, line-change, replay and LAN
// code. Until that code lands they leave the match as it is: skaters coast,
// nobody is penalised, nothing is sent.
#include "rink/rinkModel.h"

void RinkModel::NetTick(float) {}
void RinkModel::NetStop() {}
void RinkModel::NetClientRenderState(float) {}
void RinkModel::NetEmitClockSync() {}
void RinkModel::NetEmitStatLines() {}
void RinkModel::NetEmitGoalieLines() {}
void RinkModel::NetEmitLineChange(bool) {}

void RinkModel::ResetCarryTimer() {}

