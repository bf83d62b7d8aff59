// The whistles of the rules: offside with its delayed call and tag-up,
// icing (waived for a side killing more penalties) and the two-line pass.
#include "match/officiating/offsideIcing.h"

#include <algorithm>

#include "match/officiating/boxQueries.h"
#include "match/rinkModel.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/rinkCelebration.h"

namespace {

// The side that attacks toward net k, if either does.
bool AttackerOfZone(const RinkModel& m, int zone, bool& side) {
    // Zone 0 is the end with small y, attacked by the side skating Top; zone 1 is the other end.
    // When neither side attacks it, the output argument is left untouched.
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

namespace rink {

// Compares the puck's zone now with the one stored by the last call, raises a delayed call on
// entry, then settles or keeps it. While play is held up by the conditions below, both the stored
// zone and a pending call stay frozen.
void UpdateOffside(RinkModel& match) {
    if (!match.world.clock.rules.offside || match.celebration.celebrating || match.world.clock.faceoffTimer > 0.0f ||
        match.world.officiating.fightActive)
        return;
    // Strict comparisons: a puck exactly on a blue line is in neither end zone.
    const bool top = match.world.puck.pos.y < match.blueLineY[0];
    const bool bottom = match.world.puck.pos.y > match.blueLineY[1];
    // Players out of play cannot cause or hold an offside. In a practice drill, slots from the
    // side's skater count upward are ignored too.
    auto eligible = [&](bool side, int i) {
        if (rink::OutOfPlay(match, side, i)) return false;
        const int count = side ? match.world.skaters.homeSkaterCount : match.world.skaters.awaySkaterCount;
        return match.setup.practiceDrill == 0 || i < count;
    };
    auto inZone = [&](int zone, float y) { return zone == 0 ? y < match.blueLineY[0] : y > match.blueLineY[1]; };
    auto anyInZone = [&](bool side, int zone, bool skipCarrier) {
        const OnIceSkater* team = side ? match.world.skaters.home : match.world.skaters.away;
        for (int i = 0; i < 5; ++i) {
            if (!eligible(side, i)) continue;
            // The carrier may enter along with the puck, so the entry test leaves him out; the
            // tag-up test further down counts him.
            if (skipCarrier && match.world.puck.possession == PossessionOf(side) && match.world.puck.carrierIndex == i)
                continue;
            if (inZone(zone, team[i].pos.y)) return true;
        }
        return false;
    };

    // A call is raised just on the tick of entry, when the puck is over the line and was not at
    // the last call. A puck that stays in the zone raises nothing new.
    if (match.world.officiating.offsideGraceTimer <= 0.0f && match.world.officiating.delayedOffside < 0) {
        bool side = false;
        if (top && !match.world.puck.beyondBlue[0]) {
            if (AttackerOfZone(match, 0, side) && anyInZone(side, 0, true)) {
                match.world.officiating.delayedOffside = 0;
                match.world.officiating.delayedOffsideFlag = side;
            }
        } else if (bottom && !match.world.puck.beyondBlue[1]) {
            if (AttackerOfZone(match, 1, side) && anyInZone(side, 1, true)) {
                match.world.officiating.delayedOffside = 1;
                match.world.officiating.delayedOffsideFlag = side;
            }
        }
    }

    // This also judges a call raised a moment ago, so a carrier who brings the puck in behind a
    // waiting teammate is whistled in the same tick.
    if (match.world.officiating.delayedOffside == 0 || match.world.officiating.delayedOffside == 1) {
        const int zone = match.world.officiating.delayedOffside;
        const bool side = match.world.officiating.delayedOffsideFlag;
        const AttackDir want = zone == 0 ? AttackDir::Top : AttackDir::Bottom;
        // The call lapses when the side no longer attacks this end, when its skaters have all left
        // the zone (the tag-up), or when the puck is out again.
        if (rink::AttackDirOf(match.world, side) != want || !anyInZone(side, zone, false) ||
            !inZone(zone, match.world.puck.pos.y)) {
            match.world.officiating.delayedOffside = -1;
        } else if (match.world.puck.possession == PossessionOf(side)) {
            ++(side ? match.world.officiating.homeOffsides : match.world.officiating.awayOffsides);
            // Stored here because the return below skips the same writes at the end of the
            // function.
            match.world.puck.beyondBlue[0] = top;
            match.world.puck.beyondBlue[1] = bottom;
            match.world.officiating.delayedOffside = -1;
            match.Sound().PlaySfx(rink::kSfxWhistle, 1);
            match.Sound().Announce(0);
            Faceoff(match, Stoppage::Offside, match.world.puck.pos.x, match.blueLineY[zone], AttackDir::Top);
            return;
        } else if (match.world.puck.possession != Possession::Loose) {
            match.world.officiating.delayedOffside = -1;
        }
    } else {
        match.world.officiating.delayedOffside = -1;
    }
    // These come last because the entry tests above need the values from the previous call.
    match.world.puck.beyondBlue[0] = top;
    match.world.puck.beyondBlue[1] = bottom;
}

}  // namespace rink

namespace rink {

bool IcingCalled(const PuckState& puck, const MatchClock& clock, const Officiating& officiating,
                 const RinkGeometry& rink) {
    if (!puck.released || !clock.rules.icing) return false;
    // The releasing side is worked out from the shot's direction: home if that is the way home
    // attacks, otherwise away.
    const bool side = puck.releaseDir == clock.homeAttackDir;
    if (ShortHanded(officiating, side)) return false;
    const int net = puck.releaseDir == AttackDir::Top ? 0 : 1;
    const bool wide = puck.pos.x < rink.nets[net].leftPostX || puck.pos.x > rink.nets[net].rightPostX;
    // The limits count: a puck exactly on the goal line is over it, and a release exactly at the
    // centre line is still from the side's own half. Wide means strictly outside the posts.
    return net == 0 ? wide && puck.pos.y <= rink.netY[0] && puck.releasePoint[0] >= rink.centerY
                    : wide && puck.pos.y >= rink.netY[1] && puck.releasePoint[0] <= rink.centerY;
}

bool TwoLinePassCalled(const PuckState& puck, const RuleSettings& rules, const RinkGeometry& rink, AttackDir dir,
                       glm::vec2 receiverPos) {
    // The rule is a permission: when it is on, such passes are legal and nothing is whistled.
    if (rules.twoLinePass) return false;
    const float releaseY = puck.passOrigin.y;
    // A side attacking Top skates toward smaller y, so its own blue line is index 1. With that
    // line at 400 and centre at 300, a pass from 410 received at 290 is called; one released at
    // 400 exactly is not.
    return dir == AttackDir::Top ? releaseY > rink.blueLineY[1] && receiverPos.y < rink.centerY
                                 : releaseY < rink.blueLineY[0] && receiverPos.y > rink.centerY;
}

}  // namespace rink

namespace rink {

bool TestIcing(RinkModel& match) {
    // The match itself serves as the rink geometry. Nothing is changed unless icing is called.
    if (!rink::IcingCalled(match.world.puck, match.world.clock, match.world.officiating, match)) return false;
    match.Sound().PlaySfx(rink::kSfxWhistle, 1);
    match.Sound().Announce(1);
    Faceoff(match, Stoppage::Icing, match.world.puck.pos.x, match.world.puck.pos.y, match.world.puck.releaseDir);
    return true;
}

bool TestTwoLinePass(RinkModel& match, bool side, glm::vec2 receiverPos) {
    if (!rink::TwoLinePassCalled(match.world.puck, match.world.clock.rules, match, rink::AttackDirOf(match.world, side),
                                 receiverPos))
        return false;
    const float releaseY = match.world.puck.passOrigin.y;
    match.Sound().PlaySfx(rink::kSfxWhistle, 1);
    rink::maybePlayArenaSting(match);
    // The faceoff goes back to where the pass was released, not to the receiver, and is booked as
    // an offside stoppage.
    Faceoff(match, Stoppage::Offside, match.world.puck.passOrigin.x, releaseY, rink::AttackDirOf(match.world, side));
    return true;
}

}  // namespace rink
