// Passes between release and reception: the interception by a defender
// near the lane, the forced outlet pass, the pass-watch queries and the
// reception help that bends a person's receiver toward the pass.
#pragma once

#include "match/passAim.h"
#include "match/rinkModel.h"

namespace rink {

bool TryPassIntercept(RinkModel& match, glm::vec2 from, glm::vec2 to, int passing, bool side);
// The team-mate the forced outlet pass would go to (his place in cands, the
// side's skaters other than the carrier and not boxed, in index order), -1
// when nobody qualifies.
int OutletChoice(const RinkModel& match, bool side, int index, bool toPoint, PassCandidate (&cands)[4], int& count);
bool ForceOutletPass(RinkModel& match, bool side, int index, bool toPoint);
// Releases a pass from a computer-played skater to cands[chosen] and arms the
// pass watch unless a defender cuts it out.
void PlayPass(RinkModel& match, bool side, int index, const PassCandidate* cands, int count, int chosen);
int AssistedPassSide(const RinkModel& match);
glm::vec2 AssistPassReceiver(const RinkModel& match, bool side, int index, glm::vec2 input);

}  // namespace rink
