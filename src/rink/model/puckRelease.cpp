// Every way a carrier lets the puck go: a person's pass, flip and shot,
// the one-timer on a received pass and the release of computer players.
#include <algorithm>
#include <cmath>

#include "rink/model/passAim.h"
#include "rink/model/plays/playMath.h"
#include "rink/model/puckPasses.h"
#include "rink/model/rinkModel.h"
#include "rink/model/replay/replayRecorder.h"

namespace {

// The engine's shot effect.
constexpr std::int32_t kSfxShot = 3;

// The boost or cut of a shot by the shooter's hand and his side of the ice.
float HandFactor(const OnIceSkater& s, float centerX) {
    // The effect grows with the distance from the middle and is capped at 100 units. At 50 units g
    // is 0.5, giving 1.06 on the forehand and 0.94 otherwise; on the centre line the factor is 1.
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

// Shared by the release methods, which set the velocity themselves. It reads puck.pos as the
// release point, so it must run before the puck moves.
void MarkRelease(PuckState& puck, AttackDir dir, bool shot) {
    puck.possession = Possession::Loose;
    puck.carrierIndex = -1;
    puck.pickupLockout = 0.35f;
    puck.released = true;
    puck.releaseDir = dir;
    // The order is y first, then x, as TallyDrillShot reads it. The x is stored only for shots.
    puck.releasePoint[0] = puck.pos.y;
    if (!shot) return;
    puck.releasePoint[1] = puck.pos.x;
    // Only sideways travel counts: a pass begun at x 300 and shot from x 460 has crossed 160 units
    // and qualifies, however far it went up ice.
    puck.crossIceShot = (puck.passInFlight || puck.passExplicit || puck.passAssistPending) &&
                        std::fabs(puck.passOrigin.x - puck.pos.x) > 150.0f;
}

}  // namespace rink

// Returns the puck's y after a normal release, and 0 when nobody valid carries it or
// TryPassIntercept ends the pass.
float RinkModel::ReleaseHumanPass() {
    if (world.puck.possession == Possession::Loose || world.puck.carrierIndex < 0 || world.puck.carrierIndex > 4)
        return 0.0f;
    const bool side = world.puck.possession == Possession::Home;
    const int index = world.puck.carrierIndex;
    OnIceSkater& p = SkatersOf(side)[index];
    // Four entries suffice because the guard above keeps index within the five slots and the loop
    // skips the passer.
    PassCandidate cands[4];
    int count = 0;
    for (int i = 0; i < 5; ++i) {
        if (i == index || OutOfPlay(side, i)) continue;
        const OnIceSkater& m = SkatersOf(side)[i];
        // The list is packed, so aim.target is a place in cands and not a team slot. With passer 1
        // and slot 3 out of play, the entries are slots 0, 2 and 4, and target 2 means slot 4.
        cands[count++] = PassCandidate{m.pos, m.component.vel, i};
    }
    const std::uint32_t seed = NextRandom();
    const AimedPass aim = AimPassAtMoving(StickVector(p), p.pos, p.component.vel, cands, count, p.ratings.Passing,
                                          p.passSpeed, seed, world.clock.rules.passAutoAim, -1);
    const glm::vec2 u = play::Unit(aim.dir);
    // Only the passer's speed along the pass counts, so skating sideways does not bend it. With
    // passSpeed 300, moving at 100 along the line gives 340, and at 100 against it 260.
    world.puck.vel = u * (0.4f * glm::dot(p.component.vel, u) + p.passSpeed);
    world.puck.possession = Possession::Loose;
    world.puck.carrierIndex = -1;
    world.puck.pickupLockout = 0.35f;
    // Counted before the intercept test, so an intercepted attempt is still an attempt.
    ++(side ? playtestTally.home : playtestTally.away).passes;
    int receiver = -1;
    if (aim.target >= 0 && aim.target < count) {
        const glm::vec2 to = aim.aimPoint - p.pos;
        if (play::Len(to) > 0.0001f) {
            // A dot product above 0.5 means the pass leaves within 60 degrees of its aim point. A
            // wider miss names no receiver and skips the intercept test.
            if (glm::dot(play::Unit(aim.dir), play::Unit(to)) > 0.5f) {
                if (TryPassIntercept(p.pos, aim.aimPoint, p.ratings.Passing, side)) return 0.0f;
                receiver = cands[aim.target].slot;
            }
        }
    }
    rink::MarkRelease(world.puck, AttackDirOf(side), false);
    world.puck.shotInFlight = false;
    // These fields are the watch that TakeLoosePuck settles: side and source decide a giveaway,
    // while origin and passer velocity feed the fumble roll.
    world.puck.passExplicit = true;
    world.puck.passIsPass = true;
    world.puck.passAssistPending = true;
    world.puck.passInFlight = true;
    world.puck.passSide = side;
    world.puck.passSource = index;
    world.puck.passTarget = receiver;
    world.puck.passOrigin = p.pos;
    world.puck.passerVelocity = p.component.vel;
    return world.puck.pos.y;
}

void RinkModel::ReleaseFlipClear() {
    if (world.puck.possession == Possession::Loose || world.puck.carrierIndex < 0 || world.puck.carrierIndex > 4)
        return;
    const bool side = world.puck.possession == Possession::Home;
    const int index = world.puck.carrierIndex;
    OnIceSkater& c = SkatersOf(side)[index];
    // Here the whole skating velocity carries over, sideways motion included, unlike a pass. From
    // a standstill with passSpeed 200 the puck leaves at 300.
    world.puck.vel = 0.4f * c.component.vel + StickVector(c) * (1.5f * c.passSpeed);
    rink::MarkRelease(world.puck, AttackDirOf(side), false);
    world.puck.passInFlight = true;
    world.puck.passExplicit = true;
    // Keeps the flip apart from a pass, though the watch stays on and a recovery by the other side
    // still costs a giveaway.
    world.puck.passIsPass = false;
    world.puck.passAssistPending = true;
    world.puck.shotInFlight = false;
    world.puck.passSide = side;
    world.puck.passSource = index;
    world.puck.passTarget = -1;
    world.puck.passOrigin = c.pos;
    world.puck.passerVelocity = c.component.vel;
}

void RinkModel::ReleasePuck(float power) {
    if (world.puck.possession == Possession::Loose || world.puck.carrierIndex < 0 || world.puck.carrierIndex > 4 ||
        !std::isfinite(power))
        return;
    const bool side = world.puck.possession == Possession::Home;
    OnIceSkater& c = SkatersOf(side)[world.puck.carrierIndex];
    const float p = power * HandFactor(c, centerX);
    const glm::vec2 facing = StickVector(c);
    const int net = AttackDirOf(side) == AttackDir::Bottom ? 1 : 0;
    const glm::vec2 mouth{(nets[net].leftPostX + nets[net].rightPostX) / 2.0f, nets[net].goalLineY};
    const glm::vec2 to = mouth - c.pos;
    const float tl = play::Len(to);
    bool aimed = false;
    // The help applies within 280 units and when the mouth lies within about 70 degrees of the
    // facing. The lower bound on tl avoids dividing by zero.
    if (world.clock.rules.shotAutoAim && tl >= 0.0001f && tl <= 280.0f && glm::dot(facing, to / tl) >= 0.34f) {
        // A better shooter is pulled more toward the mouth: a rating share of 0.5 gives w = 0.4,
        // so 40 percent mouth and 60 percent facing before normalising.
        const float w = 0.25f + 0.3f * play::RatingShare(c.ratings.ShotAccuracy);
        const glm::vec2 aim = play::Unit(w * (to / tl) + (1.0f - w) * facing);
        if (play::Len(aim) > 0.0f) {
            world.puck.vel = aim * (0.4f * glm::dot(c.component.vel, aim) + p);
            aimed = true;
        }
    }
    // Also catches a blend that cancels out to no direction, which leaves aimed false.
    if (!aimed) world.puck.vel = 0.4f * c.component.vel + p * facing;
    rink::MarkRelease(world.puck, AttackDirOf(side), true);
    world.puck.shotInFlight = true;
    rink::MarkReplayEvent(*this, rink::ReplayEvent::Shot,
                          ReplayShooterName(world.puck.lastCarrierKnown ? world.puck.lastCarrierSide : side),
                          GoalieName(!side));
    GoalieComponent& g = world.skaters.goalies[net];
    // The goalie of the attacked net gets his reaction time, plus 0.025 when both a previous and
    // an earlier carrier are known.
    g.freezeTimer =
        g.reactionTime + (world.puck.previousCarrierKnown && world.puck.earlierCarrierKnown ? 0.025f : 0.0f);
}

// TakeLoosePuck calls this right after giving the receiver possession, which the guard and the
// choice of shooter depend on.
void RinkModel::FireOneTimer() {
    if (world.puck.possession == Possession::Loose || world.puck.carrierIndex < 0 || world.puck.carrierIndex > 4)
        return;
    const bool side = world.puck.possession == Possession::Home;
    OnIceSkater& c = SkatersOf(side)[world.puck.carrierIndex];
    const bool high = AttackDirOf(side) == AttackDir::Bottom;
    const glm::vec2 target{centerX, high ? netY[1] : netY[0]};
    const glm::vec2 d = target - c.pos;
    // Neither facing nor skating speed enters this shot. With shotSpeed 400 on the forehand 50
    // units off centre, it is 1.15 * 400 * 1.06, about 488.
    const float speed = 1.15f * c.shotSpeed * HandFactor(c, centerX);
    world.puck.vel = play::Len(d) < 0.0001f ? glm::vec2(0.0f) : play::Unit(d) * speed;
    rink::MarkRelease(world.puck, AttackDirOf(side), true);
    world.puck.shotInFlight = true;
    rink::MarkReplayEvent(*this, rink::ReplayEvent::Shot, ReplayShooterName(side), GoalieName(!side));
    Sound().PlaySfx(kSfxShot, 1);
}

void RinkModel::ReleaseAiPuck(bool side, int index, float speed, glm::vec2 dir) {
    if (index < 0 || index > 4 || !std::isfinite(speed)) return;
    OnIceSkater& s = SkatersOf(side)[index];
    if (setup.debug && world.officiating.drawActionClock >= 0.0f) {
        logger.Log("DRAWACT dt=" + play::FloatPrefix(world.officiating.drawActionClock, 4) +
                   " role=" + std::to_string(index) + " y=" + std::to_string(static_cast<int>(s.pos.y)));
        world.officiating.drawActionClock = -1.0f;
    }
    glm::vec2 u = play::Unit(dir);
    // Without a usable direction the puck goes the way the skater is moving.
    if (play::Len(dir) <= 0.0001f) u = play::Unit(play::DirVector(s.component.dir));
    world.puck.vel = u * (speed + 0.4f * glm::dot(s.component.vel, u));
    // The skater turns to follow a puck released at 18 or faster; a slower touch leaves his pose
    // and animation alone.
    if (play::Len(world.puck.vel) >= 18.0f) {
        const SkateDir d = play::DirForVelocity(world.puck.vel);
        s.component.dir = d;
        s.facing = d;
        s.component.frame = 0;
        s.component.frameTime = 0.0f;
    }
    rink::MarkRelease(world.puck, AttackDirOf(side), true);
    const int net = AttackDirOf(side) == AttackDir::Bottom ? 1 : 0;
    GoalieComponent& g = world.skaters.goalies[net];
    g.freezeTimer =
        g.reactionTime + (world.puck.previousCarrierKnown && world.puck.earlierCarrierKnown ? 0.025f : 0.0f);
}
