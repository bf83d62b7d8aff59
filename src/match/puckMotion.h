// The puck's motion over the match records: carried in front of its
// carrier, or sliding loose off the boards, corners and nets, the goal line
// it crosses and the skater who blocks a shot. The rules that follow (the
// save or goal, icing, the pickup) belong to the match, which calls these.
#pragma once

#include <cstdint>

#include "match/matchWorld.h"
#include "match/rinkGeometry.h"
#include "match/slotFlags.h"

namespace rink {

// How the ice treats a loose puck: friction (per second, as an exponential
// decay rate) and the boards' restitution.
struct PuckHandling {
    float friction = 0.75f;
    float restitution = 0.52f;
};

// What one step of the puck left for the rules.
struct PuckStep {
    bool moved = false;      // false for a step of no time (nothing changed)
    bool carried = false;    // held by a skater; the step ends there
    std::int32_t crossedNet = -1;  // net whose goal line it crossed between the posts
    std::int32_t blocker = -1;     // slot of the other side's skater who blocked a shot
    float blockSpeed = 0.0f;       // the shot's speed as it was blocked
};

// The skater holding the puck (slot clamped to 0..4); only meaningful while a
// side holds it.
OnIceSkater& CarrierOf(const PuckState& puck, SkaterSet& skaters);
const OnIceSkater& CarrierOf(const PuckState& puck, const SkaterSet& skaters);

// One step of dt game seconds. blockersOff marks the slots of the side that
// could block the shot in flight (the side that did not shoot) that are off
// the ice; it is read only while a shot is in flight from a known shooter.
// A blocked shot is turned back and no longer counts as a shot.
PuckStep UpdatePuck(PuckState& puck, const RinkGeometry& rink, const SkaterSet& skaters, PuckHandling handling,
                    const SlotFlags& blockersOff, float dt);

}  // namespace rink
