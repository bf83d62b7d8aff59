// The icing and two-line pass calls over the puck, clock and officiating
// records: whether the whistle blows. The whistle, the announcer and the
// faceoff that follow are the match's.
#pragma once

#include <glm/vec2.hpp>

#include "match/matchWorld.h"
#include "match/rinkGeometry.h"
#include "match/rinkModel.h"

namespace rink {

// A released puck crosses the goal line wide of the net it was shot toward,
// from the releasing side's half, while icing is called; a side killing more
// minors than the other may ice it.
bool IcingCalled(const PuckState& puck, const MatchClock& clock, const Officiating& officiating,
                 const RinkGeometry& rink);

// A pass from behind the passer's own blue line received beyond the red
// line, while two-line passes are called off; dir is the receiving side's
// attack.
bool TwoLinePassCalled(const PuckState& puck, const RuleSettings& rules, const RinkGeometry& rink, AttackDir dir,
                       glm::vec2 receiverPos);

void UpdateOffside(RinkModel& match);

// True when icing was whistled (called by the puck tick).
bool TestIcing(RinkModel& match);

// True when a two-line pass was whistled for the receiver's position.
bool TestTwoLinePass(RinkModel& match, bool side, glm::vec2 receiverPos);

}  // namespace rink
