// The release and the pass in flight over the puck record: what every
// release marks, the pass watch, the receiver's meeting point and the
// defender who can pick a pass off. The rolls, tallies and replay marks
// that go with them are the match's.
#pragma once

#include <glm/vec2.hpp>

#include "engine/gameSettings.h"
#include "match/matchWorld.h"
#include "match/rinkGeometry.h"
#include "match/slotFlags.h"

namespace rink {

// What every release sets: the puck loose with the pickup lockout, icing
// armed for the direction the releasing side attacks, the release y; a
// shot also the x and whether it follows a cross-ice pass.
void MarkRelease(PuckState& puck, AttackDir dir, bool shot);

// Arms the pass watch over a release from the source slot of side toward the
// target slot (-1 none): where it left and how fast the passer was moving.
void WatchPass(PuckState& puck, bool side, int source, int target, glm::vec2 origin, glm::vec2 passerVelocity);

// The watched release is a pass (an explicit one says so; otherwise one
// with a receiver).
bool PassWatchIsPass(const PuckState& puck);

// The pass help of the rules' assist level (levels outside 0..3 read as 3).
const PassTuning& PassTuningOf(const RuleSettings& rules);

// Where a receiver of the side attacking in dir meets the puck: a lead
// along its path that grows with his offence, held onsideMargin short of
// the blue line a pass from outside the zone would cross.
glm::vec2 PassMeetPoint(const PuckState& puck, const RinkGeometry& rink, AttackDir dir, float onsideMargin,
                        const OnIceSkater& receiver);

// The defender closest to picking off a pass from `from` to `to` and his
// chance in [0, 1); index -1 when none stands near the lane. off marks the
// defenders' slots that are off the ice.
struct PassInterceptor {
    int index = -1;
    float chance = 0.0f;
};
PassInterceptor FindPassInterceptor(glm::vec2 from, glm::vec2 to, int passing, const OnIceSkater* defenders,
                                    const SlotFlags& off);

// The picked-off pass: loose toward the defender at 180 units a second,
// the pass watch over, a short pickup lockout.
void DeflectToInterceptor(PuckState& puck, glm::vec2 defender);

}  // namespace rink
