// Every way a carrier lets the puck go: a person's pass, flip and shot,
// the one-timer on a received pass and the release of computer players.
#include <algorithm>
#include <cmath>

#include "rink/passAim.h"
#include "rink/plays/playMath.h"
#include "rink/rinkModel.h"

namespace {

// The engine's shot effect.
constexpr std::int32_t kSfxShot = 3;

// The boost or cut of a shot by the shooter's hand and his side of the ice.
float HandFactor(const OnIceSkater& s, float centerX) {
    // The effect grows from nothing at the centre line to 12 percent at 100 units out. A
    // right-hander 50 units to the low-x side gets 1.06, a left-hander at the same spot 0.94.
    const float g = std::min(std::fabs(s.pos.x - centerX) / 100.0f, 1.0f);
    const bool forehand = (s.hand == 'R' && s.pos.x < centerX) || (s.hand == 'L' && s.pos.x >= centerX);
    return forehand ? 1.0f + 0.12f * g : 1.0f - 0.12f * g;
}

// The skater's direction of play for a human release: his skating
// direction, or the way he last faced while he stands.
glm::vec2 StickVector(const OnIceSkater& s) {
    // An idle skater has no direction of travel, so his last facing stands in for it.
    const SkateDir d = s.component.dir != SkateDir::Idle ? s.component.dir : s.facing;
    return play::DirVector(d);
}

}  // namespace

// Shared end of the releases: it frees the puck, holds off pickups and stores what TestIcing reads
// later. The side must be worked out before the call, because possession is gone afterwards.
void RinkModel::CommonRelease(bool side, bool shot) {
    possession = Possession::Loose;
    carrierIndex = -1;
    pickupLockout = 0.35f;
    puckReleased = true;
    releaseDir = AttackDirOf(side);
    releasePoint[0] = puckPos.y;
    if (!shot) return;
    releasePoint[1] = puckPos.x;
    // Compares the shot's x with the origin of the last pass, provided a pass flag is still up. A
    // pass from x 100 and a shot from x 270 are 170 apart and count; exactly 150 does not.
    // Releases that are not shots leave the old value alone.
    crossIceShot = (passInFlight || passExplicit || passAssistPending) && std::fabs(passOrigin.x - puckPos.x) > 150.0f;
}

// Returns the puck's y after a pass that gets away, and 0 when there is no valid carrier or the
// pass is intercepted on the spot.
float RinkModel::ReleaseHumanPass() {
    if (possession == Possession::Loose || carrierIndex < 0 || carrierIndex > 4) return 0.0f;
    const bool side = possession == Possession::Home;
    const int index = carrierIndex;
    OnIceSkater& p = SkatersOf(side)[index];
    PassCandidate cands[4];
    int count = 0;
    for (int i = 0; i < 5; ++i) {
        if (i == index || OutOfPlay(side, i)) continue;
        const OnIceSkater& m = SkatersOf(side)[i];
        // The list is packed, so its positions differ from skater slots once somebody is skipped;
        // slot keeps the way back.
        cands[count++] = PassCandidate{m.pos, m.component.vel, i};
    }
    const std::uint32_t seed = NextRandom();
    const AimedPass aim = AimPassAtMoving(StickVector(p), p.pos, p.component.vel, cands, count, p.ratings.Passing,
                                          p.passSpeed, seed, rules.passAutoAim, -1);
    const glm::vec2 u = play::Unit(aim.dir);
    // The pass gains 40 percent of the passer's speed along its line. Skating at 100 straight
    // along a 300 pass gives 340, straight away from it 260, and square to it 300.
    puckVel = u * (0.4f * glm::dot(p.component.vel, u) + p.passSpeed);
    // The puck is let go before the intercept test, because that path returns without reaching
    // CommonRelease.
    possession = Possession::Loose;
    carrierIndex = -1;
    pickupLockout = 0.35f;
    ++(side ? playtestTally.home : playtestTally.away).passes;
    int receiver = -1;
    if (aim.target >= 0 && aim.target < count) {
        const glm::vec2 to = aim.aimPoint - p.pos;
        if (play::Len(to) > 0.0001f) {
            // A target counts only when the aimed line is within 60 degrees of him (cosine 0.5);
            // otherwise the pass goes out with receiver -1.
            if (glm::dot(play::Unit(aim.dir), play::Unit(to)) > 0.5f) {
                if (TryPassIntercept(p.pos, aim.aimPoint, p.ratings.Passing, side)) return 0.0f;
                receiver = cands[aim.target].slot;
            }
        }
    }
    CommonRelease(side, false);
    shotInFlight = false;
    passExplicit = true;
    passIsPass = true;
    passAssistPending = true;
    passInFlight = true;
    passSide = side;
    passSource = index;
    passTarget = receiver;
    // Origin and velocity are copied at the release, as the passer skates on. TakeLoosePuck uses
    // them for the fumble risk and the two-line test.
    passOrigin = p.pos;
    passerVelocity = p.component.vel;
    return puckPos.y;
}

void RinkModel::ReleaseFlipClear() {
    if (possession == Possession::Loose || carrierIndex < 0 || carrierIndex > 4) return;
    const bool side = possession == Possession::Home;
    const int index = carrierIndex;
    OnIceSkater& c = SkatersOf(side)[index];
    // The carrier's whole motion counts here, sideways drift included, whereas a pass keeps only
    // the part along its line. A passSpeed of 200 adds 300 along the stick.
    puckVel = 0.4f * c.component.vel + StickVector(c) * (1.5f * c.passSpeed);
    CommonRelease(side, false);
    passInFlight = true;
    passExplicit = true;
    // The flip is watched for a turnover but is not marked as a pass, and with no target it cannot
    // count as a near pick.
    passIsPass = false;
    passAssistPending = true;
    shotInFlight = false;
    passSide = side;
    passSource = index;
    passTarget = -1;
    passOrigin = c.pos;
    passerVelocity = c.component.vel;
}

void RinkModel::ReleasePuck(float power) {
    // An infinite or NaN power would spread into the puck's velocity, so it is refused before any
    // state changes.
    if (possession == Possession::Loose || carrierIndex < 0 || carrierIndex > 4 || !std::isfinite(power)) return;
    const bool side = possession == Possession::Home;
    OnIceSkater& c = SkatersOf(side)[carrierIndex];
    const float p = power * HandFactor(c, centerX);
    const glm::vec2 facing = StickVector(c);
    const int net = AttackDirOf(side) == AttackDir::Bottom ? 1 : 0;
    const glm::vec2 mouth{(nets[net].leftPostX + nets[net].rightPostX) / 2.0f, nets[net].goalLineY};
    const glm::vec2 to = mouth - c.pos;
    const float tl = play::Len(to);
    bool aimed = false;
    // The aim is helped only within 280 units and when the shooter faces within about 70 degrees
    // of the net's middle. The lower limit on tl also guards the division by it.
    if (rules.shotAutoAim && tl >= 0.0001f && tl <= 280.0f && glm::dot(facing, to / tl) >= 0.34f) {
        // The net's share of the aim runs from 0.25 upward with accuracy: a rating share of 0.5
        // gives 0.4, leaving 0.6 to the stick direction.
        const float w = 0.25f + 0.3f * play::RatingShare(c.ratings.ShotAccuracy);
        const glm::vec2 aim = play::Unit(w * (to / tl) + (1.0f - w) * facing);
        if (play::Len(aim) > 0.0f) {
            puckVel = aim * (0.4f * glm::dot(c.component.vel, aim) + p);
            aimed = true;
        }
    }
    if (!aimed) puckVel = 0.4f * c.component.vel + p * facing;
    CommonRelease(side, true);
    shotInFlight = true;
    MarkReplayEvent(rink::ReplayEvent::Shot, ReplayShooterName(lastCarrierKnown ? lastCarrierSide : side),
                    GoalieName(!side));
    GoalieComponent& g = goalies[net];
    // The goalie's freeze starts from his reaction time, with 0.025 more when both earlier
    // carriers are known, so a shot after puck movement holds him longer.
    g.freezeTimer = g.reactionTime + (previousCarrierKnown && earlierCarrierKnown ? 0.025f : 0.0f);
}

// Called by TakeLoosePuck right after possession is set, and it depends on that. The shot goes
// straight at the middle of the goal line whatever way the shooter faces; a shotSpeed of 200 with
// a hand factor of 1.06 leaves at 243.8.
void RinkModel::FireOneTimer() {
    if (possession == Possession::Loose || carrierIndex < 0 || carrierIndex > 4) return;
    const bool side = possession == Possession::Home;
    OnIceSkater& c = SkatersOf(side)[carrierIndex];
    const bool high = AttackDirOf(side) == AttackDir::Bottom;
    const glm::vec2 target{centerX, high ? netY[1] : netY[0]};
    const glm::vec2 d = target - c.pos;
    const float speed = 1.15f * c.shotSpeed * HandFactor(c, centerX);
    // A shooter standing on the target has no direction to shoot in, so the puck is left without
    // speed.
    puckVel = play::Len(d) < 0.0001f ? glm::vec2(0.0f) : play::Unit(d) * speed;
    CommonRelease(side, true);
    shotInFlight = true;
    MarkReplayEvent(rink::ReplayEvent::Shot, ReplayShooterName(side), GoalieName(!side));
    Sound().PlaySfx(kSfxShot, 1);
}

// Serves any computer release in a given direction. It checks index and speed but not who has the
// puck, so the caller must pass the real carrier.
void RinkModel::ReleaseAiPuck(bool side, int index, float speed, glm::vec2 dir) {
    if (index < 0 || index > 4 || !std::isfinite(speed)) return;
    OnIceSkater& s = SkatersOf(side)[index];
    if (debug && drawActionClock >= 0.0f) {
        logger.Log("DRAWACT dt=" + play::FloatPrefix(drawActionClock, 4) + " role=" + std::to_string(index) +
                   " y=" + std::to_string(static_cast<int>(s.pos.y)));
        drawActionClock = -1.0f;
    }
    glm::vec2 u = play::Unit(dir);
    // Without a usable direction the puck goes the way the skater is moving.
    if (play::Len(dir) <= 0.0001f) u = play::Unit(play::DirVector(s.component.dir));
    puckVel = u * (speed + 0.4f * glm::dot(s.component.vel, u));
    // Only a puck moving at 18 or more turns the skater; a slower one says too little about
    // direction. The animation restarts with the turn.
    if (play::Len(puckVel) >= 18.0f) {
        const SkateDir d = play::DirForVelocity(puckVel);
        s.component.dir = d;
        s.facing = d;
        s.component.frame = 0;
        s.component.frameTime = 0.0f;
    }
    // Stored as a shot whatever the release was meant to be, so releasePoint[1] and crossIceShot
    // are refreshed. shotInFlight and the pass flags stay as they were.
    CommonRelease(side, true);
    const int net = AttackDirOf(side) == AttackDir::Bottom ? 1 : 0;
    GoalieComponent& g = goalies[net];
    g.freezeTimer = g.reactionTime + (previousCarrierKnown && earlierCarrierKnown ? 0.025f : 0.0f);
}
