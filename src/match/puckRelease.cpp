// Every way a carrier lets the puck go: a person's pass, flip and shot,
// the one-timer on a received pass and the release of computer players.
#include "match/puckRelease.h"

#include <algorithm>
#include <cmath>

#include "match/passAim.h"
#include "match/plays/playMath.h"
#include "match/puckPasses.h"
#include "match/rinkModel.h"
#include "match/replay/replayRecorder.h"
#include "match/passIntercept.h"
#include "match/rinkLifecycle.h"
#include "match/rinkModelBuild.h"

namespace {

// The engine's shot effect.
constexpr std::int32_t kSfxShot = 3;

// The boost or cut of a shot by the shooter's hand and his side of the ice.
float HandFactor(const OnIceSkater& s, float centerX) {
    // The effect grows from nothing at the centre line to 12 percent at 100 units out and beyond.
    // A right-handed shooter 50 units on the lower-x side gets 1.06, a left-handed one at the same
    // spot 0.94.
    const float g = std::min(std::fabs(s.pos.x - centerX) / 100.0f, 1.0f);
    const bool forehand = (s.hand == 'R' && s.pos.x < centerX) || (s.hand == 'L' && s.pos.x >= centerX);
    return forehand ? 1.0f + 0.12f * g : 1.0f - 0.12f * g;
}

// The skater's direction of play for a human release: his skating
// direction, or the way he last faced while he stands.
glm::vec2 StickVector(const OnIceSkater& s) {
    const SkateDir d = s.component.dir != SkateDir::Idle ? s.component.dir : s.facing;
    return play::DirVector(d);
}

}  // namespace

namespace rink {

// Leaves the velocity to the caller and takes the release point from the puck's present position.
// A release that is not a shot returns early and keeps the previous releasePoint[1] and
// crossIceShot.
void MarkRelease(PuckState& puck, AttackDir dir, bool shot) {
    puck.possession = Possession::Loose;
    puck.carrierIndex = -1;
    puck.pickupLockout = 0.35f;
    puck.released = true;
    puck.releaseDir = dir;
    puck.releasePoint[0] = puck.pos.y;
    if (!shot) return;
    puck.releasePoint[1] = puck.pos.x;
    // Reads the flags of the pass that led to the shot, so they must still be set here. A pass
    // from x 100 shot at x 260 has crossed 160 units and counts; exactly 150 does not.
    puck.crossIceShot = (puck.passInFlight || puck.passExplicit || puck.passAssistPending) &&
                        std::fabs(puck.passOrigin.x - puck.pos.x) > 150.0f;
}

// Sets passAssistPending, which alone is enough for TakeLoosePuck to settle the release.
// passExplicit and passIsPass are the caller's to set. The origin and velocity are kept as they
// were at the release because the fumble chance compares the receiver with them.
void WatchPass(PuckState& puck, bool side, int source, int target, glm::vec2 origin, glm::vec2 passerVelocity) {
    puck.passAssistPending = true;
    puck.passSide = side;
    puck.passSource = source;
    puck.passTarget = target;
    puck.passOrigin = origin;
    puck.passerVelocity = passerVelocity;
}

}  // namespace rink

namespace rink {

// Also returns 0 when nobody valid holds the puck. An attempt is tallied before the interception
// is tried, so a picked-off pass still counts among the passes.
float ReleaseHumanPass(RinkModel& match) {
    if (match.world.puck.possession == Possession::Loose || match.world.puck.carrierIndex < 0 ||
        match.world.puck.carrierIndex > 4)
        return 0.0f;
    const bool side = match.world.puck.possession == Possession::Home;
    const int index = match.world.puck.carrierIndex;
    OnIceSkater& p = SkatersOf(match.world, side)[index];
    // Four entries are enough: five slots less the passer. Skipping skaters out of play closes the
    // gaps, so a position in this array is not a slot. With passer 2 and slot 1 out, the entries
    // are slots 0, 3 and 4.
    PassCandidate cands[4];
    int count = 0;
    for (int i = 0; i < 5; ++i) {
        if (i == index || OutOfPlay(match, side, i)) continue;
        const OnIceSkater& m = SkatersOf(match.world, side)[i];
        cands[count++] = PassCandidate{m.pos, m.component.vel, i};
    }
    const std::uint32_t seed = NextRandom(match.world);
    const AimedPass aim = AimPassAtMoving(StickVector(p), p.pos, p.component.vel, cands, count, p.ratings.Passing,
                                          p.passSpeed, seed, match.world.clock.rules.passAutoAim, -1);
    const glm::vec2 u = play::Unit(aim.dir);
    // Only the part of the passer's speed along the pass counts, so his sideways drift does not
    // bend it off the aimed line. Moving at 100 along it with a passSpeed of 300 gives 340; moving
    // at 100 the other way gives 260.
    match.world.puck.vel = u * (0.4f * glm::dot(p.component.vel, u) + p.passSpeed);
    match.world.puck.possession = Possession::Loose;
    match.world.puck.carrierIndex = -1;
    match.world.puck.pickupLockout = 0.35f;
    ++(side ? match.playtestTally.home : match.playtestTally.away).passes;
    int receiver = -1;
    if (aim.target >= 0 && aim.target < count) {
        const glm::vec2 to = aim.aimPoint - p.pos;
        if (play::Len(to) > 0.0001f) {
            // The target is a receiver only if the pass really leaves within 60 degrees of the
            // line to the aim point. Otherwise no interception is tried and the watch is armed
            // with receiver -1.
            if (glm::dot(play::Unit(aim.dir), play::Unit(to)) > 0.5f) {
                // When this takes the pass, the return skips MarkRelease and WatchPass below, so
                // they cannot overwrite what the interception left in the puck record.
                if (TryPassIntercept(match, p.pos, aim.aimPoint, p.ratings.Passing, side)) return 0.0f;
                // aim.target is a position in cands; the watch needs the skater's slot.
                receiver = cands[aim.target].slot;
            }
        }
    }
    rink::MarkRelease(match.world.puck, AttackDirOf(match.world, side), false);
    match.world.puck.shotInFlight = false;
    match.world.puck.passExplicit = true;
    match.world.puck.passIsPass = true;
    match.world.puck.passInFlight = true;
    rink::WatchPass(match.world.puck, side, index, receiver, p.pos, p.component.vel);
    return match.world.puck.pos.y;
}

void ReleaseFlipClear(MatchWorld& world) {
    if (world.puck.possession == Possession::Loose || world.puck.carrierIndex < 0 || world.puck.carrierIndex > 4)
        return;
    const bool side = world.puck.possession == Possession::Home;
    const int index = world.puck.carrierIndex;
    OnIceSkater& c = SkatersOf(world, side)[index];
    // Unlike a pass, this carries 40 percent of the skater's whole velocity, sideways part
    // included. From a standstill with a passSpeed of 300 the puck leaves at 450.
    world.puck.vel = 0.4f * c.component.vel + StickVector(c) * (1.5f * c.passSpeed);
    rink::MarkRelease(world.puck, AttackDirOf(world, side), false);
    world.puck.passInFlight = true;
    world.puck.passExplicit = true;
    // Makes the watch treat the flip as no pass: a team-mate who collects it adds no completed
    // pass.
    world.puck.passIsPass = false;
    world.puck.shotInFlight = false;
    rink::WatchPass(world.puck, side, index, -1, c.pos, c.component.vel);
}

// A power that is not finite is refused because it would carry through the velocity into the
// puck's position.
void ReleasePuck(RinkModel& match, float power) {
    if (match.world.puck.possession == Possession::Loose || match.world.puck.carrierIndex < 0 ||
        match.world.puck.carrierIndex > 4 || !std::isfinite(power))
        return;
    const bool side = match.world.puck.possession == Possession::Home;
    OnIceSkater& c = SkatersOf(match.world, side)[match.world.puck.carrierIndex];
    const float p = power * HandFactor(c, match.centerX);
    const glm::vec2 facing = StickVector(c);
    const int net = AttackDirOf(match.world, side) == AttackDir::Bottom ? 1 : 0;
    const glm::vec2 mouth{(match.nets[net].leftPostX + match.nets[net].rightPostX) / 2.0f, match.nets[net].goalLineY};
    const glm::vec2 to = mouth - c.pos;
    const float tl = play::Len(to);
    bool aimed = false;
    // The help needs the net's mouth within 280 units and about 70 degrees of the facing. The
    // lower distance limit is tested first so that to / tl never divides by zero.
    if (match.world.clock.rules.shotAutoAim && tl >= 0.0001f && tl <= 280.0f && glm::dot(facing, to / tl) >= 0.34f) {
        // The weight of the net's direction against the skater's own. An accuracy share of 0.5
        // gives 0.4, so even a helped shot keeps 60 percent of his facing.
        const float w = 0.25f + 0.3f * play::RatingShare(c.ratings.ShotAccuracy);
        const glm::vec2 aim = play::Unit(w * (to / tl) + (1.0f - w) * facing);
        if (play::Len(aim) > 0.0f) {
            match.world.puck.vel = aim * (0.4f * glm::dot(c.component.vel, aim) + p);
            aimed = true;
        }
    }
    if (!aimed) match.world.puck.vel = 0.4f * c.component.vel + p * facing;
    rink::MarkRelease(match.world.puck, AttackDirOf(match.world, side), true);
    match.world.puck.shotInFlight = true;
    rink::MarkReplayEvent(
        match, rink::ReplayEvent::Shot,
        ReplayShooterName(match, match.world.puck.lastCarrierKnown ? match.world.puck.lastCarrierSide : side),
        GoalieName(match, !side));
    GoalieComponent& g = match.world.skaters.goalies[net];
    // Set on the goalie of the attacked net. With two earlier carriers known the delay is 0.025
    // longer: a reactionTime of 0.2 becomes 0.225. A save in ResolveGoalLine sets it back to zero.
    g.freezeTimer = g.reactionTime +
                    (match.world.puck.previousCarrierKnown && match.world.puck.earlierCarrierKnown ? 0.025f : 0.0f);
}

// Needs the taker already in possession, which TakeLoosePuck sees to. It aims at the middle of the
// goal line whatever his facing, and adds none of his skating speed.
void FireOneTimer(RinkModel& match) {
    if (match.world.puck.possession == Possession::Loose || match.world.puck.carrierIndex < 0 ||
        match.world.puck.carrierIndex > 4)
        return;
    const bool side = match.world.puck.possession == Possession::Home;
    OnIceSkater& c = SkatersOf(match.world, side)[match.world.puck.carrierIndex];
    const bool high = AttackDirOf(match.world, side) == AttackDir::Bottom;
    const glm::vec2 target{match.centerX, high ? match.netY[1] : match.netY[0]};
    const glm::vec2 d = target - c.pos;
    // A shotSpeed of 400 gives 460 from the centre line, and about 515 on the forehand 100 units
    // out.
    const float speed = 1.15f * c.shotSpeed * HandFactor(c, match.centerX);
    match.world.puck.vel = play::Len(d) < 0.0001f ? glm::vec2(0.0f) : play::Unit(d) * speed;
    rink::MarkRelease(match.world.puck, AttackDirOf(match.world, side), true);
    match.world.puck.shotInFlight = true;
    rink::MarkReplayEvent(match, rink::ReplayEvent::Shot, ReplayShooterName(match, side), GoalieName(match, !side));
    match.Sound().PlaySfx(kSfxShot, 1);
}

// Does not check who has the puck: side and index must name its holder. The release is marked as a
// shot, but shotInFlight and the pass flags are left as they stand.
void ReleaseAiPuck(RinkModel& match, bool side, int index, float speed, glm::vec2 dir) {
    if (index < 0 || index > 4 || !std::isfinite(speed)) return;
    OnIceSkater& s = SkatersOf(match.world, side)[index];
    if (match.setup.debug && match.world.officiating.drawActionClock >= 0.0f) {
        match.logger.Log("DRAWACT dt=" + play::FloatPrefix(match.world.officiating.drawActionClock, 4) +
                         " role=" + std::to_string(index) + " y=" + std::to_string(static_cast<int>(s.pos.y)));
        // Stopping the clock limits the line to one release for each draw.
        match.world.officiating.drawActionClock = -1.0f;
    }
    glm::vec2 u = play::Unit(dir);
    // A direction too short to normalise gives way to the way he is skating.
    if (play::Len(dir) <= 0.0001f) u = play::Unit(play::DirVector(s.component.dir));
    match.world.puck.vel = u * (speed + 0.4f * glm::dot(s.component.vel, u));
    // Turns the skater toward his release and restarts his animation. A puck slower than 18 leaves
    // his direction alone.
    if (play::Len(match.world.puck.vel) >= 18.0f) {
        const SkateDir d = play::DirForVelocity(match.world.puck.vel);
        s.component.dir = d;
        s.facing = d;
        s.component.frame = 0;
        s.component.frameTime = 0.0f;
    }
    rink::MarkRelease(match.world.puck, AttackDirOf(match.world, side), true);
    const int net = AttackDirOf(match.world, side) == AttackDir::Bottom ? 1 : 0;
    GoalieComponent& g = match.world.skaters.goalies[net];
    g.freezeTimer = g.reactionTime +
                    (match.world.puck.previousCarrierKnown && match.world.puck.earlierCarrierKnown ? 0.025f : 0.0f);
}

}  // namespace rink
