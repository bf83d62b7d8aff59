// Passes between release and reception: the interception by a defender
// near the lane, the forced outlet pass, the pass-watch queries and the
// reception help that bends a person's receiver toward the pass.
#pragma once

#include "match/rinkModel.h"

struct PassCandidate;

namespace rink {

bool TryPassIntercept(RinkModel& match, glm::vec2 from, glm::vec2 to, int passing, bool side);
bool ForceOutletPass(RinkModel& match, bool side, int index, bool toPoint);
// Releases a pass from a computer-played skater to cands[chosen] and arms the
// pass watch unless a defender cuts it out.
void PlayPass(RinkModel& match, bool side, int index, const PassCandidate* cands, int count, int chosen);
int AssistedPassSide(const RinkModel& match);
glm::vec2 AssistPassReceiver(const RinkModel& match, bool side, int index, glm::vec2 input);

}  // namespace rink
