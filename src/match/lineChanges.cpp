// Line changes on the fly: a line or pair rotates when its shift has lasted
// long enough for its endurance (or at once when a person asks for a line),
// the tired skaters skate to their bench doors two at a time, away from the
// puck, and the fresh ones skate out.
#include "match/lineChanges.h"

#include <algorithm>
#include <cmath>

#include "match/plays/playMath.h"
#include "match/rinkModel.h"
#include "match/officiating/rinkBoxQueries.h"
#include "match/rinkLineups.h"
#include "match/skating.h"
#include "match/rinkUpdate.h"

namespace rink {

namespace {

// Advances a rotation to the next unit; a rotation of no units stays at 0.
void NextUnit(UnitShift& u) {
    // With four units, 3 is followed by 0. The count is tested first because a remainder by zero
    // is undefined.
    u.current = u.count < 1 ? 0 : (u.current + 1) % u.count;
    u.shiftTime = 0.0f;
    u.requested = -1;
}

bool TakeQueued(UnitShift& u) {
    if (u.requested < 0) return false;
    // The remainder keeps the request valid if the rotation has fewer units than when it was
    // queued.
    u.current = u.count < 1 ? 0 : u.requested % u.count;
    u.shiftTime = 0.0f;
    u.requested = -1;
    return true;
}

float Dist2(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

glm::vec2 BenchDoor(const RinkGeometry& rink, bool side, int slot) {
    const float s = side ? -1.0f : 1.0f;
    // The sides' doors lie mirrored about the centre line: slot 2 is 30 + 17 * 2 = 64 from it,
    // towards smaller y for side true.
    return {rink.benchLineX - 8.0f, rink.centerY + (30.0f + 17.0f * static_cast<float>(slot)) * s};
}

float AverageLineEndurance(const OnIceSkater* team, bool forwards) {
    // Slots 0..2 are forwards and 3..4 defence; ArmLineChange relies on the same split.
    const int first = forwards ? 0 : 3;
    const int count = forwards ? 3 : 2;
    float sum = 0.0f;
    for (int i = first; i < first + count; ++i) sum += static_cast<float>(team[i].ratings.Endurance);
    return sum / static_cast<float>(count);
}

bool RotateShift(UnitShift& unit, float averageEndurance, std::int32_t period, bool forwards) {
    // A queued request comes before the autoChange test, so a person can change lines with
    // automatic changes off.
    if (TakeQueued(unit)) return true;
    if (!unit.autoChange) return false;
    // Endurance 0..100 maps to 0.5..1 of the shift length: 80 gives 0.9. In period 3 the first
    // forward line then stays for 1.08 of it and the fourth for 0.63.
    float t = averageEndurance / 100.0f * 0.5f + 0.5f;
    if (period == 3) {
        if (unit.current == 0) t *= forwards ? 1.2f : 1.5f;
        else if (unit.current == (forwards ? 3 : 2)) t *= 0.7f;
    }
    // Written as a negated >=, so a value that is not a number keeps the unit on.
    if (!(unit.shiftTime >= t * unit.shiftLength)) return false;
    NextUnit(unit);
    return true;
}

bool QueueLineCycle(UnitShift& fwd, int step) {
    if (fwd.count <= 0) return false;
    const int base = fwd.requested >= 0 ? fwd.requested : fwd.current;
    // Wide arithmetic, so no step can overflow; the result lies in 0..count-1.
    const long long v = (static_cast<long long>(step) + base + fwd.count) % fwd.count;
    fwd.requested = static_cast<std::int32_t>(v < 0 ? v + fwd.count : v);
    return true;
}

void ArmLineChange(SkaterSet& skaters, bool side, bool forwards, const SlotFlags& boxed) {
    const int first = forwards ? 0 : 3;
    const int last = forwards ? 2 : 4;
    // The flag marks a slot as due; nobody moves until UpdateLineChangeChoreo handles it. Boxed
    // slots are left out.
    for (int i = first; i <= last; ++i)
        if (!boxed[static_cast<std::size_t>(i)]) skaters.lineChanges[side ? 0 : 1][i].armed = true;
}

}  // namespace rink

namespace rink {

void TryOtfChange(RinkModel& match, bool side) {
    // Returning before the rotation keeps a queued request pending for a later call.
    if (rink::InStoppage(match.world) || match.celebration.celebrating || match.world.clock.skatingOff ||
        match.world.clock.gameOver || match.setup.practiceDrill != 0)
        return;
    UnitShift& fwd = side ? match.world.skaters.homeForwardShift : match.world.skaters.awayForwardShift;
    UnitShift& def = side ? match.world.skaters.homeDefenceShift : match.world.skaters.awayDefenceShift;
    const OnIceSkater* team = rink::SkatersOf(match.world, side);
    // Both rotations run before either result is tested, so forwards and defence can change in the
    // same call. The shifts already name the new units while the old skaters are still on the ice.
    const bool forwards =
        rink::RotateShift(fwd, rink::AverageLineEndurance(team, true), match.world.clock.period, true);
    const bool defence =
        rink::RotateShift(def, rink::AverageLineEndurance(team, false), match.world.clock.period, false);
    if (!forwards && !defence) return;
    RecomputeDeterrence(match);
    const rink::SlotFlags boxed = rink::BoxedSlots(match)[side ? 0 : 1];
    if (forwards) rink::ArmLineChange(match.world.skaters, side, true, boxed);
    if (defence) rink::ArmLineChange(match.world.skaters, side, false, boxed);
}

void QueueLineCycle(RinkModel& match, bool side, int step) {
    // The request is tried at once; if play does not allow it, it stays in the shift.
    if (rink::QueueLineCycle(side ? match.world.skaters.homeForwardShift : match.world.skaters.awayForwardShift, step))
        TryOtfChange(match, side);
}

// Moves each armed slot from Idle to ToBench, where the new player is fielded, then Out and back
// to Idle. The armed flag outlives an abandoned trip, so the slot is picked again later. The puck
// carrier is never sent off or swapped while carrying.
void UpdateLineChangeChoreo(RinkModel& match, float dt) {
    if (match.setup.practiceDrill != 0 || match.world.clock.skatingOff) return;
    for (const bool side : {true, false}) {
        const int si = side ? 0 : 1;
        LineChangeSlot* ch = match.world.skaters.lineChanges[si];
        OnIceSkater* team = rink::SkatersOf(match.world, side);
        // -1 matches no slot, so without the puck nobody on this side is exempt as carrier.
        const int carrier = match.world.puck.possession == PossessionOf(side) ? match.world.puck.carrierIndex : -1;

        // 1. People's skaters and boxed slots swap at once.
        bool marked[5]{};
        for (int i = 0; i < 5; ++i) {
            // With slots in use, the per-slot flags tell who is driven by a person; otherwise it
            // is the one controlled home skater, unless home is played by the computer.
            const bool person = match.control.usesSlots
                                    ? match.control.humanDriven[si][i]
                                    : (side && !match.control.homeCpu && i == match.control.controlledIndex);
            marked[i] = rink::IsBoxed(match, side, i) || person;
        }
        for (int i = 0; i < 5; ++i) {
            // A slot in the box is passed over and stays armed, so its change can happen once it
            // is out.
            if (!marked[i] || !ch[i].armed || ch[i].phase != LineChangePhase::Idle || i == carrier ||
                rink::IsBoxed(match, side, i))
                continue;
            const std::int32_t before = team[i].playerId;
            FieldOnIce(match, side, true, i);
            if (!rink::IsBoxed(match, side, i)) {
                ch[i].armed = false;
                // The grace period is given when the player really changed; fielding the same one
                // again earns none.
                if (team[i].playerId != before) team[i].changeGrace = 0.3f;
            }
        }

        // 2. At most two change at a time, the one farthest from the puck first.
        for (;;) {
            int moving = 0;
            for (int i = 0; i < 5; ++i) moving += ch[i].phase != LineChangePhase::Idle ? 1 : 0;
            if (moving > 1) break;
            int pick = -1;
            float far = 0.0f;
            for (int i = 0; i < 5; ++i) {
                if (!ch[i].armed || ch[i].phase != LineChangePhase::Idle || marked[i] || i == carrier) continue;
                const float d = rink::Dist2(team[i].pos, match.world.puck.pos);
                // 27225 is 165 squared. A change starts at 165 or more from the puck and is
                // abandoned at 85 or less, so a puck near one limit does not make a skater turn
                // back and forth.
                if (!(d >= 27225.0f)) continue;
                if (pick < 0 || d > far) {
                    pick = i;
                    far = d;
                }
            }
            if (pick < 0) break;
            ch[pick].phase = LineChangePhase::ToBench;
            ch[pick].phaseTime = 0.0f;
        }

        // 3. The skaters on their way.
        for (int i = 0; i < 5; ++i) {
            LineChangeSlot& c = ch[i];
            if (c.phase == LineChangePhase::Idle) continue;
            if (rink::IsBoxed(match, side, i)) {
                // Going to the box drops the change altogether, including its armed flag.
                c = LineChangeSlot{};
                continue;
            }
            // Time runs on while a skater is down, so one who fell may reach the 3.5 limit and
            // change as soon as he is up.
            c.phaseTime += dt;
            OnIceSkater& s = team[i];
            if (s.fallTimer > 0.0f) {
                // The skating step counts the knock-down timer down.
                StepSkater(match, s, glm::vec2(0.0f), dt, 1.0f);
                continue;
            }
            const glm::vec2 door = rink::BenchDoor(match, side, i);
            if (c.phase == LineChangePhase::ToBench) {
                // 7225 is 85 squared. The skater returns to play with armed still set, since the
                // new player has not been fielded.
                if (i == carrier || rink::Dist2(s.pos, match.world.puck.pos) <= 7225.0f) {
                    c.phase = LineChangePhase::Idle;
                    c.phaseTime = 0.0f;
                    continue;
                }
                // Within 9 of the door, or after 3.5 seconds wherever he is, so a blocked skater
                // cannot hold up the change.
                if (rink::Dist2(s.pos, door) <= 81.0f || c.phaseTime >= 3.5f) {
                    const std::int32_t before = s.playerId;
                    // The slot and its place on the ice stay; just the player in it changes. The
                    // old id is kept beforehand to tell whether he did.
                    FieldOnIce(match, side, true, i);
                    if (rink::IsBoxed(match, side, i)) {
                        c = LineChangeSlot{};
                    } else {
                        c.armed = false;
                        if (s.playerId != before) s.changeGrace = 0.3f;
                        c.phase = LineChangePhase::Out;
                        c.phaseTime = 0.0f;
                    }
                    continue;
                }
                StepSkater(match, s, play::Unit(door - s.pos), dt, 1.0f);
                continue;
            }
            // The fresh skater heads 62 in from the door at the same height. Having the puck,
            // coming within 85 of it, getting within 14 of the spot or 3.5 seconds ends the walk
            // and returns him to normal play.
            const glm::vec2 out{door.x - 62.0f, door.y};
            if (i != carrier && rink::Dist2(s.pos, match.world.puck.pos) > 7225.0f &&
                rink::Dist2(s.pos, out) > 196.0f && c.phaseTime < 3.5f) {
                StepSkater(match, s, play::Unit(out - s.pos), dt, 1.0f);
            } else {
                c.phase = LineChangePhase::Idle;
                c.phaseTime = 0.0f;
            }
        }
    }
}

}  // namespace rink
