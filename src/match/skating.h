// The one skating step every moving skater takes, over the skater and the
// rink alone: countdowns, the speed his energy and his side's momentum
// allow, thrust, drag, the direction he shows, the animation clock and the
// boards with their rounded corners.
#pragma once

#include <glm/vec2.hpp>

#include "match/onIceSkater.h"
#include "match/rinkGeometry.h"
#include "match/rinkModel.h"

namespace rink {

// The strip a skating direction shows ("idle" for Idle or an unknown value).
const char* AnimIdForDir(SkateDir d);

// One step of dt game seconds toward dir (a zero direction coasts).
// momentum scales his speed and thrust (his side's), speedCapScale his top
// speed alone.
void StepSkater(OnIceSkater& s, const RinkGeometry& rink, float momentum, glm::vec2 dir, float dt,
                float speedCapScale);

// One skating step; a zero direction coasts. speedCapScale scales the top speed.
void StepSkater(RinkModel& match, OnIceSkater& s, glm::vec2 dir, float dt, float speedCapScale);

}  // namespace rink
