// The whistles of the rules: offside with its delayed call and tag-up,
// icing (waived for a side killing more penalties) and the two-line pass.
#include "rink/model/officiating/offsideIcing.h"

#include <algorithm>

#include "rink/model/officiating/boxQueries.h"
#include "rink/model/rinkModel.h"

namespace {

// The side that attacks toward net k, if either does.
bool AttackerOfZone(const RinkModel& m, int zone, bool& side) {
    // Zone 0 is attacked by the side that plays toward the top, zone 1 by the other. When neither
    // matches, side is left unchanged.
    const AttackDir want = zone == 0 ? AttackDir::Top : AttackDir::Bottom;
    if (m.world.clock.homeAttackDir == want) {
        side = true;
        return true;
    }
    if (m.world.clock.awayAttackDir == want) {
        side = false;
        return true;
    }
    return false;
}

}  // namespace

// Runs in three steps: the puck's entry into a zone may raise a delayed offside, a pending one is
// whistled or dropped, and the puck's place is remembered for the next call. The first two share
// one call, so a side that carries the puck in behind a teammate is whistled at once.
void RinkModel::UpdateOffside() {
    if (!world.clock.rules.offside || celebration.celebrating || world.clock.faceoffTimer > 0.0f ||
        world.officiating.fightActive)
        return;
    // Smaller y is nearer the top. A puck exactly on a blue line is in neither end zone.
    const bool top = world.puck.pos.y < blueLineY[0];
    const bool bottom = world.puck.pos.y > blueLineY[1];
    auto eligible = [&](bool side, int i) {
        if (OutOfPlay(side, i)) return false;
        const int count = side ? world.skaters.homeSkaterCount : world.skaters.awaySkaterCount;
        // In a practice drill only the slots below the side's skater count take part.
        return setup.practiceDrill == 0 || i < count;
    };
    auto inZone = [&](int zone, float y) { return zone == 0 ? y < blueLineY[0] : y > blueLineY[1]; };
    auto anyInZone = [&](bool side, int zone, bool skipCarrier) {
        const OnIceSkater* team = side ? world.skaters.home : world.skaters.away;
        for (int i = 0; i < 5; ++i) {
            if (!eligible(side, i)) continue;
            // The carrier may cross the line ahead of the puck, so he does not count as offside
            // when the puck enters.
            if (skipCarrier && world.puck.possession == PossessionOf(side) && world.puck.carrierIndex == i) continue;
            if (inZone(zone, team[i].pos.y)) return true;
        }
        return false;
    };

    if (world.officiating.offsideGraceTimer <= 0.0f && world.officiating.delayedOffside < 0) {
        bool side = false;
        // beyondBlue still holds the previous call's state, so this is true only as the puck
        // enters, not while it stays in the zone.
        if (top && !world.puck.beyondBlue[0]) {
            if (AttackerOfZone(*this, 0, side) && anyInZone(side, 0, true)) {
                world.officiating.delayedOffside = 0;
                world.officiating.delayedOffsideFlag = side;
            }
        } else if (bottom && !world.puck.beyondBlue[1]) {
            if (AttackerOfZone(*this, 1, side) && anyInZone(side, 1, true)) {
                world.officiating.delayedOffside = 1;
                world.officiating.delayedOffsideFlag = side;
            }
        }
    }

    if (world.officiating.delayedOffside == 0 || world.officiating.delayedOffside == 1) {
        const int zone = world.officiating.delayedOffside;
        const bool side = world.officiating.delayedOffsideFlag;
        const AttackDir want = zone == 0 ? AttackDir::Top : AttackDir::Bottom;
        // Dropped when the side no longer attacks this zone, when its skaters have all tagged up
        // or when the puck has left. The carrier counts here, unlike at the entry.
        if (AttackDirOf(side) != want || !anyInZone(side, zone, false) || !inZone(zone, world.puck.pos.y)) {
            world.officiating.delayedOffside = -1;
        } else if (world.puck.possession == PossessionOf(side)) {
            ++(side ? world.officiating.homeOffsides : world.officiating.awayOffsides);
            // The return below skips the update at the end of the function, so the puck's place
            // must be stored here.
            world.puck.beyondBlue[0] = top;
            world.puck.beyondBlue[1] = bottom;
            world.officiating.delayedOffside = -1;
            Sound().PlaySfx(rink::kSfxWhistle, 1);
            Sound().Announce(0);
            Faceoff(Stoppage::Offside, world.puck.pos.x, blueLineY[zone], AttackDir::Top);
            return;
        } else if (world.puck.possession != Possession::Loose) {
            // The defenders have the puck, so play goes on. With a loose puck neither branch
            // applies and the call stays pending.
            world.officiating.delayedOffside = -1;
        }
    } else {
        world.officiating.delayedOffside = -1;
    }
    world.puck.beyondBlue[0] = top;
    world.puck.beyondBlue[1] = bottom;
}

namespace rink {

// Needs a released puck that is level with or past the goal line and wide of the net, sent by a
// side that is not short-handed.
bool IcingCalled(const PuckState& puck, const MatchClock& clock, const Officiating& officiating,
                 const RinkGeometry& rink) {
    if (!puck.released || !clock.rules.icing) return false;
    // The direction of the release tells which side shot: home if it matches the home attack,
    // otherwise away.
    const bool side = puck.releaseDir == clock.homeAttackDir;
    if (ShortHanded(officiating, side)) return false;
    const int net = puck.releaseDir == AttackDir::Top ? 0 : 1;
    // A puck exactly in line with a post is not wide.
    const bool wide = puck.pos.x < rink.nets[net].leftPostX || puck.pos.x > rink.nets[net].rightPostX;
    return net == 0 ? wide && puck.pos.y <= rink.netY[0] && puck.releasePoint[0] >= rink.centerY
                    : wide && puck.pos.y >= rink.netY[1] && puck.releasePoint[0] <= rink.centerY;
}

// Called when a pass starts behind the passer's own blue line and its receiver is past centre.
// Attacking the top with that blue line at 400 and centre at 300, a pass from 450 to 290 is
// called, but one to exactly 300 is not.
bool TwoLinePassCalled(const PuckState& puck, const RuleSettings& rules, const RinkGeometry& rink, AttackDir dir,
                       glm::vec2 receiverPos) {
    // The setting being true permits such passes, so there is nothing to call.
    if (rules.twoLinePass) return false;
    const float releaseY = puck.passOrigin.y;
    return dir == AttackDir::Top ? releaseY > rink.blueLineY[1] && receiverPos.y < rink.centerY
                                 : releaseY < rink.blueLineY[0] && receiverPos.y > rink.centerY;
}

}  // namespace rink

// Returns true once the whistle has gone and the faceoff is set, which tells the caller that play
// has stopped.
bool RinkModel::TestIcing() {
    if (!rink::IcingCalled(world.puck, world.clock, world.officiating, *this)) return false;
    Sound().PlaySfx(rink::kSfxWhistle, 1);
    Sound().Announce(1);
    Faceoff(Stoppage::Icing, world.puck.pos.x, world.puck.pos.y, world.puck.releaseDir);
    return true;
}

// side is the passing team and receiverPos the place of its receiver. The faceoff goes back to
// where the pass began and is given as an offside stoppage.
bool RinkModel::TestTwoLinePass(bool side, glm::vec2 receiverPos) {
    if (!rink::TwoLinePassCalled(world.puck, world.clock.rules, *this, AttackDirOf(side), receiverPos)) return false;
    const float releaseY = world.puck.passOrigin.y;
    Sound().PlaySfx(rink::kSfxWhistle, 1);
    maybePlayArenaSting();
    Faceoff(Stoppage::Offside, world.puck.passOrigin.x, releaseY, AttackDirOf(side));
    return true;
}
