// Line changes over the skater record: where a slot's bench door is, the
// average endurance a shift's length follows, the rotation of a unit when
// its shift is up or a person asked for one, and the arming of the slots
// that change. The skating to and from the bench is the match's.
#pragma once

#include <glm/vec2.hpp>

#include "match/matchWorld.h"
#include "match/rinkGeometry.h"
#include "match/slotFlags.h"

class RinkModel;

namespace rink {

// The bench door of a slot: along the bench boards, the home side's above
// the red line and the away side's below, one door per slot.
glm::vec2 BenchDoor(const RinkGeometry& rink, bool side, int slot);

// The mean endurance rating of the forwards (slots 0..2) or the defence
// (3 and 4) on the ice.
float AverageLineEndurance(const OnIceSkater* team, bool forwards);

// Moves the unit on when one was asked for, or when it changes by itself and
// its shift has run its length, scaled by the unit's endurance (and in the
// third period longer for the first unit and shorter for the last). True
// when the unit changed.
bool RotateShift(UnitShift& unit, float averageEndurance, std::int32_t period, bool forwards);

// Asks for the forward line step lines away from the one asked for (or on
// the ice). False, with nothing asked, for a rotation of no lines.
bool QueueLineCycle(UnitShift& forwards, int step);

// The slot is on its way to or from the bench.
inline bool IsChanging(const SkaterSet& skaters, bool side, int slot) {
    return slot >= 0 && slot <= 4 && skaters.lineChanges[side ? 0 : 1][slot].phase != LineChangePhase::Idle;
}

// Arms the slots of the forwards or the defence for a change, leaving those
// in the box alone.
void ArmLineChange(SkaterSet& skaters, bool side, bool forwards, const SlotFlags& boxed);

void TryOtfChange(RinkModel& match, bool side);
void UpdateLineChangeChoreo(RinkModel& match, float dt);
void QueueLineCycle(RinkModel& match, bool side, int step);

}  // namespace rink
